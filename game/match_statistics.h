#pragma once

#include "domino.h"
#include "match_record.h"

#include <array>
#include <optional>

// The player's record under one rule. Played = Won + Lost + Drawn + Abandoned; the margins are
// those of the matches that reached their result (won, lost or drawn), as MatchRecord::Margin.
struct RuleStatistics {
    int Played = 0;
    int Won = 0;
    int Lost = 0;
    int Drawn = 0;
    int Abandoned = 0;
    int CurrentStreak = 0; // matches won in a row, up to the last one
    int BestStreak = 0;
    int BestMargin = 0;  // the greatest margin; meaningful once Finished() > 0
    int MarginTotal = 0; // the sum of the margins, for their average
    int Rounds = 0;      // rounds played to their settlement, abandoned matches' included

    int Finished() const { return Won + Lost + Drawn; }
    // The average margin, none before a match has reached its result.
    std::optional<double> AverageMargin() const;
    // The figures hold together (no negative count, the outcomes add up to the matches played,
    // no streak longer than the matches won): a record read back from disk must.
    bool Consistent() const;

    bool operator==(const RuleStatistics&) const = default;
};

// The statistics of every rule, fed one match at a time. Plain counting: keeping it on disk is
// the window's business.
class MatchStatistics {
public:
    // Counts the match under its rule; a record naming no rule is ignored.
    void Record(const MatchRecord& match);
    void Reset() { rules_ = {}; }

    const RuleStatistics& Of(int rule) const { return rules_[static_cast<std::size_t>(rule)]; }
    RuleStatistics& Of(int rule) { return rules_[static_cast<std::size_t>(rule)]; }

    bool operator==(const MatchStatistics&) const = default;

private:
    std::array<RuleStatistics, RuleCount> rules_{};
};
