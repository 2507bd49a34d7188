// The settings survive a run as text under the group "Options"; values a person or an
// older version may have left there never reach the game as anything but a valid setting.
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Each test gets its own temporary folder, removed with the fixture. Store opens a new QSettings
// on the same INI file each time, so a store destroyed at the end of an inner block has written
// its values before the next store reads them.
class SettingsFile : public ::testing::Test {
protected:
    QSettings Store() { return QSettings(dir_.filePath("Marvole.conf"), QSettings::IniFormat); }
    QTemporaryDir dir_;
};

// One case of the odd-values test: the three texts put under Options, and the rule, sound and
// level they must read as.
struct StoredValues {
    const char* rule;
    const char* wantSound;
    const char* level;
    int expectedRule;
    bool expectedSound;
    int expectedLevel;
};

} // namespace

// The folder is new, so no file exists yet and every setting read is a default.
TEST_F(SettingsFile, AMissingFileGivesRuleZeroSoundOnAndModel03) {
    QSettings store = Store();
    const Settings settings = Settings::Read(store);
    EXPECT_EQ(settings.Rule, 0);
    EXPECT_TRUE(settings.WantSound);
    EXPECT_EQ(settings.DominosFolder, "Model 03");
    EXPECT_EQ(settings.Level, 0);
}

TEST_F(SettingsFile, OddStoredValuesReadAsValidSettings) {
    // From these pairs: a rule of "7", "-1", "abc", "" or "1.5" reads as 0, while "2", "3" and " 1
    // " are kept. Only "0" turns sound off, and "2", "x", "-5" or "" leave it on. A level reads as
    // 1 only for "1" or " 1 "; "2", "0.5" and anything unparsable read as 0.
    const StoredValues cases[] = {
        {"2", "0", "1", 2, false, 1},   {"3", "1", "0", 3, true, 0},  {"abc", "2", "2", 0, true, 0},
        {"7", "x", "x", 0, true, 0},    {"-1", "-5", "-1", 0, true, 0}, {"", "", "", 0, true, 0},
        {" 1 ", "0", " 1 ", 1, false, 1}, {"1.5", "1", "0.5", 0, true, 0},
    };
    for (const StoredValues& c : cases) {
        {
            // This store lives only in the inner block, so its values reach the file before the
            // second store reads them.
            QSettings store = Store();
            // The rule's key holds an accented letter, so the round trip also covers a non-ASCII
            // key in the INI file.
            store.setValue(QStringLiteral("Options/Règles"), QString::fromUtf8(c.rule));
            store.setValue("Options/WantSound", QString::fromUtf8(c.wantSound));
            store.setValue("Options/Level", QString::fromUtf8(c.level));
        }
        QSettings store = Store();
        const Settings settings = Settings::Read(store);
        EXPECT_EQ(settings.Rule, c.expectedRule) << "Règles=" << c.rule;
        EXPECT_EQ(settings.WantSound, c.expectedSound) << "WantSound=" << c.wantSound;
        EXPECT_EQ(settings.Level, c.expectedLevel) << "Level=" << c.level;
    }
}

// Stale sits in Options and Kept in another group. Write must drop the first and leave the second
// alone.
TEST_F(SettingsFile, WritingReplacesTheWholeGroupWithTextValues) {
    {
        QSettings store = Store();
        store.setValue("Options/Stale", "left by someone");
        store.setValue("Elsewhere/Kept", "yes");
    }
    Settings written;
    written.Rule = 3;
    written.WantSound = false;
    written.DominosFolder = QStringLiteral("Ivoire évidé");
    written.Level = 1;
    {
        QSettings store = Store();
        written.Write(store);
    }
    QSettings store = Store();
    store.beginGroup("Options");
    // Four keys: the four fields written, with Stale gone.
    EXPECT_EQ(store.childKeys().size(), 4);
    // Values come back as text, so false is stored as "0" and the numbers as their digits.
    EXPECT_EQ(store.value("Level").toString(), "1");
    EXPECT_EQ(store.value(QStringLiteral("Règles")).toString(), "3");
    EXPECT_EQ(store.value("WantSound").toString(), "0");
    EXPECT_EQ(store.value("DominosFolder").toString(), QStringLiteral("Ivoire évidé"));
    store.endGroup();
    EXPECT_EQ(store.value("Elsewhere/Kept").toString(), "yes");

    // This is read from the root, after endGroup, as Read would find a fresh store.
    const Settings read = Settings::Read(store);
    EXPECT_EQ(read.Rule, 3);
    EXPECT_FALSE(read.WantSound);
    EXPECT_EQ(read.DominosFolder, written.DominosFolder);
    EXPECT_EQ(read.Level, 1);
}

// A tile-set name is read as a folder inside the tile-set folder and written back: one that
// could lead elsewhere among the user's files reads as the default set.
TEST_F(SettingsFile, ATileSetNameThatLeavesTheTileSetFolderReadsAsModel03) {
    // Parent steps, absolute paths, a backslash, "." and "" all fall back to the default. "model
    // 03", which differs from the default only in case, and "Vert..", with dots inside a name, are
    // kept.
    const struct {
        QString stored;
        QString expected;
    } cases[] = {
        {"../../etc", "Model 03"}, {"/etc", "Model 03"}, {"Vert/../..", "Model 03"},
        {"a\\b", "Model 03"},      {"..", "Model 03"},   {".", "Model 03"},
        {"", "Model 03"},          {"Ivoire", "Ivoire"}, {"model 03", "model 03"},
        {"Vert..", "Vert.."},
    };
    for (const auto& c : cases) {
        {
            QSettings store = Store();
            store.setValue("Options/DominosFolder", c.stored);
        }
        QSettings store = Store();
        EXPECT_EQ(Settings::Read(store).DominosFolder, c.expected) << c.stored.toStdString();
    }
}

// A store that cannot be written says so instead of losing the settings without a word.
TEST_F(SettingsFile, WritingIntoAReadOnlyFolderOrOverAFolderFails) {
    // These are default settings, first written into a good file to show that Write succeeds
    // there.
    Settings settings;
    {
        QSettings store = Store();
        EXPECT_TRUE(settings.Write(store));
    }
    // The file is replaced by a folder of the same name, so no settings file can be opened at that
    // path.
    QFile::remove(dir_.filePath("Marvole.conf"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Marvole.conf"));
    {
        QSettings store = Store();
        EXPECT_FALSE(settings.Write(store)) << "the file's path is taken by a folder";
    }
    // The folder goes again, so the next case fails on permissions alone.
    ASSERT_TRUE(QDir(dir_.path()).rmdir("Marvole.conf"));
    // A read-only folder does not stop the superuser.
    if (geteuid() != 0) {
        // Only read and enter are left on the temporary folder, so no file can be created in it.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
        {
            QSettings store = Store();
            EXPECT_FALSE(settings.Write(store)) << "a read-only folder";
        }
        // Write permission comes back so that QTemporaryDir can remove the folder afterwards.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}
