// The soak's share of the test suite: a fixed range of seeds, so that every run plays the same
// matches; scripts/soak.sh plays new seeds for as long as it is given.
#include "program_texts.h"
#include "soak_session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// With four shares this covers seeds 1..750, 100001..100750, 200001..200750 and 300001..300750.
constexpr std::uint32_t SessionsPerShare = 750;

struct Share {
    const char* Name;
    std::uint32_t FirstSeed;
};

// Names a parameter by its first seed in failure messages.
void PrintTo(const Share& share, std::ostream* out) {
    *out << "seeds from " << share.FirstSeed;
}

class SoakShare : public testing::TestWithParam<Share> {};

TEST_P(SoakShare, RandomPlayKeepsTheTableWholeShowsOnlyTheProgramsTextsAndEndsEveryMatch) {
    long long rounds = 0, abandons = 0;
    int failed = 0;
    for (std::uint32_t i = 0; i < SessionsPerShare; ++i) {
        const SoakOutcome outcome = PlaySoakSession(GetParam().FirstSeed + i);
        rounds += outcome.Rounds;
        abandons += outcome.Abandons;
        // failed counts every faulty session, but only the first three are reported with their
        // first fault and a replay command.
        if (!outcome.Faults.empty() && ++failed <= 3) {
            ADD_FAILURE() << outcome.Faults.front() << "\n  (" << outcome.Faults.size()
                          << " faults) replay: " << ReplayCommand(outcome.Seed);
        }
    }
    // The total catches failures beyond the three reported.
    EXPECT_EQ(failed, 0);
    // Every rule comes round, abandons included.
    EXPECT_GT(rounds, 4 * static_cast<long long>(SessionsPerShare));
    // Part of the coverage check: at least one of the 750 sessions must have ended in an abandon.
    EXPECT_GT(abandons, 0);
    // Stores the round total in the test's recorded properties.
    RecordProperty("rounds", static_cast<int>(rounds));
}

// Each share's Name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakShare,
                         testing::Values(Share{"From1", 1}, Share{"From100001", 100001},
                                         Share{"From200001", 200001}, Share{"From300001", 300001}),
                         [](const testing::TestParamInfo<Share>& info) {
                             return std::string(info.param.Name);
                         });

// The same seed played twice must give the same log line by line; the size check makes sure
// recording produced real content.
TEST(SoakSession, ReplaysTheSameMatchesFromTheSameSeed) {
    for (std::uint32_t seed : {7u, 1234567u}) {
        const SoakOutcome first = PlaySoakSession(seed, true);
        const SoakOutcome again = PlaySoakSession(seed, true);
        EXPECT_GT(first.Log.size(), 100u);
        EXPECT_EQ(first.Log, again.Log) << "seed " << seed;
    }
}

// The soak is only as good as its list of texts: it takes what the program says and refuses
// what differs by a blank, a letter, a sign or a rule.
struct TextCase {
    const char* Name;
    int Rule;
    const char* Text;
    bool Known;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.Text;
}

class MessageList : public testing::TestWithParam<TextCase> {};

// A text is known when MessageNumbers, given the rule, returns a value.
TEST_P(MessageList, KnowsTheProgramsMessagesAndNothingElse) {
    const TextCase& c = GetParam();
    EXPECT_EQ(ProgramTexts::MessageNumbers(c.Rule, c.Text).has_value(), c.Known) << c.Text;
}

// Each accepted text is paired with one that differs by a double blank, a word, a sign, a digit
// out of range or a rule.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageList,
    testing::Values(
        TextCase{"BlockedRoundWithOneBlankBeforeCar", 1,
                 "Manche bloquée... J'ai gagné cette manche car il me reste 5 points, et "
                 "vous, 12.",
                 true},
        TextCase{"BlockedRoundWithTwoBlanks", 1,
                 "Manche bloquée... J'ai gagné cette manche  car il me reste 5 points, et vous, "
                 "12.",
                 false},
        TextCase{"BlockedSingleRoundIsAPartie", 0,
                 "Partie bloquée... J'ai gagné car il me reste 5 points, et vous, 12.", true},
        TextCase{"BlockedSingleRoundCalledManche", 0,
                 "Manche bloquée... J'ai gagné car il me reste 5 points, et vous, 12.", false},
        TextCase{"RoundSummaryWithANegativeNumber", 1,
                 "J'ai gagné la 2° manche avec -3 points (il me restait 4 points et vous, 1). "
                 "Total pour vous : 0 points. Total pour moi : 0.",
                 false},
        TextCase{"BergenLightestTile", 3,
                 "Personne n'a de double, mais je possède le domino le plus faible (2-1). Je "
                 "marque 2 points et je commence.",
                 true},
        TextCase{"BergenTileWithSevenPips", 3,
                 "Personne n'a de double, mais je possède le domino le plus faible (2-7). Je "
                 "marque 2 points et je commence.",
                 false},
        TextCase{"RoundWonUnderMuggins", 2, "Bravo ! Vous avez gagné cette manche !", false},
        TextCase{"DrawnMatchUnderRuleZero", 0,
                 "Match nul ! Total pour vous : 16 points. Total pour moi : 16.", false},
        TextCase{"DrawnBergenMatch", 3,
                 "Match nul ! Total pour vous : 16 points. Total pour moi : 16.", true}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.Name); });

} // namespace
