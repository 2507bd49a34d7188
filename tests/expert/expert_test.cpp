#include "arena_seat.h"
#include "knowledge_tracker.h"
#include "scripted_random.h"
#include "seat_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int FewDeals = 24;

// A whole match of the described Dovid against a player in the player's seat, with a look at
// the table at every turn of the player's.
struct Match {
    Match(int rule, std::uint32_t seed, ArenaSeat::Kind player)
        : Random(seed), Table(Host, Random), Seat(Table, player, seed) {
        Host.Recording = true;
        Host.Attach(Table);
        Seat.PlayOn(Host);
        Table.SetRule(rule);
        Table.SetExpertSearch({.Deals = FewDeals});
    }
    void Play(const std::function<void()>& atPlayersTurn) {
        const auto play = Host.Improvise;
        Host.Improvise = [&, play](Moment moment) {
            if (moment == Moment::Wait && Table.PlayerMayMove() && atPlayersTurn) {
                atPlayersTurn();
            }
            return play(moment);
        };
        Table.ShuffleToStock();
        Table.Button1Click();
    }

    ScriptedRandom Random;
    ScriptedHost Host;
    Game Table;
    ArenaSeat Seat;
};

// Trades the places of hidden tiles: tiles of the hand `hidden` that the seat cannot see swap
// with stock tiles. Returns how many were traded.
int TradeHiddenTiles(Game& game, Location hidden, bool faceUpSeen, std::mt19937& chance) {
    std::vector<int> hand, stock;
    for (int k = 1; k <= Game::TileCount; ++k) {
        const TDomino& tile = game.Tile(k);
        if (tile.Location == hidden && !(faceUpSeen && tile.FaceUp)) {
            hand.push_back(k);
        } else if (tile.Location == Stock) {
            stock.push_back(k);
        }
    }
    std::shuffle(stock.begin(), stock.end(), chance);
    const std::size_t traded = std::min(hand.size(), stock.size());
    for (std::size_t i = 0; i < traded; ++i) {
        std::swap(game.Tile(hand[i]).Location, game.Tile(stock[i]).Location);
        std::swap(game.Tile(hand[i]).FaceUp, game.Tile(stock[i]).FaceUp);
    }
    return static_cast<int>(traded);
}

Decision ExpertMove(const Game& game, Location seat, OtherSide other, std::uint64_t seed) {
    SeededRandom chance(seed);
    return ExpertPlayer({.Deals = FewDeals}).Decide(ViewOfSeat(game, seat, other), chance);
}

} // namespace

// From either seat, the move never depends on the tiles that seat cannot see: the other hand's
// face-down tiles (for the computer, all of the player's) and the stock.
TEST(ExpertPlayer, TilesItCannotSeeNeverChangeItsMove) {
    std::mt19937 chance(7);
    for (int rule = RuleDoubleSix; rule <= RuleBergen; ++rule) {
        int positions = 0, traded = 0;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Match match(rule, seed, ArenaSeat::Kind::Dovid);
            Game& game = match.Table;
            match.Play([&] {
                const auto position = static_cast<std::uint64_t>(++positions);
                for (const Location seat : {PlayerHand, ComputerHand}) {
                    const Location other = seat == PlayerHand ? ComputerHand : PlayerHand;
                    const OtherSide side =
                        seat == PlayerHand ? OtherSide::DescribedDovid : OtherSide::Person;
                    const Decision before = ExpertMove(game, seat, side, position);
                    const auto saved = game.Tiles;
                    const int n = TradeHiddenTiles(game, other, seat == PlayerHand, chance);
                    traded += n;
                    EXPECT_EQ(ExpertMove(game, seat, side, position), before)
                        << "rule " << rule << ", seed " << seed << ", seat " << seat;
                    game.Tiles = saved;
                }
            });
        }
        EXPECT_GT(positions, 20) << "rule " << rule;
        EXPECT_GT(traded, 100) << "rule " << rule;
    }
}

// The record of a round tells which values the other hand cannot show: a pass or a draw facing
// two ends (when that side passes or draws only without a fitting tile) marks every tile it
// then held; a tile drawn afterwards is free of it, and a tile laid takes the place of the
// oldest tile that may have been it.
TEST(KnowledgeTracker, PassesAndDrawsMarkTheTilesThenHeld) {
    using K = RoundEvent::Kind;
    auto v = [](std::initializer_list<int> values) {
        std::uint8_t bits = 0;
        for (int value : values) {
            bits = static_cast<std::uint8_t>(bits | 1u << value);
        }
        return bits;
    };
    const std::uint8_t threeFive = v({3, 5}), twoThreeFive = v({2, 3, 5});
    struct Case {
        const char* name;
        bool passesReveal, drawsReveal;
        std::vector<RoundEvent> events;
        std::vector<std::uint8_t> lacks;
    };
    const int sixSix = 28, fiveOne = 17; // tile numbers of 6-6 and 5-1
    const Case cases[] = {
        {"a pass facing 3 and 5",
         true, true,
         {{K::Pass, ComputerHand, 0, false, 3, 5}},
         std::vector<std::uint8_t>(7, threeFive)},
        {"the player's own pass tells nothing of the other hand",
         true, true,
         {{K::Pass, PlayerHand, 0, false, 3, 5}},
         std::vector<std::uint8_t>(7, 0)},
        {"a pass on an empty chain tells nothing",
         true, true,
         {{K::Pass, ComputerHand, 0, true, 3, 5}},
         std::vector<std::uint8_t>(7, 0)},
        {"a draw after a pass: the new tile is free",
         true, true,
         {{K::Pass, ComputerHand, 0, false, 3, 5}, {K::Draw, ComputerHand, 0, false, 2, 2}},
         {twoThreeFive, twoThreeFive, twoThreeFive, twoThreeFive, twoThreeFive, twoThreeFive,
          twoThreeFive, 0}},
        {"a side that draws at will tells nothing by drawing",
         true, false,
         {{K::Draw, ComputerHand, 0, false, 3, 5}},
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"a tile laid leaves the most marked tile that may have been it",
         true, true,
         {{K::Pass, ComputerHand, 0, false, 3, 5},
          {K::Draw, ComputerHand, 0, false, 2, 2},
          {K::Lay, ComputerHand, fiveOne, false, 1, 4}},
         {twoThreeFive, twoThreeFive, twoThreeFive, twoThreeFive, twoThreeFive, twoThreeFive,
          twoThreeFive}},
        {"a tile every entry may have been leaves the oldest",
         true, true,
         {{K::Draw, ComputerHand, 0, false, 3, 5}, {K::Lay, ComputerHand, sixSix, false, 6, 1}},
         {threeFive, threeFive, threeFive, threeFive, threeFive, threeFive, 0}},
    };
    for (const Case& c : cases) {
        KnowledgeTracker tracker(ComputerHand, c.passesReveal, c.drawsReveal);
        tracker.Replay(c.events);
        EXPECT_EQ(tracker.Lacks(), c.lacks) << c.name;
    }
}

// Asking for a hint at every turn of the player's changes nothing in the match: the same
// remarks, sounds, messages and scores, in the same order.
TEST(Hint, AskingAtEveryTurnChangesNothingInTheMatch) {
    for (int rule = RuleDoubleSix; rule <= RuleBergen; ++rule) {
        for (const int level : {Game::LevelNormal, Game::LevelExpert}) {
            Match plain(rule, 11, ArenaSeat::Kind::Random);
            plain.Table.SetLevel(level);
            plain.Play(nullptr);
            Match hinted(rule, 11, ArenaSeat::Kind::Random);
            hinted.Table.SetLevel(level);
            int hints = 0;
            hinted.Play([&] {
                const Decision hint = hinted.Table.Hint();
                EXPECT_TRUE(hint.What != Decision::Kind::Lay || Game::IsTile(hint.Tile));
                ++hints;
            });
            EXPECT_GT(hints, 3);
            EXPECT_EQ(hinted.Host.Log, plain.Host.Log) << "rule " << rule << ", level " << level;
        }
    }
}
