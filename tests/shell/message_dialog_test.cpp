// The message dialog as the player meets it: at its place with its text, deaf to clicks beside
// its OK picture and to other keys, closed by that picture or by Enter, Space and Escape, which
// act as a click on it; the OK's hover picture is read from disk at every entry.
#include "fixture_tree.h"
#include "kova_image.h"
#include "message_dialog.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString OkPicture = QStringLiteral("graphs/message/OK_message.bmp");

class MessageDialog : public ::testing::Test {
protected:
    MessageDialog() {
        tree.WritePicture("graphs/message/ft_jeu.bmp", QSize(672, 189), QColor(20, 40, 90));
        tree.WritePicture(OkPicture, QSize(121, 51), QColor(10, 200, 10));
    }

    // Runs check once the dialog is up, then clicks its OK picture if it is still open.
    bool ShowWhile(const QString& text, QPoint at, const std::function<void(QWindow*)>& check) {
        bool checked = false;
        QTimer::singleShot(0, &dialog, [&] {
            QWindow* window = dialog.windowHandle();
            check(window);
            checked = true;
            if (dialog.isVisible()) {
                QTest::mouseClick(window, Qt::LeftButton, {}, OkCentre());
            }
        });
        dialog.ShowMessage(text, at);
        return checked;
    }

    static void MoveTo(QWindow* window, QPoint point) {
        QTest::mouseMove(window, point);
        QCoreApplication::processEvents();
    }

    static QPoint OkCentre() { return QRect(279, 135, 121, 51).center(); }

    FixtureTree tree;
    TGraphMess dialog{tree.ExeDir()};
};

} // namespace

TEST_F(MessageDialog, ShowsItsTextAtTheGivenPlaceEachTime) {
    for (const auto& [text, at] :
         {std::pair{QStringLiteral("Vous avez gagné la manche !"), QPoint(177, 212)},
          std::pair{QStringLiteral("Match nul."), QPoint(177, 212)}}) {
        EXPECT_TRUE(ShowWhile(text, at, [&](QWindow*) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.pos(), at);
            EXPECT_EQ(dialog.size(), QSize(672, 189));
            EXPECT_EQ(dialog.Label1->text(), text);
            EXPECT_EQ(dialog.Label1->geometry(), QRect(16, 8, 642, 121));
            EXPECT_EQ(dialog.Label1->palette().color(QPalette::WindowText), QColor(255, 210, 0));
        }));
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(MessageDialog, OnlyTheOkPictureAndItsKeysCloseIt) {
    EXPECT_TRUE(ShowWhile("Perdu !", QPoint(0, 0), [&](QWindow* window) {
        EXPECT_EQ(dialog.focusWidget(), dialog.KovaImage1) << "OK holds the keyboard";
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Left, Qt::Key_F1, Qt::Key_P}) {
            QTest::keyClick(window, key);
        }
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(270, 160));
        dialog.close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        QTest::mouseClick(window, Qt::LeftButton, {}, OkCentre());
        EXPECT_FALSE(dialog.isVisible());
    }));
}

// Each key closes the dialog exactly as the click on OK: accepted, with OK back at rest, even
// while the pointer lies on it and shows its hover picture.
TEST_F(MessageDialog, EnterSpaceAndEscapeCloseItAsTheOkPictureDoes) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        EXPECT_TRUE(ShowWhile("Match nul.", QPoint(0, 0), [&](QWindow* window) {
            MoveTo(window, QPoint(5, 5));
            MoveTo(window, OkCentre());
            ASSERT_TRUE(dialog.KovaImage1->HasPicture());
            QTest::keyClick(window, key);
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.KovaImage1->HasPicture());
            MoveTo(window, QPoint(5, 5));
        }));
    }
}

TEST_F(MessageDialog, TheOkPictureIsReadAgainAtEveryEntryAndEmptyOutside) {
    EXPECT_TRUE(ShowWhile("Gagné !", QPoint(0, 0), [&](QWindow* window) {
        EXPECT_FALSE(dialog.KovaImage1->HasPicture());
        MoveTo(window, QPoint(5, 5));
        MoveTo(window, OkCentre());
        EXPECT_EQ(FirstPixel(dialog.KovaImage1->Picture()), QColor(10, 200, 10));
        MoveTo(window, QPoint(5, 5));
        EXPECT_FALSE(dialog.KovaImage1->HasPicture());

        tree.WritePicture(OkPicture, QSize(121, 51), QColor(200, 10, 10));
        MoveTo(window, OkCentre());
        EXPECT_EQ(FirstPixel(dialog.KovaImage1->Picture()), QColor(200, 10, 10));
        MoveTo(window, QPoint(5, 5));

        // Without its picture a labelled stand-in shows where to click, lit under the pointer.
        tree.Remove(OkPicture);
        MoveTo(window, OkCentre());
        ASSERT_TRUE(dialog.KovaImage1->HasPicture());
        const QColor lit = dialog.KovaImage1->Picture().toImage().pixelColor(60, 3);
        MoveTo(window, QPoint(5, 5));
        ASSERT_TRUE(dialog.KovaImage1->HasPicture());
        EXPECT_NE(dialog.KovaImage1->Picture().toImage().pixelColor(60, 3), lit);
        MoveTo(window, OkCentre());
    }));
    EXPECT_FALSE(dialog.isVisible()) << "without its picture the OK area still closes the dialog";
}

TEST_F(MessageDialog, DismissClosesItWhenTheProgramEnds) {
    EXPECT_TRUE(ShowWhile("Fin", QPoint(0, 0), [&](QWindow*) { dialog.Dismiss(); }));
    EXPECT_FALSE(dialog.isVisible());
}
