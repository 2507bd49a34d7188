// Whole matches, played to their end by a player who tries everything: their messages, and
// what must hold on the table after every action of thousands of rounds under each rule.

#include "random_player.h"
#include "table_invariants.h"
#include "test_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>

namespace {

using testing::IsEmpty;

// How the match of each rule, played by the random player with its seed, ends: its last
// message, the scores it leaves and the rounds it took.
struct MatchEnd {
    const char* LastMessage;
    int PlayerScore, ComputerScore;
    int Rounds;
};

const MatchEnd Ends[] = {
    {"Bravo ! Vous avez gagné !", 11, 8, 1},
    {"J'ai gagné la partie car je suis le premier à avoir obtenu 50 points. Total pour vous : 7 "
     "points. Total pour moi : 51.",
     7, 51, 5},
    {"J'ai gagné la partie car je suis le premier à avoir obtenu 61 points. Total pour vous : 23 "
     "points. Total pour moi : 64.",
     23, 64, 21},
    {"Vous avez gagné la partie car vous êtes le premier à avoir obtenu 15 points. Total pour "
     "vous : 15 points. Total pour moi : 2.",
     15, 2, 3},
};

// Every message a match may show under the rule, as patterns.
std::vector<std::regex> MessageForms(int rule) {
    const std::string round = rule == RuleDoubleSix ? "" : " cette manche";
    const std::string blocked =
        rule == RuleDoubleSix ? "Partie bloquée\\.\\.\\. " : "Manche bloquée\\.\\.\\. ";
    std::vector<std::string> forms = {
        "Bravo ! Vous avez gagné" + round + " !",
        "Désolé\\.\\.\\. J'ai gagné" + round + " !",
        blocked + "(J'ai gagné|Vous avez gagné)" + round +
            " car il me reste \\d+ points, et vous, \\d+\\.",
        blocked + "Match nul car il nous reste tous les deux \\d+ points\\.",
        "Passons à la \\d+° manche\\.\\.\\.",
        "(J'ai|Vous avez) gagné la \\d+° manche avec \\d+ points \\(il me restait \\d+ points et "
        "vous, \\d+\\)\\. Total pour vous : \\d+ points\\. Total pour moi : \\d+\\.",
        ".* la partie car .* premier à avoir obtenu \\d+ points\\. Total pour vous : \\d+ "
        "points\\. "
        "Total pour moi : \\d+\\.",
        "Match nul ! Total pour vous : \\d+ points\\. Total pour moi : \\d+\\.",
    };
    if (rule == RuleMuggins || rule == RuleBergen) {
        forms[4] += " Pour l'instant, vous avez \\d+ points, et moi \\d+\\.";
    }
    if (rule == RuleBergen) {
        forms[0] += " Vous marquez 2 points supplémentaires\\.";
        forms[1] += " Je marque 2 points supplémentaires\\.";
        forms.push_back(
            "Manche bloquée\\.\\.\\. (J'ai gagné|Vous avez gagné) cette manche car .*\\.");
        forms.push_back("Manche bloquée\\.\\.\\. Match nul car .* points\\.");
        forms.push_back(
            "(Je possède|Vous possédez|Personne n'a de double, mais) .* 2 points et (je "
            "commence|vous commencez)\\.");
    }
    std::vector<std::regex> patterns;
    for (const std::string& form : forms) {
        patterns.emplace_back(form);
    }
    return patterns;
}

class WholeMatch : public testing::TestWithParam<int> {};

TEST_P(WholeMatch, PlaysToItsEndWithTheRulesMessages) {
    const int rule = GetParam();
    TestTable t;
    t.Table.SetRule(rule);
    RandomPlayer player(t.Table, 7 + static_cast<std::uint32_t>(rule));
    player.PlayOn(t.Host);
    t.Table.Button1Click();

    EXPECT_FALSE(t.Table.MatchRunning());
    EXPECT_FALSE(t.Table.Abandoned());
    EXPECT_EQ(t.Host.Stuck, 0);
    EXPECT_TRUE(t.Host.ButtonVisible(TableButton::PlayBtn));
    const std::vector<std::string> messages = t.Host.Messages();
    const std::vector<std::regex> forms = MessageForms(rule);
    for (const std::string& message : messages) {
        const bool known = std::any_of(forms.begin(), forms.end(), [&](const std::regex& form) {
            return std::regex_match(message, form);
        });
        EXPECT_TRUE(known) << message;
    }

    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), Ends[rule].LastMessage);
    EXPECT_EQ(t.Table.PlayerScore(), Ends[rule].PlayerScore);
    EXPECT_EQ(t.Table.ComputerScore(), Ends[rule].ComputerScore);
    EXPECT_EQ(t.Host.RoundsPlayed, Ends[rule].Rounds);
    if (rule == RuleDoubleSix) {
        // One round; the scores count the tiles each side laid.
        EXPECT_EQ(t.Table.PlayerScore() + t.Table.ComputerScore(), t.Table.CountIn(Chain));
        EXPECT_EQ(messages.size(), 1u);
        return;
    }
    EXPECT_TRUE(t.Table.MatchOver());
    // The rounds are announced in order, and the last one's announcement gives way to the result.
    int announced = 1;
    for (const std::string& message : messages) {
        if (message.starts_with("Passons à la ")) {
            EXPECT_TRUE(message.starts_with("Passons à la " + std::to_string(++announced) + "°"))
                << message;
        }
    }
    EXPECT_EQ(t.Table.RoundNumber(), announced + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, WholeMatch, testing::Values(0, 1, 2, 3));

TEST(Match, UnderARuleTheSettingsCouldNotNameIsASingleRoundOfTheFirstRule) {
    TestTable t;
    t.Table.SetRule(7);
    RandomPlayer player(t.Table, 5);
    player.PlayOn(t.Host);
    t.Table.Button1Click();
    EXPECT_EQ(t.Table.Rule(), RuleDoubleSix);
    EXPECT_EQ(t.Host.RoundsPlayed, 1);
    EXPECT_FALSE(t.Table.MatchRunning());
}

// A muggins or Bergen match may end, or be abandoned, with a score shown in red: the next match
// shows both scores in white from its start, under every rule.
class NextMatch : public testing::TestWithParam<int> {};

TEST_P(NextMatch, StartsWithBothScoresInWhite) {
    TestTable t;
    t.Table.SetRule(GetParam());
    t.Host.SetScoreColour(ScoreLabel::Label5, TextColour::Red);
    t.Host.SetScoreColour(ScoreLabel::Label6, TextColour::Red);
    std::vector<TextColour> coloursAtFirstPause;
    t.Host.OnMoment = [&](Moment) {
        if (coloursAtFirstPause.empty()) {
            coloursAtFirstPause = {t.Host.ScoreColour[0], t.Host.ScoreColour[1]};
        }
    };
    t.Host.Improvise = [&](Moment moment) -> std::optional<PlayerAction> {
        return moment == Moment::Wait ? std::optional(AbandonMatch()) : std::nullopt;
    };
    t.Table.Button1Click();
    EXPECT_THAT(coloursAtFirstPause, testing::ElementsAre(TextColour::White, TextColour::White));
}

INSTANTIATE_TEST_SUITE_P(EveryRule, NextMatch, testing::Values(0, 1, 2, 3));

TEST(AbandonedMatch, AnAbandonInTheThirdRoundEndsItWithNoSummaryNorResult) {
    TestTable t;
    t.Table.SetRule(RuleDoubleSixPoints);
    RandomPlayer player(t.Table, 3);
    std::size_t logAtAbandon = 0;
    t.Host.Improvise = [&](Moment moment) -> std::optional<PlayerAction> {
        if (moment == Moment::Wait && t.Table.RoundNumber() == 3 && t.Table.PlayerMayMove()) {
            return AbandonMatch();
        }
        return player.Next(moment);
    };
    t.Host.AfterAction = [&](const PlayerAction& action, Moment) {
        if (action.What == PlayerAction::Kind::Abandon) {
            logAtAbandon = t.Host.Log.size();
        }
    };
    t.Table.Button1Click();
    ASSERT_NE(logAtAbandon, 0u) << "the match ended before its third round";
    EXPECT_EQ(t.Host.Log.size(), logAtAbandon);
    EXPECT_FALSE(t.Table.MatchRunning());
    for (const std::string& message : t.Host.Messages()) {
        EXPECT_EQ(message.find("3° manche avec"), std::string::npos);
        EXPECT_EQ(message.find("la partie"), std::string::npos);
    }
}

TEST(AbandonedMatch, AnAbandonWhileTheRoundsResultIsShownEndsTheMatchThere) {
    TestTable t;
    t.Table.SetRule(RuleDoubleSixPoints);
    RandomPlayer player(t.Table, 11);
    player.PlayOn(t.Host);
    std::size_t logAtAbandon = 0;
    t.Host.AfterAction = [&](const PlayerAction& action, Moment) {
        if (action.What == PlayerAction::Kind::Abandon) {
            logAtAbandon = t.Host.Log.size();
        }
    };
    t.Host.Then(AbandonMatch().During(Moment::Dialog));
    t.Table.Button1Click();
    EXPECT_EQ(t.Host.Log.size(), logAtAbandon);
    EXPECT_EQ(t.Host.Messages().size(), 1u); // the round's result, and no summary after it
    EXPECT_EQ(t.Table.RoundNumber(), 1);
    EXPECT_EQ(t.Table.PlayerScore() + t.Table.ComputerScore(), 0);
}

// --- the soak ---------------------------------------------------------------------------------

struct SoakTotals {
    int Rounds = 0, Matches = 0, Abandons = 0, Checks = 0;
};

// Plays matches under the rule until the given number of rounds has been played, with a player
// who tries everything and now and then abandons, checking the table after every action and at
// every pause.
SoakTotals PlaySoak(int rule, int rounds, std::uint32_t seed) {
    SoakTotals totals;
    TestTable t;
    t.Table.SetRule(rule);
    RandomPlayer player(t.Table, seed, {.AbandonPerMoment = 0.0005, .StrayPerMoment = 0.1});
    player.PlayOn(t.Host);
    std::vector<std::string> faults;
    auto check = [&](const std::string& when) {
        ++totals.Checks;
        for (const std::string& fault : InvariantViolations(t.Table, t.Table.PlayerMayMove())) {
            faults.push_back(when + ": " + fault);
        }
    };
    // In the middle of a placement (its event processing) the laid tile is between two places.
    t.Host.OnMoment = [&](Moment moment) {
        if (moment != Moment::Events) {
            check("at a pause");
        }
    };
    std::size_t logAtAbandon = 0;
    t.Host.AfterAction = [&](const PlayerAction& action, Moment moment) {
        if (action.What == PlayerAction::Kind::Abandon) {
            logAtAbandon = t.Host.Log.size();
        }
        // A release that ended the wait leaves the tile where it was let go until the match
        // judges it: the pause that follows checks it.
        const bool judgedNext = moment == Moment::Wait && !t.Table.WaitingForClick();
        if (moment != Moment::Events && !judgedNext) {
            check(Describe(action));
        }
    };
    while (t.Host.RoundsPlayed < rounds && faults.empty()) {
        t.Host.Log.clear();
        logAtAbandon = 0;
        t.Table.Button1Click();
        ++totals.Matches;
        const std::vector<std::string>& log = t.Host.Log;
        EXPECT_EQ(t.Host.Stuck, 0);
        EXPECT_FALSE(t.Table.MatchRunning());
        if (t.Table.Abandoned()) {
            ++totals.Abandons;
            // Nothing at all after the abandon's own sound, buttons and shuffle.
            EXPECT_EQ(log.size(), logAtAbandon) << "after an abandon: " << log.back();
            EXPECT_EQ(t.Table.CountIn(Stock), 28);
        }
    }
    totals.Rounds = t.Host.RoundsPlayed;
    EXPECT_THAT(faults, IsEmpty());
    return totals;
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, ThousandsOfRoundsKeepEveryTileInOnePlaceAndTheChainWhole) {
    const SoakTotals totals =
        PlaySoak(GetParam(), 2000, 1000 + static_cast<std::uint32_t>(GetParam()));
    EXPECT_GE(totals.Rounds, 2000);
    EXPECT_GT(totals.Abandons, 0);
    RecordProperty("rounds", totals.Rounds);
    RecordProperty("matches", totals.Matches);
    RecordProperty("checks", totals.Checks);
    RecordProperty("abandons", totals.Abandons);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, Soak, testing::Values(0, 1, 2, 3));

} // namespace
