// The splash: centred on its screen, showing its picture when the file is there and its plain
// face when it is not.
#include "fixture_tree.h"
#include "logo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

TEST(Splash, IsCentredAndShowsItsPictureOnlyWhenTheFileExists) {
    for (bool present : {true, false}) {
        FixtureTree tree;
        if (present)
            tree.WritePicture("graphs/splash/splash.bmp", QSize(800, 600), QColor(0, 90, 30));
        TLogo logo(tree.ExeDir());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(logo.geometry().center(), screen.center()) << present;
        EXPECT_EQ(logo.size(), QSize(800, 600));
        EXPECT_EQ(logo.Image1->pixmap().isNull(), !present);
        EXPECT_TRUE(logo.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
}
