// The real program under a virtual 1024x768 screen, played with the mouse as a new user would:
// the windows carry the program's icon, the table is where it belongs, a rule is chosen and
// confirmed, a match starts, a stock tile is clicked, the Quit button ends the program and the
// three settings are on disk.
#include "centred_panel.h"
#include "options_dialog.h"
#include "x_session.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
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
    // Window lists show the program's own icon, drawn for their sizes.
    const QStringList iconSizes =
        session.WindowIconSizes(session.VisibleWindows(RulesScreenTitle).first());
    for (const char* size : {"16x16", "32x32", "48x48"})
        EXPECT_TRUE(iconSizes.contains(size))
            << size << " in " << iconSizes.join(' ').toStdString();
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

namespace {

constexpr QPoint OptionsButton{348 + 56, 544 + 23};
constexpr QPoint RulesButton{465 + 56, 544 + 23};
constexpr QPoint RulesQuitPicture{695 + 52, 474 + 21};
// Only a title set exactly so: a window manager shows it as it is.
const QString OptionsTitle = QStringLiteral("^Options$");

// Where the options dialog's controls lie on the screen, read from a dialog laid out here the
// way the program lays out its own, centred on the screen.
struct OptionsPoints {
    QPoint soundBox;
    QPoint firstSet;
    QPoint ok;
};

OptionsPoints LocateOptions() {
    TOptions probe(ExeDir());
    probe.ListBox->addItems({"a", "b"});
    probe.show();
    QCoreApplication::processEvents();
    const QPoint origin = QRect(QPoint(0, 0), Screen).center() - probe.rect().center();
    const auto at = [&](QWidget* widget, QPoint local) {
        return origin + widget->mapTo(&probe, local);
    };
    OptionsPoints points{at(probe.CheckBox1, QPoint(8, probe.CheckBox1->height() / 2)),
                         at(probe.ListBox->viewport(),
                            probe.ListBox->visualItemRect(probe.ListBox->item(0)).center()),
                         at(probe.btnOk, probe.btnOk->rect().center())};
    probe.hide();
    return points;
}

QSettings StoredOptions(const XSession& session) {
    return QSettings(session.ConfigHome() + "/KOVA/Marvole.conf", QSettings::IniFormat);
}

} // namespace

// Every choice accepted in the options dialog survives whichever way the program ends: the rules
// screen's Quitter, a logout's SIGTERM, a SIGKILL. The dialog's title is "Options" alone, and
// "Jouer", clicked before, lights at the first hover when the rules screen comes back.
TEST(RealProgram, KeepsTheChoicesAcceptedHoweverItEnds) {
    if (const QString missing = XSession::MissingTools(); !missing.isEmpty())
        GTEST_SKIP() << "missing " << missing.toStdString();
    const QStringList sets =
        QDir(ExeDir() + "Dominos")
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    ASSERT_GE(sets.size(), 2);
    ASSERT_NE(sets.first(), "Model 03") << "the first set listed is another than the default";
    const QImage back(ExeDir() + "Dominos/" + sets.first() + "/DHR.bmp");
    ASSERT_FALSE(back.isNull());
    const OptionsPoints options = LocateOptions();
    const QPoint panel = CentredPanelOrigin(Screen);

    XSession session;
    ASSERT_TRUE(session.StartServer(Screen));
    const auto startToTheTable = [&] {
        ASSERT_TRUE(session.StartProgram(QStringLiteral(MARVOLE_EXECUTABLE)));
        ASSERT_TRUE(XSession::PollUntil(
            [&] { return !session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StartMs));
        session.Click(panel + RulesPlayPicture);
        ASSERT_TRUE(XSession::PollUntil(
            [&] { return session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StepMs));
    };
    const auto inOptions = [&](const std::function<void()>& choose) {
        session.Click(panel + OptionsButton);
        ASSERT_TRUE(XSession::PollUntil(
            [&] { return !session.VisibleWindows(OptionsTitle).isEmpty(); }, StepMs))
            << "the options dialog opens, titled \"Options\"";
        choose();
        session.Click(options.ok);
        ASSERT_TRUE(XSession::PollUntil(
            [&] { return session.VisibleWindows(OptionsTitle).isEmpty(); }, StepMs));
    };

    // Another set, then Règles, then that screen's Quitter.
    startToTheTable();
    if (HasFatalFailure())
        return;
    inOptions([&] { session.Click(options.firstSet); });
    if (HasFatalFailure())
        return;
    session.Click(panel + RulesButton);
    ASSERT_TRUE(XSession::PollUntil(
        [&] { return !session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StepMs));
    const QPoint jouer = panel + RulesPlayPicture;
    const QRgb unlit = At(session.Screenshot(), jouer);
    session.MoveTo(jouer);
    EXPECT_TRUE(
        XSession::PollUntil([&] { return At(session.Screenshot(), jouer) != unlit; }, StepMs))
        << "\"Jouer\" lights at the first hover";
    session.Click(panel + RulesQuitPicture);
    ASSERT_TRUE(session.WaitForProgramEnd(StepMs));
    EXPECT_EQ(StoredOptions(session).value("Options/DominosFolder").toString(), sets.first());

    // The next start shows that set; sound off, then SIGTERM.
    startToTheTable();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(XSession::PollUntil(
        [&] {
            return At(session.Screenshot(), panel + FirstStockTile) ==
                   back.pixel(back.width() / 2, back.height() / 2);
        },
        StepMs))
        << "the stock shows the back of " << sets.first().toStdString();
    inOptions([&] { session.Click(options.soundBox); });
    if (HasFatalFailure())
        return;
    session.TerminateProgram();
    ASSERT_TRUE(session.WaitForProgramEnd(StepMs)) << "SIGTERM closes the program";
    EXPECT_EQ(StoredOptions(session).value("Options/WantSound").toString(), "0");

    // Sound on again, then SIGKILL: nothing is lost either.
    startToTheTable();
    if (HasFatalFailure())
        return;
    inOptions([&] { session.Click(options.soundBox); });
    if (HasFatalFailure())
        return;
    session.KillProgram();
    ASSERT_TRUE(session.WaitForProgramEnd(StepMs));
    QSettings stored = StoredOptions(session);
    EXPECT_EQ(stored.value("Options/WantSound").toString(), "1");
    EXPECT_EQ(stored.value("Options/DominosFolder").toString(), sets.first());
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
