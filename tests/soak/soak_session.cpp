/*
 * Plays one soak session: a Game wired to a SoakHost and a shuffle-counting chance source, played
 * for up to three matches by a SoakPlayer. In some sessions an expert seat plays the player's
 * turns instead. Every generator is seeded from the one seed through Mix. The constructor chains
 * the host's Improvise: the soak player first, then the expert wrapper when used, then an outer
 * guard that abandons the match. The host calls back AtMoment and AfterAction, which run Check.
 * Fail keeps up to ten faults and sets Stopping, which makes the guard abandon and ends the
 * session after the current match.
 */
#include "soak_session.h"

#include "arena_seat.h"
#include "scripted_random.h"
#include "soak_host.h"
#include "soak_player.h"
#include "table_invariants.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr int MatchesPerSession = 3;
// A match that goes on for longer than this is taken as one that never ends.
constexpr long long MaxActionsPerMatch = 200000;
constexpr std::size_t MaxFaults = 10;
constexpr std::array<double, 3> AbandonOdds{0.0, 0.0005, 0.005};
constexpr std::array<int, 4> MatchTargets{0, 50, 61, 15};
constexpr int DealtHand = 7;
constexpr int StockAfterDeal = 14;
// One session in this many seats the stronger player on both sides, searching only this many
// deals per decision: what is checked does not depend on how well it plays.
constexpr std::uint32_t ExpertSessionShare = 8;
constexpr int SoakExpertDeals = 12;

// Independent streams of chance drawn from one seed.
std::uint32_t Mix(std::uint32_t seed, std::uint32_t stream) {
    // Multiplies and xor-shifts seed and stream, wrapping modulo 2^32; each stream number gives
    // one consumer its own seed.
    std::uint32_t z = seed * 0x9E3779B9u + stream * 0x85EBCA6Bu + 0x7F4A7C15u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

// The game's chance, counting the shuffles so that the soak sees every new deal.
class CountingRandom : public ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;
    // AtMoment takes any change in this count as a new deal.
    void Reseed() override { ++Shuffles; }
    long long Shuffles = 0;
};

class Session {
public:
    // Members are built in declaration order, so Experts is set before Player reads it, and Table
    // exists before Player and Expert take it by reference.
    Session(std::uint32_t seed, bool record)
        : Experts(Mix(seed, 4) % ExpertSessionShare == 0), Random(Mix(seed, 1)),
          Player(Table, Mix(seed, 2),
                 {.AbandonPerMoment = AbandonOdds[Mix(seed, 3) % AbandonOdds.size()],
                  .StrayPerMoment = Experts ? 0.0 : 0.1}),
          Expert(Table, ArenaSeat::Kind::Expert, Mix(seed, 5), OtherSide::Expert,
                 {.Deals = SoakExpertDeals}),
          AbandonChance(Mix(seed, 6)) {
        Outcome.Seed = seed;
        Host.Watch(Table);
        Host.Recording = record;
        // A fault found while showing a text goes through Fail like any other.
        Host.Fault = [this](const std::string& fault) { Fail("while showing", fault); };
        Host.OnMoment = [this](Moment moment) { AtMoment(moment); };
        Host.AfterAction = [this](const PlayerAction& action, Moment moment) {
            AfterAction(action, moment);
        };
        Player.PlayOn(Host);
        if (Experts) {
            // The stronger player takes the player's turns; the random player still picks the
            // tile for the start and may abandon at any moment.
            Table.SetLevel(Game::LevelExpert);
            Table.SetExpertSearch({.Deals = SoakExpertDeals});
            // The previous Improvise is copied into the new lambda before Host.Improvise is
            // replaced, so the two do not call each other in a loop.
            auto random = Host.Improvise;
            const double abandonOdds = AbandonOdds[Mix(seed, 3) % AbandonOdds.size()];
            Host.Improvise = [this, random, abandonOdds](Moment moment) {
                // Other moments, and the draw for the start, stay with the soak player.
                if (moment != Moment::Wait || !Table.PlayerMayMove()) {
                    return random(moment);
                }
                if (std::bernoulli_distribution(abandonOdds)(AbandonChance)) {
                    return std::optional(AbandonMatch());
                }
                // The expert seat picks a move, and Gesture turns it into a mouse action.
                return std::optional(Expert.Gesture(Expert.Choose()));
            };
        }
        // The player is asked through the soak, which gives up a match that will not end.
        auto next = Host.Improvise;
        Host.Improvise = [this, next](Moment moment) -> std::optional<PlayerAction> {
            // Once Stopping is set, every request abandons, so the match returns. The limit
            // reports only once, because Fail sets Stopping.
            if (Stopping || ++ActionsThisMatch > MaxActionsPerMatch) {
                if (!Stopping) {
                    Fail("", "the match has not ended after " + std::to_string(MaxActionsPerMatch) +
                                 " actions");
                }
                return AbandonMatch().During(moment);
            }
            return next(moment);
        };
    }

    SoakOutcome Play() {
        // As the window does when it first shows.
        Table.ShuffleToStock();
        for (int match = 0; match < MatchesPerSession && Outcome.Faults.empty(); ++match) {
            // The rules screen changes the rule between matches.
            Table.SetRule(static_cast<int>((Outcome.Seed + static_cast<std::uint32_t>(match)) % 4));
            ActionsThisMatch = 0;
            LastScores = {0, 0};
            if (Host.Recording) {
                Host.Log.push_back("MATCH " + std::to_string(match + 1) + " under rule " +
                                   std::to_string(Table.Rule()));
            }
            // Button1Click plays the whole match, and InMatch limits the checks to callbacks made
            // while it runs.
            InMatch = true;
            Table.Button1Click();
            InMatch = false;
            ++Outcome.Matches;
            CheckMatchEnd();
        }
        if (Host.Recording) {
            Outcome.Log = Host.Log;
        }
        return std::move(Outcome);
    }

private:
    std::string Where() const {
        return "seed " + std::to_string(Outcome.Seed) + ", match " +
               std::to_string(Outcome.Matches + 1) + " (rule " + std::to_string(Table.Rule()) +
               "), round " + std::to_string(Outcome.Rounds);
    }

    // After ten faults, further ones are dropped. Stopping also suppresses later checks through
    // Check's early return.
    void Fail(const std::string& when, const std::string& fault) {
        // The first faults tell the story; the rest follow from them.
        if (Outcome.Faults.size() >= MaxFaults) {
            return;
        }
        std::string line = Where() + (when.empty() ? "" : ", " + when) + ": " + fault;
        if (Host.Recording) {
            Host.Log.push_back("FAULT: " + line);
        }
        Outcome.Faults.push_back(std::move(line));
        Stopping = true;
    }

    void AtMoment(Moment moment) {
        // DealSeenAt starts at -1, so the first turn counts as a round even when Shuffles is still
        // 0; each later round needs a new shuffle.
        if (moment == Moment::Wait && Table.PlayerMayMove() && Random.Shuffles != DealSeenAt) {
            DealSeenAt = Random.Shuffles;
            ++Outcome.Rounds;
            CheckDeal();
        }
        // In the middle of a placement (its event processing) the laid tile is between places.
        Check("at a pause", moment != Moment::Events);
    }

    void AfterAction(const PlayerAction& action, Moment moment) {
        ++Outcome.Actions;
        // Held in the soak player follows the actions the host carried out.
        Player.Performed(action);
        // A release that ended the wait leaves the tile where it was let go until the match
        // judges it; the pause that follows checks it.
        const bool judgedNext = moment == Moment::Wait && !Table.WaitingForClick();
        Check("after \"" + Describe(action) + "\"", moment != Moment::Events && !judgedNext);
    }

    void CheckDeal() {
        const int player = Table.CountIn(PlayerHand), computer = Table.CountIn(ComputerHand);
        const int chain = Table.CountIn(Chain), stock = Table.CountIn(Stock);
        // The computer may have laid its opening tile already.
        if (player != DealtHand || computer + chain != DealtHand || chain > 1 ||
            stock != StockAfterDeal) {
            Fail("after the deal", "hands " + std::to_string(player) + " and " +
                                       std::to_string(computer) + ", chain " +
                                       std::to_string(chain) + ", stock " + std::to_string(stock));
        }
    }

    // layout switches only the table invariants; the tile identities, scores and labels are
    // checked at every call.
    void Check(const std::string& when, bool layout) {
        if (Stopping || !InMatch) {
            return;
        }
        ++Outcome.Checks;
        if (layout) {
            for (const std::string& fault : InvariantViolations(Table, Table.PlayerMayMove())) {
                Fail(when, fault);
            }
        }
        for (int k = 1; k <= 28; ++k) {
            const TDomino& tile = Table.Tile(k);
            // With a ≥ b, tile k must be a(a+1)/2 + b + 1; for example, 0-0 is 1, 3-1 is 6+1+1 =
            // 8, and 6-6 is 21+6+1 = 28.
            const int a = std::max(tile.ValueA, tile.ValueB),
                      b = std::min(tile.ValueA, tile.ValueB);
            if (a > 6 || a * (a + 1) / 2 + b + 1 != k) {
                Fail(when, "tile " + std::to_string(k) + " shows " + std::to_string(tile.ValueA) +
                               "-" + std::to_string(tile.ValueB));
            }
        }
        const std::array<int, 2> scores{Table.PlayerScore(), Table.ComputerScore()};
        if (scores[0] < LastScores[0] || scores[1] < LastScores[1]) {
            Fail(when, "a score fell from " + std::to_string(LastScores[0]) + "/" +
                           std::to_string(LastScores[1]) + " to " + std::to_string(scores[0]) +
                           "/" + std::to_string(scores[1]));
        }
        LastScores = scores;
        // Label 1 shows the player's score and label 0 the computer's.
        if (Host.ScoreText[1] != std::to_string(scores[0]) ||
            Host.ScoreText[0] != std::to_string(scores[1])) {
            Fail(when, "the labels show " + Host.ScoreText[1] + "/" + Host.ScoreText[0] +
                           " for scores " + std::to_string(scores[0]) + "/" +
                           std::to_string(scores[1]));
        }
        // Under RuleDoubleSix the two scores together must equal the chain length unless the match
        // was abandoned.
        if (Table.Rule() == RuleDoubleSix && !Table.Abandoned() &&
            scores[0] + scores[1] != Table.CountIn(Chain)) {
            Fail(when, "rule 0 counts " + std::to_string(scores[0] + scores[1]) +
                           " tiles laid with " + std::to_string(Table.CountIn(Chain)) +
                           " on the chain");
        }
    }

    void CheckMatchEnd() {
        if (Table.MatchRunning()) {
            Fail("at the end of the match", "the match still runs");
        }
        // Host.Stuck counts waits for a player who had nothing left; any at all is a fault.
        if (Host.Stuck > 0) {
            Fail("at the end of the match", "the match waited for a player who had nothing left");
        }
        if (Table.Abandoned()) {
            ++Outcome.Abandons;
            for (int k = 1; k <= 28; ++k) {
                if (Table.Tile(k).Location != Stock || Table.Tile(k).FaceUp) {
                    Fail("after the abandon",
                         "tile " + std::to_string(k) + " is not face down in the stock");
                }
            }
        } else if (Table.Rule() != RuleDoubleSix) {
            // The target is looked up by rule; under rule 2, for example, one score must reach at
            // least 61. The entry for rule 0 is never read.
            const int target = MatchTargets[static_cast<std::size_t>(Table.Rule())];
            if (std::max(Table.PlayerScore(), Table.ComputerScore()) < target) {
                Fail("at the end of the match", "it ended at " + std::to_string(Table.PlayerScore()) +
                                                    "/" + std::to_string(Table.ComputerScore()) +
                                                    " short of " + std::to_string(target));
            }
        }
    }

    bool Experts;
    SoakOutcome Outcome;
    SoakHost Host;
    CountingRandom Random;
    Game Table{Host, Random};
    SoakPlayer Player;
    ArenaSeat Expert;
    std::mt19937 AbandonChance;
    long long ActionsThisMatch = 0;
    long long DealSeenAt = -1;
    std::array<int, 2> LastScores{0, 0};
    bool InMatch = false;
    bool Stopping = false;
};

} // namespace

// Each call builds a fresh Session, so nothing carries over between seeds.
SoakOutcome PlaySoakSession(std::uint32_t seed, bool record) {
    return Session(seed, record).Play();
}

std::string ReplayCommand(std::uint32_t seed) {
    return "scripts/soak.sh --replay " + std::to_string(seed);
}
