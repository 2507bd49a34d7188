// The statistics page: every rule's figures in one table, and a reset that happens only once the
// player has confirmed it.
#include "kova_image.h"
#include "match_statistics.h"
#include "statistics_window.h"
#include "window_clicks.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Two matches under the one rule: won by 12 over 9 rounds, then lost by 7 over 8. Its column
// should read 2 played, best margin +12, mean (12 − 7) / 2 = +2,5 and 9 + 8 = 17 rounds.
MatchStatistics TwoMuggins() {
    MatchStatistics stats;
    stats.Record(MatchRecord{RuleMuggins, MatchOutcome::Won, 12, 61, 49, 9});
    stats.Record(MatchRecord{RuleMuggins, MatchOutcome::Lost, -7, 55, 62, 8});
    return stats;
}

// The cells of the page's table in reading order, without their markup.
QStringList Cells(const QString& html) {
    QStringList cells;
    // Splits at each opening td or th tag, so each piece is one cell with its closing tags, plus a
    // leading piece of table markup.
    for (const QString& piece : html.split(QRegularExpression("<t[dh][^>]*>"))) {
        // Inner tags are dropped without a space, so a header broken over two lines reads as one
        // run, as in "Le double-sixaux points".
        cells << QString(piece).remove(QRegularExpression("<[^>]*>")).trimmed();
    }
    cells.removeFirst(); // before the first cell
    return cells;
}

} // namespace

TEST(StatisticsPage, ShowsEachFigureUnderItsRuleWithSignedMarginsAndADashForNone) {
    const QStringList cells = Cells(TStatistics::Table(TwoMuggins()));
    // Eleven rows of five cells: the label column, then one column per rule.
    ASSERT_EQ(cells.size(), 11 * 5);
    const auto row = [&](int r) { return cells.mid(r * 5, 5); };
    EXPECT_EQ(row(0), (QStringList{"", "Le double-six", "Le double-sixaux points", "Le cinqpartout",
                                   "Le Bergengame"}));
    EXPECT_EQ(row(1), (QStringList{"Parties jouées", "0", "0", "2", "0"}));
    EXPECT_EQ(row(2), (QStringList{"Gagnées", "0", "0", "1", "0"}));
    EXPECT_EQ(row(3), (QStringList{"Perdues", "0", "0", "1", "0"}));
    // The loss comes last, so the current run of wins is 0 while the best run stays 1.
    EXPECT_EQ(row(6), (QStringList{"Victoires d'affilée", "0", "0", "0", "0"}));
    EXPECT_EQ(row(7), (QStringList{"Meilleure série", "0", "0", "1", "0"}));
    // A rule with no matches shows a dash for its margins, not 0.
    EXPECT_EQ(row(8), (QStringList{"Meilleur écart final", "–", "–", "+12", "–"}));
    EXPECT_EQ(row(9), (QStringList{"Écart final moyen", "–", "–", "+2,5", "–"}));
    EXPECT_EQ(row(10), (QStringList{"Manches jouées", "0", "0", "17", "0"}));
}

TEST(StatisticsPage, ResetsOnlyWhenThePlayerConfirmsAndThenShowsTheClearedFigures) {
    TStatistics page(QStringLiteral("/nowhere/"));
    MatchStatistics stats = TwoMuggins();
    QSignalSpy resets(&page, &TStatistics::ResetConfirmed);
    // Resetting stats on the signal is what the later read into after checks for: the page must
    // then show the table of an empty MatchStatistics.
    QObject::connect(&page, &TStatistics::ResetConfirmed, [&] { stats.Reset(); });

    // Two presses of "Remettre à zéro": the first answered "Annuler", the second confirmed.
    QStringList answers{"Annuler", "Remettre à zéro"};
    QStringList asked;
    QString before, after;
    bool pressed = false;
    QTimer player;
    // Polled every 10 ms from inside the modal loops, it plays the player: it answers each open
    // question in turn, and presses the reset image while the page itself is active.
    player.callOnTimeout([&] {
        if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked << question->text();
            for (QAbstractButton* button : question->buttons()) {
                if (button->text() == answers.first()) {
                    answers.removeFirst();
                    button->click();
                    return;
                }
            }
        } else if (QApplication::activeModalWidget() == &page) {
            // Read on the first poll only, before any press.
            if (before.isEmpty()) {
                before = page.Label1->text();
            }
            // Both answers given: read the table again and accept, which ends ShowModal.
            if (answers.isEmpty()) {
                after = page.Label1->text();
                page.accept();
            } else if (!pressed) {
                // Pressed from outside this poll, which must go on while the question is open.
                pressed = true;
                // Until the emit returns, pressed keeps later polls from queuing a second press.
                QTimer::singleShot(0, &page, [&] {
                    emit page.KovaImage2->OnClick(page.KovaImage2);
                    pressed = false;
                });
            }
        }
    });
    player.start(10);
    page.ShowModal(stats);

    EXPECT_EQ(asked, (QStringList{"Remettre à zéro les statistiques des quatre règles ?",
                                  "Remettre à zéro les statistiques des quatre règles ?"}));
    // Only the confirmed press emits ResetConfirmed; the cancelled one leaves stats as they were.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(before, TStatistics::Table(TwoMuggins()));
    EXPECT_EQ(after, TStatistics::Table(MatchStatistics{}));
}
