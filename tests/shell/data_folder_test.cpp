// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its tree and its icon: beside the executable as in the build, or under
// <prefix>/share as installed.
#include "data_folder.h"
#include "program_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// A temporary folder standing for an install prefix; Path joins a relative path under it.
class Prefix : public ::testing::Test {
protected:
    QString Path(const QString& relative) const { return prefix.path() + '/' + relative; }
    void MakeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(Path(relative))); }
    // Writes a red square of size by size at <theme>/<size>x<size>/apps/marvole.png, so size 16
    // gives 16x16/apps/marvole.png.
    void WriteIcon(const QString& theme, int size) const {
        const QString folder = Path(theme + QString("/%1x%1/apps").arg(size));
        ASSERT_TRUE(QDir().mkpath(folder));
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(folder + "/marvole.png"));
    }

    QTemporaryDir prefix;
};

struct Layout {
    const char* name;
    // nullptr makes no graphs folder anywhere, as in the last layout.
    const char* treeAt; // relative to the prefix; nullptr for none
    const char* executableIn;
    const char* expected;
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.name;
}

class DataFolderOf : public Prefix, public ::testing::WithParamInterface<Layout> {};

// A folder counts as holding the tree when it has a graphs subfolder. DataFolder is given the
// executable's folder ending in '/' and must answer with a folder ending in '/'.
TEST_P(DataFolderOf, IsBesideTheExecutableFirstThenUnderShare) {
    const Layout& layout = GetParam();
    MakeFolder(layout.executableIn);
    if (layout.treeAt)
        MakeFolder(QString(layout.treeAt) + "/graphs");
    EXPECT_EQ(DataFolder(Path(layout.executableIn) + '/'), Path(layout.expected) + '/');
}

// The lambda turns each layout's name into the test's name, so names must stay valid identifiers.
// The layouts are: the build tree, usr/games finding usr/share/marvole, bin finding share/marvole,
// a tree beside the executable, and no tree at all.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderOf,
    ::testing::Values(Layout{"BuildTree", "build/bin", "build/bin", "build/bin"},
                      Layout{"DebianGames", "usr/share/marvole", "usr/games", "usr/share/marvole"},
                      Layout{"UserPrefix", "share/marvole", "bin", "share/marvole"},
                      Layout{"BothPrefersBeside", "bin", "bin", "bin"},
                      Layout{"NoTreeKeepsTheExecutablesFolder", nullptr, "bin", "bin"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prefix, BothTreesPresentTheExecutablesOwnWins) {
    MakeFolder("bin/graphs");
    MakeFolder("share/marvole/graphs");
    EXPECT_EQ(DataFolder(Path("bin/")), Path("bin/"));
}

// The tree beside the executable keeps its own icons/hicolor, and each size written there must be
// offered.
TEST_F(Prefix, TheIconHoldsEverySizeOfTheTreeBesideTheExecutable) {
    WriteIcon("bin/icons/hicolor", 16);
    WriteIcon("bin/icons/hicolor", 48);
    const QList<QSize> sizes = ProgramIcon(Path("bin/")).availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
}

// Installed, the data folder is share/marvole but the icon is read from share/icons/hicolor,
// beside it under share.
TEST_F(Prefix, InstalledTheIconComesFromTheDesktopsIconFolder) {
    WriteIcon("share/icons/hicolor", 32);
    EXPECT_EQ(ProgramIcon(Path("share/marvole/")).availableSizes(), QList<QSize>{QSize(32, 32)});
}

// A file that is not a picture must add no size, leaving the icon empty.
TEST_F(Prefix, ADamagedOrMissingIconLeavesNoSizeBehind) {
    MakeFolder("share/marvole/icons/hicolor/24x24/apps");
    QFile damaged(Path("share/marvole/icons/hicolor/24x24/apps/marvole.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    EXPECT_TRUE(ProgramIcon(Path("share/marvole/")).availableSizes().isEmpty());
}

} // namespace
