/*
 * Keeps a tally for each rule and checks that a tally holds together. Record adds one MatchRecord
 * to its rule's RuleStatistics, keeping the relations that Consistent later tests. A tally read
 * back from disk can be checked against those same relations.
 */
#include "match_statistics.h"

#include <algorithm>

std::optional<double> RuleStatistics::AverageMargin() const {
    if (Finished() == 0) {
        return std::nullopt;
    }
    return static_cast<double>(MarginTotal) / Finished();
}

bool RuleStatistics::Consistent() const {
    for (int count : {Played, Won, Lost, Drawn, Abandoned, CurrentStreak, BestStreak, Rounds}) {
        if (count < 0) {
            return false;
        }
    }
    // Each count is at most Played, so the sum cannot overflow once Played is known to be it.
    if (Won > Played || Lost > Played || Drawn > Played || Abandoned > Played ||
        Won + Lost + Drawn + Abandoned != Played) {
        return false;
    }
    if (CurrentStreak > BestStreak || BestStreak > Won) {
        return false;
    }
    if (Finished() == 0) {
        return BestMargin == 0 && MarginTotal == 0;
    }
    // The best margin is at least their average.
    return static_cast<long long>(BestMargin) * Finished() >= MarginTotal;
}

void MatchStatistics::Record(const MatchRecord& match) {
    if (!IsRule(match.Rule)) {
        return;
    }
    RuleStatistics& rule = Of(match.Rule);
    // This is taken before counting, so the first match with a result sets BestMargin outright.
    // Otherwise the initial 0 would stand as the best even when every real margin is negative.
    const bool firstResult = rule.Finished() == 0;
    ++rule.Played;
    rule.Rounds += match.Rounds;
    switch (match.Outcome) {
    case MatchOutcome::Won:
        ++rule.Won;
        ++rule.CurrentStreak;
        rule.BestStreak = std::max(rule.BestStreak, rule.CurrentStreak);
        break;
    case MatchOutcome::Lost:
        ++rule.Lost;
        rule.CurrentStreak = 0;
        break;
    case MatchOutcome::Drawn:
        ++rule.Drawn;
        rule.CurrentStreak = 0;
        break;
    case MatchOutcome::Abandoned:
        ++rule.Abandoned;
        rule.CurrentStreak = 0;
        // Return early because an abandoned match's margin means nothing, so it changes neither
        // BestMargin nor MarginTotal.
        return;
    }
    rule.BestMargin = firstResult ? match.Margin : std::max(rule.BestMargin, match.Margin);
    rule.MarginTotal += match.Margin;
}
