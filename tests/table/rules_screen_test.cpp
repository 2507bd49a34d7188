// The rules screen writes the chosen rule at once, highlights only the rule in force, and is
// left by its play button (1) or its quit button (2, the rule restored). Everything is reached
// with the mouse through the window, as a player would.
#include "centred_panel.h"
#include "fixture_art.h"
#include "kova_image.h"
#include "rule_text_window.h"
#include "rule_texts.h"
#include "rules_screen.h"
#include "window_clicks.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace FixtureArt;
using namespace WindowClicks;

namespace {

// Reads the top-left pixel unless a point is given.
QRgb PixelOf(const QPixmap& picture, int x = 0, int y = 0) {
    return picture.toImage().pixel(x, y);
}

// Which rule pictures show a picture, as a string of '0'/'1' for rules 0..3.
std::string Highlighted(const Tregles& screen) {
    // For example, "0010" means only rule 2's picture shows one.
    std::string shown;
    for (TKovaImage* picture : screen.RulePictures) {
        shown += picture->HasPicture() ? '1' : '0';
    }
    return shown;
}

// Each test writes the screen's art under its own temporary program folder.
class RulesScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        exeDir = dir.path() + "/";
        WriteRulesScreenArt(exeDir);
    }

    QTemporaryDir dir;
    QString exeDir;
};

struct OriginCase {
    QSize screen;
    QPoint origin;
};

class CentredPanel : public ::testing::TestWithParam<OriginCase> {};

// The origin is half of (screen size minus 800x600), with integer division. 1023x767 gives (223/2,
// 167/2) = (111, 83). 799x599 gives -1/2 = 0. 640x480 gives (-80, -60).
TEST_P(CentredPanel, HalvesTheMarginTruncatingTowardZero) {
    EXPECT_EQ(CentredPanelOrigin(GetParam().screen), GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CentredPanel,
    ::testing::Values(OriginCase{{1024, 768}, {112, 84}}, OriginCase{{800, 600}, {0, 0}},
                      OriginCase{{1023, 767}, {111, 83}}, OriginCase{{799, 599}, {0, 0}},
                      OriginCase{{640, 480}, {-80, -60}}, OriginCase{{1920, 1080}, {560, 240}}));

// The screen and its rule-text window both start with the screen's geometry and no frame. After a
// resize, each recentres its 800x600 panel by the same rule.
TEST_F(RulesScreenTest, BothWindowsCoverTheScreenAndKeepThePanelCentred) {
    Tregles screen(exeDir);
    for (FullScreenDialog* window : {static_cast<FullScreenDialog*>(&screen),
                                     static_cast<FullScreenDialog*>(screen.RuleText)}) {
        EXPECT_EQ(window->geometry(), window->screen()->geometry());
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        window->show();
        window->resize(1024, 768);
        EXPECT_EQ(window->Panel1->geometry(), QRect(112, 84, 800, 600));
        window->resize(640, 480);
        EXPECT_EQ(window->Panel1->pos(), QPoint(-80, -60));
        window->hide();
    }
    EXPECT_EQ(screen.windowTitle(), QString::fromUtf8("Règles des jeux de dominos"));
}

// Shown with rule 2, which is highlighted. Clicking rule 2 again changes nothing; clicking rule 3
// moves the highlight and Chosen at once, before play (KovaImage1) gives 1.
TEST_F(RulesScreenTest, ClickingAnotherRuleMovesTheHighlightAndWritesTheRuleAtOnce) {
    Tregles screen(exeDir);
    int rule = 2;
    std::vector<std::pair<std::string, int>> seen;
    WhenShown(&screen, [&] {
        seen.emplace_back(Highlighted(screen), screen.Chosen());
        Click(screen.RulePictures[2]);
        seen.emplace_back(Highlighted(screen), screen.Chosen());
        Click(screen.RulePictures[3]);
        seen.emplace_back(Highlighted(screen), screen.Chosen());
        EXPECT_EQ(PixelOf(screen.RulePictures[3]->Picture()), HighlightColour(3));
        Click(screen.KovaImage1);
    });
    EXPECT_EQ(screen.ShowModal(rule), 1);
    const std::vector<std::pair<std::string, int>> expected{{"0010", 2}, {"0010", 2}, {"0001", 3}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(screen.Chosen(), 3);
}

// Rule 1 is in force. After clicks on rules 0 and 3, quit (KovaImage3) gives 2 and restores both
// Chosen and SavedRule to 1.
TEST_F(RulesScreenTest, QuitRestoresTheRuleInForceWhenTheScreenWasShown) {
    Tregles screen(exeDir);
    int rule = 1;
    WhenShown(&screen, [&] {
        Click(screen.RulePictures[0]);
        Click(screen.RulePictures[3]);
        EXPECT_EQ(screen.Chosen(), 3);
        Click(screen.KovaImage3);
    });
    EXPECT_EQ(screen.ShowModal(rule), 2);
    EXPECT_EQ(screen.Chosen(), 1);
    EXPECT_EQ(screen.SavedRule, 1);
}

// The rule written by the click stays after a plain close, which returns neither play's 1 nor
// quit's 2.
TEST_F(RulesScreenTest, ClosedOtherwiseKeepsTheLastChoiceAndReportsNeitherPlayNorQuit) {
    Tregles screen(exeDir);
    int rule = 0;
    WhenShown(&screen, [&] {
        Click(screen.RulePictures[1]);
        screen.close();
    });
    const int result = screen.ShowModal(rule);
    EXPECT_NE(result, 1);
    EXPECT_NE(result, 2);
    EXPECT_EQ(screen.Chosen(), 1);
}

// The second showing passes 7, outside 0..3. No picture is highlighted, and Chosen reports 7 after
// play.
TEST_F(RulesScreenTest, EachShowingHighlightsTheRuleInForceAfresh) {
    Tregles screen(exeDir);
    int rule = 0;
    WhenShown(&screen, [&] {
        Click(screen.RulePictures[3]);
        Click(screen.KovaImage1);
    });
    screen.ShowModal(rule);
    std::string second;
    int outside = 7;
    WhenShown(&screen, [&] {
        second = Highlighted(screen);
        Click(screen.KovaImage1);
    });
    EXPECT_EQ(screen.ShowModal(outside), 1);
    EXPECT_EQ(second, "0000");
    EXPECT_EQ(screen.Chosen(), 7);
}

// The inner steps run when KovaImage2 shows the text window. A click on rule 3 meanwhile must not
// change the rule. After the text closes, the screen is the active modal widget again and takes
// play.
TEST_F(RulesScreenTest, RuleTextButtonShowsTheTextOfTheRuleInForceAboveTheScreen) {
    Tregles screen(exeDir);
    int rule = 1;
    QString shownText;
    bool textWindowVisible = false;
    QWidget* frontAfterClose = nullptr;
    WhenShown(&screen, [&] {
        WhenShown(screen.RuleText, [&] {
            textWindowVisible = screen.RuleText->isVisible();
            shownText = screen.RuleText->Label1->text();
            // The screen beneath does not take clicks while the text is shown.
            Click(screen.RulePictures[3]);
            Click(screen.RuleText->KovaImage1);
        });
        Click(screen.KovaImage2);
        frontAfterClose = QApplication::activeModalWidget();
        Click(screen.KovaImage1);
    });
    EXPECT_EQ(screen.ShowModal(rule), 1);
    EXPECT_TRUE(textWindowVisible);
    EXPECT_TRUE(shownText.startsWith("LE DOUBLE-SIX AUX POINTS\n\n")) << shownText.toStdString();
    EXPECT_EQ(shownText.split('\n'), RuleTextLines(1));
    EXPECT_TRUE(screen.RuleText->Label1->wordWrap());
    EXPECT_EQ(frontAfterClose, &screen);
    EXPECT_EQ(screen.Chosen(), 1);
}

// The keys of the screen, shown with rule 1 in force: the arrows choose as a click on a rule
// picture does, Enter plays, Escape leaves keeping the choice; "Jouer" holds the focus, and a
// button reached by Tab takes Enter and Space itself.
TEST_F(RulesScreenTest, KeysChooseTheRulePlayLeaveOrPressTheButtonReachedByTab) {
    // highlighted is recorded before each key, so it ends with the state before the last key.
    struct Case {
        const char* name;
        std::vector<QKeyCombination> keys;
        int result;
        int chosen;
        std::string highlighted;
    };
    // Rule 1 in force. Right gives 2. Down moves by one, so Down, Down gives 3. Left from 0 wraps
    // to 3. Up, Up reaches 3, and Right wraps to 0. Escape returns 0 and keeps 2. Tab, Tab, Space
    // presses Quitter: result 2, and the rule goes back to 1.
    const Case cases[] = {
        {"Right, Enter", {Qt::Key_Right, Qt::Key_Return}, 1, 2, "0010"},
        {"Down, Down, Enter", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}, 1, 3, "0001"},
        {"Left twice wraps", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}, 1, 3, "0001"},
        {"Right from the last wraps",
         {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return},
         1,
         0,
         "1000"},
        {"Escape keeps the choice", {Qt::Key_Right, Qt::Key_Escape}, 0, 2, "0010"},
        {"Jouer holds the focus", {Qt::Key_Left, Qt::Key_Space}, 1, 0, "1000"},
        {"Tab to Quitter", {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, 2, 1, "0010"},
        {"other keys do nothing",
         {Qt::Key_A, Qt::Key_P, Qt::Key_Home, Qt::Key_Return},
         1,
         1,
         "0100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tregles screen(exeDir);
        std::string highlighted;
        WhenShown(&screen, [&] {
            for (QKeyCombination key : c.keys) {
                highlighted = Highlighted(screen);
                QTest::keyClick(screen.windowHandle(), key.key(), key.keyboardModifiers());
            }
        });
        EXPECT_EQ(screen.ShowModal(1), c.result);
        EXPECT_EQ(screen.Chosen(), c.chosen);
        EXPECT_EQ(highlighted, c.highlighted) << "before the last key";
    }
}

// F1 shows the chosen rule's text over the screen; Enter or Escape closes it, and the screen
// takes the keys again.
TEST_F(RulesScreenTest, F1ShowsTheChosenRulesTextThatEnterOrEscapeCloses) {
    // Right moves from rule 2 to 3, so F1 must show rule 3's text. The inner steps close the text
    // with the key under test, and Return then reaches the screen's play.
    for (Qt::Key close : {Qt::Key_Return, Qt::Key_Escape}) {
        Tregles screen(exeDir);
        QString shownText;
        WhenShown(&screen, [&] {
            WhenShown(screen.RuleText, [&] {
                shownText = screen.RuleText->Label1->text();
                QTest::keyClick(screen.RuleText->windowHandle(), close);
            });
            QTest::keyClick(screen.windowHandle(), Qt::Key_Right);
            QTest::keyClick(screen.windowHandle(), Qt::Key_F1);
            EXPECT_FALSE(screen.RuleText->isVisible());
            QTest::keyClick(screen.windowHandle(), Qt::Key_Return);
        });
        EXPECT_EQ(screen.ShowModal(2), 1);
        EXPECT_EQ(shownText.split('\n'), RuleTextLines(3));
    }
}

TEST_F(RulesScreenTest, PictureButtonsShowTheirHoverPictureOnlyWhileThePointerIsOverThem) {
    Tregles screen(exeDir);
    int rule = 0;
    std::vector<bool> playShown;
    QRgb reread = 0;
    WhenShown(&screen, [&] {
        playShown.push_back(screen.KovaImage1->HasPicture());
        // The pointer comes into the window over the title, then goes onto the play button.
        MoveOnto(screen.Comment);
        MoveOnto(screen.KovaImage1);
        playShown.push_back(screen.KovaImage1->HasPicture());
        // HoverColour is the colour the fixture art gives the play button's hover picture.
        EXPECT_EQ(PixelOf(screen.KovaImage1->Picture()), HoverColour());
        // Straight onto the neighbouring button: the first empties, the second lights up.
        MoveOnto(screen.KovaImage2);
        playShown.push_back(screen.KovaImage1->HasPicture());
        EXPECT_TRUE(screen.KovaImage2->HasPicture());
        // The hover picture is read again at each entry.
        WriteBitmap(exeDir + "graphs/splash/jouer.bmp", {198, 67}, qRgb(1, 2, 3));
        MoveOnto(screen.KovaImage1);
        reread = PixelOf(screen.KovaImage1->Picture());
        MoveOnto(screen.Comment);
        EXPECT_FALSE(screen.KovaImage2->HasPicture());
        playShown.push_back(screen.KovaImage1->HasPicture());
        screen.close();
    });
    screen.ShowModal(rule);
    EXPECT_EQ(playShown, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(reread, qRgb(1, 2, 3));
}

TEST_F(RulesScreenTest, WithoutAnyArtTheScreenStillChoosesAndPlays) {
    QDir(exeDir + "graphs").removeRecursively();
    testing::internal::CaptureStderr();
    Tregles screen(exeDir);
    int rule = 0;
    WhenShown(&screen, [&] {
        EXPECT_FALSE(screen.Image1->HasPicture());
        EXPECT_EQ(Highlighted(screen), "0000");
        // The three buttons stand in labelled pictures, at rest and under the pointer.
        for (TKovaImage* button : {screen.KovaImage1, screen.KovaImage2, screen.KovaImage3}) {
            EXPECT_TRUE(button->HasPicture());
        }
        // The play button's pixel at (99, 2) at rest is kept, to be compared with the same pixel
        // under the pointer.
        const QRgb atRest = PixelOf(screen.KovaImage1->Picture(), 99, 2);
        Click(screen.RulePictures[2]);
        MoveOnto(screen.KovaImage1);
        EXPECT_TRUE(screen.KovaImage1->HasPicture());
        EXPECT_NE(PixelOf(screen.KovaImage1->Picture(), 99, 2), atRest) << "lit under the pointer";
        Click(screen.KovaImage1);
    });
    EXPECT_EQ(screen.ShowModal(rule), 1);
    const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
    // Each absent hover picture is named exactly once in the captured error output.
    EXPECT_EQ(told.count("graphs/splash/jouer.bmp"), 1) << "told once: " << told.toStdString();
    EXPECT_EQ(told.count("graphs/splash/quit.bmp"), 1) << told.toStdString();
    EXPECT_EQ(screen.Chosen(), 2);
    // The rule text stays readable on the plain black panel.
    EXPECT_EQ(screen.RuleText->Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
}

struct RuleTextCase {
    int rule;
    const char* firstLine;
    const char* lastLine; // empty: not prescribed
};

class RuleTexts : public ::testing::TestWithParam<RuleTextCase> {};

// A title, one empty line, and a last line that is not empty. Every line is at most 120
// characters, has no leading or trailing blanks, and never follows another empty line.
TEST_P(RuleTexts, AreATitleThenParagraphsOfShortLinesSeparatedByEmptyLines) {
    const QStringList lines = RuleTextLines(GetParam().rule);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromUtf8(GetParam().firstLine));
    EXPECT_TRUE(lines[1].isEmpty());
    // Tests the first character, so an empty lastLine skips the check.
    if (*GetParam().lastLine) {
        EXPECT_EQ(lines.last(), QString::fromUtf8(GetParam().lastLine));
    }
    EXPECT_FALSE(lines.last().isEmpty());
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 120) << lines[i].toStdString();
        EXPECT_EQ(lines[i], lines[i].trimmed()) << "stray blank in line " << i;
        if (i > 0 && lines[i].isEmpty()) {
            EXPECT_FALSE(lines[i - 1].isEmpty()) << "two empty lines before line " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    French, RuleTexts,
    ::testing::Values(RuleTextCase{0, "LE DOUBLE-SIX", ""},
                      RuleTextCase{1, "LE DOUBLE-SIX AUX POINTS",
                                   "Le vainqueur est celui qui atteint le premier 50 points."},
                      RuleTextCase{2, "LE CINQ-PARTOUT (ou \"MUGGINS\")", ""},
                      RuleTextCase{3, "LE BERGEN GAME", "Une partie se joue en 15 points."}));

TEST(RuleTextOfMuggins, ListsTheFourScoringTotalsOnePerLine) {
    const QStringList lines = RuleTextLines(2);
    // The four scoring totals must be consecutive lines, starting at the one for 5.
    const int first = lines.indexOf("Un total de 5 donne 1 point");
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.mid(first, 4),
              (QStringList{"Un total de 5 donne 1 point", "Un total de 10 donne 2 points",
                           "Un total de 15 donne 3 points", "Un total de 20 donne 4 points"}));
}

} // namespace

// The statistics button (KovaImage4) sits at (0, 474, 105, 42), overlapping none of the other
// buttons or rule pictures. Its click and Ctrl+S each emit StatisticsWanted once, so asked ends at
// 2, without closing the screen.
TEST_F(RulesScreenTest, TheStatisticsButtonAndCtrlSAskForTheStatisticsAndLeaveTheScreenOpen) {
    Tregles screen(exeDir);
    int asked = 0;
    QObject::connect(&screen, &Tregles::StatisticsWanted, [&] { ++asked; });
    bool stillShown = false;
    WhenShown(&screen, [&] {
        EXPECT_EQ(screen.KovaImage4->geometry(), QRect(0, 474, 105, 42));
        const std::initializer_list<QWidget*> others = {
            screen.KovaImage1,      screen.KovaImage2,      screen.KovaImage3,
            screen.RulePictures[0], screen.RulePictures[1], screen.RulePictures[2],
            screen.RulePictures[3]};
        for (QWidget* other : others) {
            EXPECT_FALSE(screen.KovaImage4->geometry().intersects(other->geometry()));
        }
        Click(screen.KovaImage4);
        // Ctrl+S is sent to the screen widget itself, not to its window handle.
        QTest::keyClick(&screen, Qt::Key_S, Qt::ControlModifier);
        stillShown = screen.isVisible();
        // done(1) ends the modal showing; without it, ShowModal would not return.
        screen.done(1);
    });
    screen.ShowModal(0);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stillShown);
}
