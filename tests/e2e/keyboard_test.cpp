// A whole round of the real program played with the keyboard alone, as a player without a mouse
// would: no pointer event is sent at all. The rule is chosen with the arrows and confirmed with
// Enter, Ctrl+N starts the match, Enter draws for the start, then each turn lays a tile, draws or
// passes through the ring's keys, every message is closed with Enter, and Ctrl+Q quits once the
// next round asks for its draw. The settings file then holds the rule chosen.
#include "centred_panel.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr QSize Screen{800, 600}; // the table fills it: the quickest screenshots
constexpr int StartMs = 60000;
constexpr int StepMs = 20000;
constexpr int RoundMs = 150000; // well within the test's time limit
// How long a refused key leaves the turn waiting before the next is tried; an accepted one
// starts the computer's remark of a second at least.
constexpr int JudgedMs = 300;
const QString RulesScreenTitle = QStringLiteral("des jeux de dominos");
const QString MessageTitle = QStringLiteral("^Dialogue$");

// The ring's golden band, and the least run of it along one row that only a ring makes.
constexpr QRgb RingBand = qRgb(255, 210, 0);
constexpr int RingRun = 50;
// Below this panel row lie the stock's rows; above it the player's hand.
constexpr int StockFromY = 405;

// Where the ring is on the table (its top-left corner in panel pixels), if it shows.
std::optional<QPoint> RingOn(const QImage& shot, QPoint panel) {
    for (int y = 0; y < 600; ++y) {
        int run = 0;
        for (int x = 0; x < 800; ++x) {
            const QPoint at = panel + QPoint(x, y);
            run = shot.valid(at) && (shot.pixel(at) & 0xffffff) == (RingBand & 0xffffff) ? run + 1
                                                                                         : 0;
            if (run == RingRun) {
                return QPoint(x - RingRun + 1, y);
            }
        }
    }
    return std::nullopt;
}

} // namespace

TEST(RealProgramByKeyboard, PlaysAWholeRoundWithKeysAloneAndKeepsTheRuleChosen) {
    if (const QString missing = XSession::MissingTools(); !missing.isEmpty()) {
        GTEST_SKIP() << "missing " << missing.toStdString();
    }
    XSession session;
    ASSERT_TRUE(session.StartServer(Screen));
    ASSERT_TRUE(session.StartProgram(QStringLiteral(MARVOLE_EXECUTABLE)));
    const QPoint panel = CentredPanelOrigin(Screen);
    const auto ring = [&] { return RingOn(session.Screenshot(), panel); };
    const auto messageShown = [&] { return !session.VisibleWindows(MessageTitle).isEmpty(); };

    ASSERT_TRUE(XSession::PollUntil(
        [&] { return !session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StartMs));
    // From rule 0, the next one: "Le double-six aux points".
    session.Keys({"Right", "Return"});
    ASSERT_TRUE(XSession::PollUntil(
        [&] { return session.VisibleWindows(RulesScreenTitle).isEmpty(); }, StepMs));

    // The draw for the start: the ring lies on the stock, and Enter draws the ringed tile.
    session.Keys({"ctrl+n"});
    std::optional<QPoint> at;
    ASSERT_TRUE(XSession::PollUntil(
        [&] {
            session.Keys({"End"});
            at = ring();
            return at.has_value();
        },
        StepMs))
        << "the ring shows on the stock once the match asks for the draw";
    EXPECT_GE(at->y(), StockFromY);
    session.Keys({"Return"});

    int laid = 0, drawn = 0, passes = 0, messages = 0;
    QElapsedTimer clock;
    clock.start();
    bool nextRound = false;
    while (!nextRound && clock.elapsed() < RoundMs) {
        if (messageShown()) {
            // Messages may follow one another: each Enter closes the one shown.
            ++messages;
            session.Keys({"Return"});
            QThread::msleep(JudgedMs);
            continue;
        }
        session.Keys({"Home"});
        at = ring();
        if (!at) {
            QThread::msleep(JudgedMs);
            continue;
        }
        if (at->y() >= StockFromY) {
            // The ring on the stock at once: the next round's draw for the start.
            nextRound = messages > 0;
            if (!nextRound) {
                QThread::msleep(JudgedMs);
            }
            continue;
        }
        // The player's turn: once a tile is laid, draw once and pass once; otherwise lay the
        // first tile that fits, else draw, else pass.
        const auto tryDraw = [&] {
            session.Keys({"Down"});
            const std::optional<QPoint> onStock = ring();
            if (!onStock || onStock->y() < StockFromY) {
                return false;
            }
            session.Keys({"space"});
            ++drawn;
            return true;
        };
        if (laid > 0 && drawn == 0 && tryDraw()) {
            continue;
        }
        if (laid > 0 && drawn > 0 && passes == 0) {
            session.Keys({"p"});
            ++passes;
            continue;
        }
        bool played = false;
        for (std::optional<QPoint> tile = at; tile && !played;) {
            session.Keys({"Return"});
            QThread::msleep(JudgedMs);
            const std::optional<QPoint> after = ring();
            if (!after || after != tile) {
                played = true;
                break;
            }
            session.Keys({"Right"});
            const std::optional<QPoint> next = ring();
            tile = next != tile ? next : std::nullopt;
        }
        if (played) {
            ++laid;
        } else if (!tryDraw()) {
            session.Keys({"Up", "p"});
            ++passes;
        }
    }
    EXPECT_TRUE(nextRound) << "the round ended, its messages were closed and the next round "
                              "asked for its draw";
    EXPECT_GT(laid, 0);
    EXPECT_GT(drawn, 0);
    EXPECT_GT(passes, 0);
    EXPECT_GT(messages, 0);

    session.Keys({"ctrl+q"});
    ASSERT_TRUE(session.WaitForProgramEnd(StepMs)) << "Ctrl+Q ends the program";
    QSettings settings(session.ConfigHome() + "/KOVA/Marvole.conf", QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Options/Règles")).toString(), "1");
}
