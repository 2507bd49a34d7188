// The splash: centred on its screen, showing its picture centred when the file is there and
// whole, its plain face otherwise; the rest of the start-up runs behind it, once it is painted.
#include "fixture_tree.h"
#include "splash_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

const QString SplashFile = QStringLiteral("graphs/splash/splash.bmp");

} // namespace

TEST(Splash, IsCentredAndPaintsItsPictureCentredOrItsPlainFace) {
    const QColor picture(0, 90, 30);
    const struct {
        const char* name;
        QSize size; // of the picture written; empty for none
        bool damaged;
        QPoint probe;    // a point of the splash
        bool showsImage; // the picture's colour at probe, else the splash's face
    } cases[] = {
        {"whole picture", {800, 600}, false, {0, 0}, true},
        {"smaller picture, at its centre", {200, 100}, false, {400, 300}, true},
        {"smaller picture, beside it", {200, 100}, false, {250, 300}, false},
        {"missing picture", {}, false, {400, 300}, false},
        {"cut-short picture", {800, 600}, true, {400, 300}, false},
    };
    for (const auto& c : cases) {
        FixtureTree tree;
        if (!c.size.isEmpty()) {
            tree.WritePicture(SplashFile, c.size, picture);
        }
        if (c.damaged) {
            QFile file(tree.ExeDir() + SplashFile);
            ASSERT_TRUE(file.resize(file.size() / 2));
        }
        TLogo logo(tree.ExeDir());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(logo.geometry().center(), screen.center()) << c.name;
        EXPECT_EQ(logo.size(), QSize(800, 600)) << c.name;
        EXPECT_TRUE(logo.windowFlags().testFlag(Qt::FramelessWindowHint)) << c.name;
        EXPECT_EQ(logo.Image1().isNull(), c.size.isEmpty() || c.damaged) << c.name;
        const QColor expected = c.showsImage ? picture : logo.palette().color(QPalette::Window);
        EXPECT_EQ(logo.grab().toImage().pixelColor(c.probe), expected) << c.name;
    }
}

TEST(Splash, RunsTheRestOfTheStartUpOnceBehindItsPaintedPicture) {
    FixtureTree tree;
    tree.WritePicture(SplashFile, {800, 600}, QColor(0, 90, 30));
    TLogo logo(tree.ExeDir());
    int runs = 0;
    bool visibleMeanwhile = false;
    logo.ShowFor(50, [&] {
        ++runs;
        visibleMeanwhile = logo.isVisible();
    });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(visibleMeanwhile);
    // A second showing runs what it is given again, once.
    logo.ShowFor(10, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
}
