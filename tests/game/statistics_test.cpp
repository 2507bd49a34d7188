// The statistics of each rule: how a series of matches is counted, and what whole matches played
// by the scripted player, to their result or abandoned, leave in them.

#include "match_statistics.h"
#include "random_player.h"
#include "test_table.h"

#include <gtest/gtest.h>

namespace {

// Builds a record with only the rule, outcome, margin and rounds set. The scores keep whatever a
// default MatchRecord holds; these statistics checks do not read them, and the result-line test
// sets them itself.
MatchRecord Match(int rule, MatchOutcome outcome, int margin, int rounds) {
    MatchRecord record;
    record.Rule = rule;
    record.Outcome = outcome;
    record.Margin = margin;
    record.Rounds = rounds;
    return record;
}

TEST(Statistics, CountOutcomesStreaksMarginsAndRoundsPerRule) {
    MatchStatistics stats;
    using enum MatchOutcome;
    // The Muggins matches arrive in this order: win, win, loss, abandon, win, draw, win. The
    // streak figures depend on that order.
    for (const MatchRecord& match :
         {Match(RuleMuggins, Won, 12, 5), Match(RuleMuggins, Won, 3, 4),
          Match(RuleMuggins, Lost, -20, 6), Match(RuleMuggins, Abandoned, -9, 2),
          Match(RuleMuggins, Won, 5, 3), Match(RuleMuggins, Drawn, 0, 7),
          Match(RuleMuggins, Won, 1, 1), Match(RuleBergen, Lost, -7, 3), Match(9, Won, 4, 1)}) {
        stats.Record(match);
    }

    RuleStatistics muggins;
    muggins.Played = 7;
    muggins.Won = 4;
    muggins.Lost = 1;
    muggins.Drawn = 1;
    muggins.Abandoned = 1;
    // The final win alone gives a current streak of 1, so the draw just before it ended the run.
    // The best streak of 2 comes from the opening two wins.
    muggins.CurrentStreak = 1;
    muggins.BestStreak = 2;
    muggins.BestMargin = 12;
    muggins.MarginTotal = 1; // the abandoned match's standing counts for nothing
    // The 28 rounds are 5+4+6+2+3+7+1, so they include the abandoned match's two rounds. The
    // margin total is only 12+3-20+5+0+1.
    muggins.Rounds = 28;
    EXPECT_EQ(stats.Of(RuleMuggins), muggins);
    // The average divides the margin total by the six finished matches only, giving 1 / 6. The
    // abandoned match is left out of both the total and the count.
    EXPECT_DOUBLE_EQ(stats.Of(RuleMuggins).AverageMargin().value(), 1.0 / 6);
    EXPECT_TRUE(stats.Of(RuleMuggins).Consistent());

    // A rule whose only match was lost has a best margin below zero.
    EXPECT_EQ(stats.Of(RuleBergen).BestMargin, -7);
    EXPECT_EQ(stats.Of(RuleBergen).Played, 1);
    // Nothing reached the other rules, and a record naming no rule is dropped.
    EXPECT_EQ(stats.Of(RuleDoubleSix), RuleStatistics{});
    // A rule with no finished match gives an empty average rather than a number.
    EXPECT_FALSE(stats.Of(RuleDoubleSix).AverageMargin().has_value());

    stats.Reset();
    // Reset returns the whole object to a default-built one, every rule included.
    EXPECT_EQ(stats, MatchStatistics{});
}

TEST(Statistics, FiguresThatCannotHoldTogetherAreInconsistent) {
    // Starts from consistent figures and applies one change before asking Consistent(). In the
    // base figures, 3 played equals 2 won plus 1 lost, both streaks lie within the wins, and the
    // total of 4 lies within 3 finished matches × a best margin of 10.
    const auto consistent = [](auto change) {
        RuleStatistics s;
        s.Played = 3;
        s.Won = 2;
        s.Lost = 1;
        s.CurrentStreak = 1;
        s.BestStreak = 2;
        s.BestMargin = 10;
        s.MarginTotal = 4;
        s.Rounds = 9;
        change(s);
        return s.Consistent();
    };
    EXPECT_TRUE(consistent([](RuleStatistics&) {}));
    // Four played no longer equals the sum of the outcomes.
    EXPECT_FALSE(consistent([](RuleStatistics& s) { s.Played = 4; }));
    EXPECT_FALSE(consistent([](RuleStatistics& s) { s.Rounds = -1; }));
    // A current streak of 3 exceeds both the best streak of 2 and the 2 wins.
    EXPECT_FALSE(consistent([](RuleStatistics& s) { s.CurrentStreak = 3; }));
    // A best streak of 3 would need three wins, but only 2 are recorded.
    EXPECT_FALSE(consistent([](RuleStatistics& s) { s.BestStreak = 3; }));
    // A total of 31 exceeds the best margin of 10 times the 3 finished matches, which is 30.
    EXPECT_FALSE(consistent([](RuleStatistics& s) { s.MarginTotal = 31; }));
    EXPECT_FALSE(consistent([](RuleStatistics& s) {
        s.Won = s.Lost = s.CurrentStreak = s.BestStreak = 0;
        s.Abandoned = 3;
    })) << "margins without a finished match";
}

// Feeds the statistics from the game, as the window does.
struct StatisticsKeeper : MatchObserver {
    MatchStatistics Stats;
    // Keeps every record in arrival order, so each match can be checked as well as the totals.
    std::vector<MatchRecord> Records;
    void MatchFinished(const MatchRecord& record) override {
        Records.push_back(record);
        Stats.Record(record);
    }
};

// Each rule's match played to its end by the random player with the seed that the whole-match
// test also plays: won under rules 0 and 3, lost under rules 1 and 2.
struct PlayedMatch {
    int Rule;
    MatchOutcome Outcome;
    int Margin;
    int Rounds;
    const char* ResultLine;
};

class PlayedMatches : public testing::TestWithParam<PlayedMatch> {};

TEST_P(PlayedMatches, AreCountedExactlyAndThenAbandonedOnes) {
    const PlayedMatch& c = GetParam();
    TestTable t;
    StatisticsKeeper keeper;
    t.Table.SetMatchObserver(&keeper);
    t.Table.SetRule(c.Rule);
    // The seed is 7 plus the rule number. The expected results listed in EveryRule hold only for
    // these seeds.
    RandomPlayer player(t.Table, 7 + static_cast<std::uint32_t>(c.Rule));
    player.PlayOn(t.Host);
    // The record exists right after the click, so the click runs the whole match through the
    // scripted host before returning.
    t.Table.Button1Click();

    ASSERT_EQ(keeper.Records.size(), 1u);
    const MatchRecord& played = keeper.Records[0];
    EXPECT_EQ(played.Outcome, c.Outcome);
    EXPECT_EQ(played.Margin, c.Margin);
    EXPECT_EQ(played.Rounds, c.Rounds);
    // The record's rounds must agree with the host's own count.
    EXPECT_EQ(played.Rounds, t.Host.RoundsPlayed);
    EXPECT_EQ(played.PlayerScore, t.Table.PlayerScore());
    EXPECT_EQ(played.ComputerScore, t.Table.ComputerScore());
    EXPECT_EQ(played.ResultLine(), c.ResultLine);

    // A second match, abandoned at the player's first move of its second round (of its only
    // round under rule 0); the rounds settled before count.
    const int abandonIn = c.Rule == RuleDoubleSix ? 1 : 2;
    int roundsSeen = 0;
    // The lambda reads roundsSeen by reference, so it compares against the value set just below,
    // after the first match.
    t.Host.Improvise = [&](Moment moment) -> std::optional<PlayerAction> {
        if (moment == Moment::Wait && t.Table.PlayerMayMove() &&
            t.Host.RoundsPlayed - roundsSeen == abandonIn) {
            return AbandonMatch();
        }
        return player.Next(moment);
    };
    roundsSeen = t.Host.RoundsPlayed;
    t.Table.Button1Click();
    ASSERT_EQ(keeper.Records.size(), 2u);
    EXPECT_EQ(keeper.Records[1].Outcome, MatchOutcome::Abandoned);
    // Gives 1 settled round with the two-round count, and 0 under RuleDoubleSix.
    EXPECT_EQ(keeper.Records[1].Rounds, abandonIn - 1);
    EXPECT_EQ(keeper.Records[1].ResultLine(), "");

    const RuleStatistics& s = keeper.Stats.Of(c.Rule);
    const bool won = c.Outcome == MatchOutcome::Won;
    EXPECT_EQ(s.Played, 2);
    EXPECT_EQ(s.Won, won ? 1 : 0);
    EXPECT_EQ(s.Lost, won ? 0 : 1);
    EXPECT_EQ(s.Drawn, 0);
    EXPECT_EQ(s.Abandoned, 1);
    // After the abandon the current streak is 0, even when the first match was won; the best
    // streak still keeps that single win.
    EXPECT_EQ(s.CurrentStreak, 0);
    EXPECT_EQ(s.BestStreak, won ? 1 : 0);
    EXPECT_EQ(s.BestMargin, c.Margin);
    // The best margin and the margin total both equal the finished match's margin, since the
    // abandoned match adds nothing. The rounds, however, do include its settled ones.
    EXPECT_EQ(s.MarginTotal, c.Margin);
    EXPECT_EQ(s.Rounds, c.Rounds + abandonIn - 1);
    EXPECT_TRUE(s.Consistent());
    // Every other rule stays default-built, so each record reaches only its own rule.
    for (int other = 0; other < RuleCount; ++other) {
        if (other != c.Rule) {
            EXPECT_EQ(keeper.Stats.Of(other), RuleStatistics{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRule, PlayedMatches,
                         testing::Values(PlayedMatch{RuleDoubleSix, MatchOutcome::Won, 14, 1,
                                                     "Résultat final : vous avez gagné."},
                                         PlayedMatch{RuleDoubleSixPoints, MatchOutcome::Lost, -44,
                                                     5, "Résultat final : j'ai gagné, 51 à 7."},
                                         PlayedMatch{RuleMuggins, MatchOutcome::Lost, -41, 21,
                                                     "Résultat final : j'ai gagné, 64 à 23."},
                                         PlayedMatch{RuleBergen, MatchOutcome::Won, 13, 3,
                                                     "Résultat final : vous avez gagné, 15 à 2."}),
                         [](const testing::TestParamInfo<PlayedMatch>& info) {
                             // Names the instances Rule0 to Rule3 after each parameter's rule
                             // number.
                             return "Rule" + std::to_string(info.param.Rule);
                         });

TEST(ResultLine, NamesADrawWithItsScores) {
    MatchRecord drawn = Match(RuleBergen, MatchOutcome::Drawn, 0, 4);
    drawn.PlayerScore = drawn.ComputerScore = 16;
    EXPECT_EQ(drawn.ResultLine(), "Résultat final : match nul, 16 à 16.");
    drawn.Rule = RuleDoubleSix;
    // Under RuleDoubleSix the line carries no scores, as the won RuleDoubleSix case above also
    // shows.
    EXPECT_EQ(drawn.ResultLine(), "Résultat final : match nul.");
}

} // namespace
