// The real program under a virtual 1024x768 screen, played with the mouse as a new user would:
// the table is where it belongs, a rule is chosen and confirmed, a match starts, a stock tile is
// clicked, the Quit button ends the program and the three settings are on disk.
#include "centred_panel.h"
#include "x_session.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

constexpr QSize Screen{1024, 768};
constexpr int StartMs = 60000;
constexpr int StepMs = 20000;
const QString RulesScreenTitle = QStringLiteral("des jeux de dominos");

// Panel points, on the rules screen and on the table.
constexpr QPoint MugginsPicture{418 + 64, 247 + 64};
constexpr QPoint RulesPlayPicture{167 + 99, 411 + 33};
constexpr QPoint PlayButton{700 + 32, 406 + 68};
constexpr QPoint QuitButton{582 + 56, 544 + 23};
constexpr QPoint FirstStockTile{131 + 26, 417 + 13};
// A hint shows a little below and to the right of the pointer that rests on its control.
constexpr QPoint OnTheHint{12, 26};
// Corners of the table's background that no control covers.
constexpr QPoint FreeCorners[] = {{3, 3}, {796, 3}, {3, 596}, {796, 596}};

QString ExeDir() {
    return QFileInfo(QStringLiteral(MARVOLE_EXECUTABLE)).absolutePath() + '/';
}

QRgb At(const QImage& shot, QPoint point) {
    return shot.valid(point) ? shot.pixel(point) : 0;
}

} // namespace

TEST(RealProgram, PlaysFromTheRulesScreenToQuitAndKeepsItsSettings) {
    if (const QString missing = XSession::MissingTools(); !missing.isEmpty())
        GTEST_SKIP() << "missing " << missing.toStdString();
    const QImage fond(ExeDir() + "graphs/jeu/model2/fond.bmp");
    ASSERT_FALSE(fond.isNull()) << "the asset tree lies beside the program";

    XSession session;
    ASSERT_TRUE(session.StartServer(Screen));
    ASSERT_TRUE(session.StartProgram(QStringLiteral(MARVOLE_EXECUTABLE)));
    const QPoint panel = CentredPanelOrigin(Screen);
    ASSERT_EQ(panel, QPoint(112, 84));

    ASSERT_TRUE(XSession::PollUntil(
        [&] { return !session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StartMs))
        << "the rules screen opens after the splash";
    session.Click(panel + MugginsPicture);
    session.Click(panel + RulesPlayPicture);
    ASSERT_TRUE(XSession::PollUntil(
        [&] { return session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StepMs));

    // The muggins table: its background shows exactly at the panel's place, black around it.
    QImage shot;
    const bool tableShown = XSession::PollUntil(
        [&] {
            shot = session.Screenshot();
            for (QPoint corner : FreeCorners)
                if (At(shot, panel + corner) != fond.pixel(corner))
                    return false;
            return true;
        },
        StepMs);
    ASSERT_TRUE(tableShown) << "the table's background sits at (112, 84)";
    EXPECT_EQ(qGray(At(shot, panel + QPoint(-1, 300))), 0);
    EXPECT_EQ(qGray(At(shot, panel + QPoint(800, 300))), 0);
    EXPECT_EQ(qGray(At(shot, panel + QPoint(400, -1))), 0);
    EXPECT_EQ(qGray(At(shot, panel + QPoint(400, 600))), 0);

    const QImage before = session.Screenshot();
    session.Click(panel + PlayButton);
    // The match asks for a stock tile to decide who begins; the clicked tile turns face up.
    ASSERT_TRUE(XSession::PollUntil(
        [&] {
            return At(session.Screenshot(), panel + PlayButton) != At(before, panel + PlayButton);
        },
        StepMs))
        << "the Play button is hidden while the match runs";
    const bool turned = session.ClickUntilItChanges(panel + FirstStockTile, 4, StepMs / 4);
    EXPECT_TRUE(turned) << "the clicked stock tile shows its face";

    session.Click(panel + QuitButton);
    ASSERT_TRUE(session.WaitForProgramEnd(StepMs)) << "the Quit button ends the program";

    QSettings settings(session.ConfigHome() + "/KOVA/Marvole.conf", QSettings::IniFormat);
    settings.beginGroup("Options");
    EXPECT_EQ(settings.value(QStringLiteral("Règles")).toString(), "2");
    EXPECT_EQ(settings.value("WantSound").toString(), "1");
    EXPECT_EQ(settings.value("DominosFolder").toString(), "Model 03");
}

// The pointer rests on a rule picture until its hint shows, over the lower part of the picture;
// a click on the hint still chooses the rule, as it does on a desktop where hints let the mouse
// through.
TEST(RealProgram, ChoosesTheRuleClickedThroughThePicturesHint) {
    if (const QString missing = XSession::MissingTools(); !missing.isEmpty())
        GTEST_SKIP() << "missing " << missing.toStdString();
    XSession session;
    ASSERT_TRUE(session.StartServer(Screen));
    ASSERT_TRUE(session.StartProgram(QStringLiteral(MARVOLE_EXECUTABLE)));
    const QPoint panel = CentredPanelOrigin(Screen);
    ASSERT_TRUE(XSession::PollUntil(
        [&] { return !session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StartMs));

    const QPoint hint = panel + MugginsPicture + OnTheHint;
    session.MoveTo(panel + MugginsPicture);
    const QRgb picture = At(session.Screenshot(), hint);
    ASSERT_TRUE(
        XSession::PollUntil([&] { return At(session.Screenshot(), hint) != picture; }, StepMs))
        << "the picture's hint shows";
    session.Click(hint);
    session.Click(panel + RulesPlayPicture);
    ASSERT_TRUE(XSession::PollUntil(
        [&] { return session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StepMs));
    session.Click(panel + QuitButton);
    ASSERT_TRUE(session.WaitForProgramEnd(StepMs));

    QSettings settings(session.ConfigHome() + "/KOVA/Marvole.conf", QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Options/Règles")).toString().toStdString(), "2")
        << "the click on the hint chose the muggins";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
