// The end of a round and of the match: every settlement message under each rule, the block
// test, the rule-1 award, the match targets and the final message.

#include "test_table.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int Unchanged = 42; // RoundOutcome before settling, to see whether it is written

// A position where the round is blocked: every tile showing endValue lies on the chain, whose
// two ends both show it; the hands hold the given tiles (none showing endValue).
void SetBlocked(Game& game, int endValue, const std::vector<int>& computer,
                const std::vector<int>& player) {
    // Hands are set before the endValue tiles are moved, so any hand tile showing endValue would
    // be taken to the chain.
    SetHands(game, computer, player);
    OpenChain(game, TileOf(endValue, endValue));
    // Each of the seven tiles with endValue, the opening double included, ends on the chain face
    // up, so no hand or stock holds one.
    for (TDomino& tile : game.Tiles) {
        if (tile.ValueA == endValue || tile.ValueB == endValue) {
            tile.Location = Chain;
            tile.FaceUp = true;
        }
    }
}

// Sounds, Remarks and Messages are expected exactly and in order; Remarks are matched against full
// say entries, pause suffix included; the gains are the scores expected after settling.
struct SettlementCase {
    const char* Name;
    int Rule;
    int EndValue; // the round is blocked on this value; -1: a hand is empty
    std::vector<int> Computer, Player;
    std::vector<std::string> Sounds;
    std::vector<std::string> Remarks;
    std::vector<std::string> Messages;
    int ComputerGain, PlayerGain;
    int RoundOutcome;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const SettlementCase& c, std::ostream* os) {
    *os << c.Name;
}

class Settlement : public testing::TestWithParam<SettlementCase> {};

TEST_P(Settlement, TellsTheResultAndScoresTheBonus) {
    const SettlementCase& c = GetParam();
    TestTable t;
    t.Table.SetRule(c.Rule);
    // With EndValue -1, one hand is left empty and the chain is opened with 6-6, so the round ends
    // without a block.
    if (c.EndValue >= 0) {
        SetBlocked(t.Table, c.EndValue, c.Computer, c.Player);
    } else {
        SetHands(t.Table, c.Computer, c.Player);
        OpenChain(t.Table, TileOf(6, 6));
    }
    // Stores Unchanged as the outcome of the current round, so cases that settle nothing can show
    // it survived.
    TableSetup::LastRound(t.Table, t.Table.RoundNumber(), Unchanged);
    // Clearing the log leaves only what EndOfRound produces to compare.
    t.Host.Log.clear();
    // Whatever is said or shown first, the computer's tiles left already lie face up.
    std::optional<bool> computerShownAtFirstPause;
    // Runs at every handover, but only the first one fills the optional.
    t.Host.OnMoment = [&](Moment) {
        if (!computerShownAtFirstPause) {
            computerShownAtFirstPause = std::all_of(c.Computer.begin(), c.Computer.end(),
                                                    [&](int k) { return t.Table.Tile(k).FaceUp; });
        }
    };

    EXPECT_TRUE(t.Table.EndOfRound());
    EXPECT_THAT(t.Host.Sounds(), ElementsAreArray(c.Sounds));
    // Entries("say") keeps each pause suffix, such as "[2000]", unlike Remarks.
    EXPECT_THAT(t.Host.Entries("say"), ElementsAreArray(c.Remarks));
    EXPECT_THAT(t.Host.Messages(), ElementsAreArray(c.Messages));
    EXPECT_EQ(t.Table.ComputerScore(), c.ComputerGain);
    EXPECT_EQ(t.Table.PlayerScore(), c.PlayerGain);
    EXPECT_EQ(t.Table.RoundOutcome(), c.RoundOutcome);
    // The buttons are back for the next round, and the commentary line is cleared.
    EXPECT_EQ(t.Host.Log.back(), "comment colour: Black");
    EXPECT_TRUE(t.Host.ButtonVisible(TableButton::PlayBtn));
    EXPECT_EQ(t.Host.Comment, "");
    // Passes if no handover happened at all (the optional is left empty) or if the tiles were face
    // up at the first one.
    EXPECT_NE(computerShownAtFirstPause, false);
    for (int k : c.Computer) {
        EXPECT_TRUE(t.Table.Tile(k).FaceUp) << "the computer's hand is shown";
        EXPECT_EQ(t.Table.Tile(k).Location, ComputerHand) << "where it lay";
    }
}

// Short names make the RoundOutcome column of the table readable.
const int C = ComputerHand, P = PlayerHand;

// Pips decide the blocked cases. In BlockedRule0, the computer's 4-1 is 5 against 5-4 plus 2-1,
// which is 12, so the computer wins. In BlockedRule1EqualPips, 9 against 5+3+1+0=9 is a draw with
// outcome 1. Bergen compares doubles first: 2-2 against 6-6 and 0-0 favours the computer. On equal
// doubles it compares the other tiles, 1 against 3. Bergen wins add 2. Muggins only remarks an
// empty hand, leaving the outcome Unchanged; when blocked, it sets C for 5 against 9 but sends no
// message.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, Settlement,
    testing::Values(
        SettlementCase{"PlayerEmptiesHisHandRule0",
                       RuleDoubleSix,
                       -1,
                       {TileOf(4, 1)},
                       {},
                       {"winj"},
                       {},
                       {"Bravo ! Vous avez gagné !"},
                       0,
                       0,
                       P},
        SettlementCase{"PlayerEmptiesHisHandRule1",
                       RuleDoubleSixPoints,
                       -1,
                       {TileOf(4, 1)},
                       {},
                       {"winj"},
                       {},
                       {"Bravo ! Vous avez gagné cette manche !"},
                       0,
                       0,
                       P},
        SettlementCase{
            "PlayerEmptiesHisHandRule3",
            RuleBergen,
            -1,
            {TileOf(4, 1)},
            {},
            {"winj"},
            {},
            {"Bravo ! Vous avez gagné cette manche ! Vous marquez 2 points supplémentaires."},
            0,
            2,
            P},
        SettlementCase{"ComputerEmptiesItsHandRule0",
                       RuleDoubleSix,
                       -1,
                       {},
                       {TileOf(4, 1)},
                       {"wino"},
                       {},
                       {"Désolé... J'ai gagné !"},
                       0,
                       0,
                       C},
        SettlementCase{"ComputerEmptiesItsHandRule3",
                       RuleBergen,
                       -1,
                       {},
                       {TileOf(4, 1)},
                       {"wino"},
                       {},
                       {"Désolé... J'ai gagné cette manche ! Je marque 2 points supplémentaires."},
                       2,
                       0,
                       C},
        SettlementCase{"PlayerEmptiesHisHandUnderRule2IsOnlyRemarked",
                       RuleMuggins,
                       -1,
                       {TileOf(4, 1)},
                       {},
                       {},
                       {"Vous avez posé tous vos dominos. [2000]"},
                       {},
                       0,
                       0,
                       Unchanged},
        SettlementCase{"ComputerEmptiesItsHandUnderRule2IsOnlyRemarked",
                       RuleMuggins,
                       -1,
                       {},
                       {TileOf(4, 1)},
                       {},
                       {"Dovid a posé tous ses dominos. [2000]"},
                       {},
                       0,
                       0,
                       Unchanged},
        SettlementCase{"BlockedRule0ComputerHasFewerPips",
                       RuleDoubleSix,
                       6,
                       {TileOf(4, 1)},
                       {TileOf(5, 4), TileOf(2, 1)},
                       {"bloq"},
                       {"Partie bloquée ! [2000]"},
                       {"Partie bloquée... J'ai gagné car il me reste 5 points, et vous, 12."},
                       0,
                       0,
                       C},
        SettlementCase{"BlockedRule1PlayerHasFewerPips",
                       RuleDoubleSixPoints,
                       6,
                       {TileOf(5, 5), TileOf(3, 1)},
                       {TileOf(5, 4)},
                       {"bloq"},
                       {"Manche bloquée ! [2000]"},
                       {"Manche bloquée... Vous avez gagné cette manche car il me reste 14 points, "
                        "et vous, 9."},
                       0,
                       0,
                       P},
        SettlementCase{"BlockedRule1EqualPipsIsADraw",
                       RuleDoubleSixPoints,
                       6,
                       {TileOf(5, 4)},
                       {TileOf(5, 3), TileOf(1, 0)},
                       {"bloq"},
                       {"Manche bloquée ! [2000]"},
                       {"Manche bloquée... Match nul car il nous reste tous les deux 9 points."},
                       0,
                       0,
                       1},
        SettlementCase{"BlockedRule2IsOnlyAnnounced",
                       RuleMuggins,
                       6,
                       {TileOf(4, 1)},
                       {TileOf(5, 4)},
                       {"bloq"},
                       {"Manche bloquée ! [2000]"},
                       {},
                       0,
                       0,
                       C},
        SettlementCase{
            "BergenFewerDoublesWinsForTheComputer",
            RuleBergen,
            5,
            {TileOf(2, 2), TileOf(4, 1)},
            {TileOf(6, 6), TileOf(0, 0)},
            {"bloq"},
            {"Manche bloquée ! [2000]"},
            {"Manche bloquée... J'ai gagné cette manche car il vous reste plus de doubles "
             "qu'à moi. Je marque 2 points supplémentaires."},
            2,
            0,
            Unchanged},
        SettlementCase{"BergenFewerDoublesWinsForThePlayer",
                       RuleBergen,
                       5,
                       {TileOf(2, 2), TileOf(3, 3)},
                       {TileOf(6, 6), TileOf(4, 1)},
                       {"bloq"},
                       {"Manche bloquée ! [2000]"},
                       {"Manche bloquée... Vous avez gagné cette manche car il me reste plus de "
                        "doubles qu'à vous. Vous marquez 2 points supplémentaires."},
                       0,
                       2,
                       Unchanged},
        SettlementCase{"BergenEqualDoublesFewerOtherPipsForTheComputer",
                       RuleBergen,
                       5,
                       {TileOf(2, 2), TileOf(1, 0)},
                       {TileOf(6, 6), TileOf(3, 0)},
                       {"bloq"},
                       {"Manche bloquée ! [2000]"},
                       {"Manche bloquée... J'ai gagné cette manche car il nous reste autant de "
                        "doubles, mais le total de mes autres dominos (1) est inférieur au vôtre "
                        "(3). Je marque 2 points supplémentaires."},
                       2,
                       0,
                       Unchanged},
        SettlementCase{
            "BergenEqualDoublesFewerOtherPipsForThePlayer",
            RuleBergen,
            5,
            {TileOf(2, 2), TileOf(4, 1)},
            {TileOf(6, 6), TileOf(3, 0)},
            {"bloq"},
            {"Manche bloquée ! [2000]"},
            {"Manche bloquée... Vous avez gagné cette manche car il nous reste autant de "
             "doubles, mais le total de mes autres dominos (5) est supérieur au vôtre "
             "(3). Vous marquez 2 points supplémentaires."},
            0,
            2,
            Unchanged},
        SettlementCase{
            "BergenEqualDoublesEqualOtherPips",
            RuleBergen,
            5,
            {TileOf(2, 2), TileOf(3, 1)},
            {TileOf(6, 6), TileOf(4, 0)},
            {"bloq"},
            {"Manche bloquée ! [2000]"},
            {"Manche bloquée... Match nul car il nous reste autant de doubles et il nous "
             "reste tous deux 4 points."},
            0,
            0,
            Unchanged},
        SettlementCase{
            "BergenOnlyTheComputerHoldsADouble",
            RuleBergen,
            5,
            {TileOf(1, 1)},
            {TileOf(4, 3)},
            {"bloq"},
            {"Manche bloquée ! [2000]"},
            {"Manche bloquée... Vous avez gagné cette manche car j'ai encore un double, et "
             "pas vous. Vous marquez 2 points supplémentaires."},
            0,
            2,
            Unchanged},
        SettlementCase{
            "BergenOnlyThePlayerHoldsADouble",
            RuleBergen,
            5,
            {TileOf(4, 3)},
            {TileOf(1, 1)},
            {"bloq"},
            {"Manche bloquée ! [2000]"},
            {"Manche bloquée... J'ai gagné cette manche car vous avez encore un double, et "
             "pas moi. Je marque 2 points supplémentaires."},
            2,
            0,
            Unchanged},
        SettlementCase{
            "BergenNoDoubleFewerPipsForTheComputer",
            RuleBergen,
            5,
            {TileOf(2, 1)},
            {TileOf(4, 3)},
            {"bloq"},
            {"Manche bloquée ! [2000]"},
            {"Manche bloquée... J'ai gagné cette manche car aucun de nous n'a de double, "
             "mais le total de mes dominos (3) est inférieur au vôtre (7). Je marque 2 "
             "points supplémentaires."},
            2,
            0,
            Unchanged},
        SettlementCase{
            "BergenNoDoubleFewerPipsForThePlayer",
            RuleBergen,
            5,
            {TileOf(6, 4), TileOf(3, 1)},
            {TileOf(4, 3)},
            {"bloq"},
            {"Manche bloquée ! [2000]"},
            {"Manche bloquée... Vous avez gagné cette manche car aucun de nous n'a de "
             "double, mais le total de mes dominos (14) est supérieur au vôtre (7). Vous "
             "marquez 2 points supplémentaires."},
            0,
            2,
            Unchanged},
        SettlementCase{"BergenNoDoubleEqualPips",
                       RuleBergen,
                       5,
                       {TileOf(6, 4), TileOf(1, 0)},
                       {TileOf(6, 3), TileOf(2, 0)},
                       {"bloq"},
                       {"Manche bloquée ! [2000]"},
                       {"Manche bloquée... Match nul car aucun de nous n'a de double et il nous "
                        "reste tous deux 11 points."},
                       0,
                       0,
                       Unchanged}),
    [](const auto& info) { return std::string(info.param.Name); });

// Computer holds tiles 1 to 7 and the player 8 to 14; the chain holds every 6 except 6-5.
TEST(BlockTest, WithBothHandsFullOnlyTheHandsCount) {
    // Tiles 1..14 hold no 6; the tiles with a 6 are on the chain except 6-5, left in the stock.
    TestTable t;
    std::vector<int> computer, player;
    for (int k = 1; k <= 7; ++k) {
        computer.push_back(k);
        player.push_back(k + 7);
    }
    SetBlocked(t.Table, 6, computer, player);
    // 6-5 goes back to the stock face down, so one 6 is still unplayed.
    t.Table.Tile(TileOf(6, 5)).Location = Stock;
    t.Table.Tile(TileOf(6, 5)).FaceUp = false;
    // With seven tiles in each hand, the stock's 6-5 does not count, and the round is blocked.
    EXPECT_TRUE(t.Table.EndOfRound());

    // With six tiles in the player's hand he may still draw the 6-5: play goes on.
    TestTable u;
    // Dropping tile 14 leaves the player six tiles, which lets the stock's 6-5 matter.
    player.pop_back();
    SetBlocked(u.Table, 6, computer, player);
    u.Table.Tile(TileOf(6, 5)).Location = Stock;
    u.Host.Log.clear();
    EXPECT_FALSE(u.Table.EndOfRound());
    // An unfinished round produces no sound, remark or message.
    EXPECT_THAT(u.Host.Log, IsEmpty());
}

TEST(BlockTest, IsSkippedWhileTheChainIsEmpty) {
    // Last round ended with both ends on 6; nobody holds a 6 now, and nothing is laid yet.
    TestTable t;
    std::vector<int> computer, player;
    for (int k = 1; k <= 7; ++k) {
        computer.push_back(k);
        player.push_back(k + 7);
    }
    SetHands(t.Table, computer, player);
    // Both ends read 6, but SetHands opened no chain, so the chain is empty and the block test
    // does not run.
    t.Table.LeftValue = 6;
    t.Table.RightValue = 6;
    t.Host.Log.clear();
    EXPECT_FALSE(t.Table.EndOfRound());
    EXPECT_THAT(t.Host.Log, IsEmpty());
}

TEST(RoundAward, GivesTheWinnerTheLosersPipsMinusHisOwn) {
    TestTable t;
    t.Table.SetRule(RuleDoubleSixPoints);
    // Sets the round number to 1 while keeping the current outcome; the winner is set only after
    // the hands are dealt.
    TableSetup::LastRound(t.Table, 1, t.Table.RoundOutcome());
    // The computer's 6-5, 6-4 and 1-1 total 11 + 10 + 2 = 23, against the player's empty hand, 0.
    SetHands(t.Table, {TileOf(6, 5), TileOf(6, 4), TileOf(1, 1)}, {});
    TableSetup::LastRound(t.Table, t.Table.RoundNumber(), PlayerHand);
    t.Table.AwardRoundPoints();
    EXPECT_THAT(t.Host.Messages(),
                ElementsAre("Vous avez gagné la 1° manche avec 23 points (il me restait 23 points "
                            "et vous, 0). Total pour vous : 23 points. Total pour moi : 0."));
    // The award is 23 - 0 = 23, shown on the player's label.
    EXPECT_EQ(t.Host.ScoreText[1], "23");

    TestTable u;
    u.Table.SetRule(RuleDoubleSixPoints);
    TableSetup::LastRound(u.Table, 2, u.Table.RoundOutcome());
    // The player starts with 4 points, and the computer's score is kept.
    TableSetup::Scores(u.Table, 4, u.Table.ComputerScore());
    // The computer has 4-1, which is 5; the player has 5-4 plus 2-1, which is 12. The computer
    // wins 12 - 5 = 7, and its total goes from 0 to 7.
    SetHands(u.Table, {TileOf(4, 1)}, {TileOf(5, 4), TileOf(2, 1)});
    TableSetup::LastRound(u.Table, u.Table.RoundNumber(), ComputerHand);
    u.Table.AwardRoundPoints();
    EXPECT_THAT(
        u.Host.Messages(),
        ElementsAre("J'ai gagné la 2° manche avec 7 points (il me restait 5 points et vous, "
                    "12). Total pour vous : 4 points. Total pour moi : 7."));
    EXPECT_EQ(u.Host.ScoreText[0], "7");
}

TEST(RoundAward, GivesNothingForADrawnRound) {
    TestTable t;
    t.Table.SetRule(RuleDoubleSixPoints);
    SetHands(t.Table, {TileOf(5, 4)}, {TileOf(5, 3), TileOf(1, 0)});
    // NoRoundWinner marks a draw, which must leave no trace in the log.
    TableSetup::LastRound(t.Table, t.Table.RoundNumber(), Game::NoRoundWinner);
    t.Host.Log.clear();
    t.Table.AwardRoundPoints();
    EXPECT_THAT(t.Host.Log, IsEmpty());
}

struct TargetCase {
    int Rule, Player, Computer;
    bool Over;
};

TEST(MatchOver, WhenAScoreReachesTheRulesTarget) {
    // The cases bound the targets at 50 under RuleDoubleSixPoints, 61 under RuleMuggins and 15
    // under RuleBergen, for either player.
    for (const TargetCase c :
         {TargetCase{RuleDoubleSixPoints, 49, 0, false},
          TargetCase{RuleDoubleSixPoints, 50, 0, true},
          TargetCase{RuleDoubleSixPoints, 0, 50, true}, TargetCase{RuleMuggins, 60, 60, false},
          TargetCase{RuleMuggins, 0, 61, true}, TargetCase{RuleBergen, 14, 14, false},
          TargetCase{RuleBergen, 15, 3, true}}) {
        TestTable t;
        t.Table.SetRule(c.Rule);
        TableSetup::Scores(t.Table, c.Player, c.Computer);
        EXPECT_EQ(t.Table.MatchOver(), c.Over)
            << "rule " << c.Rule << ", " << c.Player << " to " << c.Computer;
        // After an abandon, the match is over whatever the scores are.
        TableSetup::Abandon(t.Table);
        EXPECT_TRUE(t.Table.MatchOver());
    }
}

struct ResultCase {
    int Rule, Player, Computer;
    const char* Sound;
    const char* Message;
};

TEST(MatchResult, GoesToTheHigherScoreWhoeverReachedTheTarget) {
    // The higher score wins, even when both passed the target; equal scores, as in the Bergen 16
    // to 16 case, give a draw with the "bloq" sound.
    for (const ResultCase c :
         {ResultCase{RuleDoubleSixPoints, 30, 52, "wino",
                     "J'ai gagné la partie car je suis le premier à avoir obtenu 50 points. Total "
                     "pour vous : 30 points. Total pour moi : 52."},
          ResultCase{RuleMuggins, 63, 58, "winj",
                     "Vous avez gagné la partie car vous êtes le premier à avoir obtenu 61 points. "
                     "Total pour vous : 63 points. Total pour moi : 58."},
          ResultCase{RuleBergen, 16, 16, "bloq",
                     "Match nul ! Total pour vous : 16 points. Total pour moi : 16."}}) {
        TestTable t;
        t.Table.SetRule(c.Rule);
        TableSetup::Scores(t.Table, c.Player, c.Computer);
        t.Table.ReportMatchResult();
        // Exactly one sound followed by one dialog; ReportMatchResult leaves no other log entries.
        EXPECT_THAT(t.Host.Log, ElementsAre(std::string("sound: ") + c.Sound,
                                            std::string("dialog: ") + c.Message));
    }
}

} // namespace
