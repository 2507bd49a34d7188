/*
 * Chooses a seat's move by sampling. It lists the seat's distinct lays, plus a draw and a pass
 * where allowed. For each deal it hands the unseen tiles to the other hand and the stock, applies
 * every candidate to a copy and plays the round out. The candidate with the largest summed worth
 * wins, with a draw held back by a margin while a lay exists.
 */
#include "expert_player.h"

#include "domino.h"
#include "round_sim.h"

#include <algorithm>
#include <vector>

namespace {

using TileBits::Set;

constexpr int HandLimit = 7;
// Deals tried before the values the other hand lacks are set aside (they cannot all hold).
constexpr int DealAttempts = 20;

// Total sums the candidate's worth over every deal searched; Index and AtLeft feed RoundSim::Lay.
struct Candidate {
    Decision Move;
    int Index = -1; // the tile for a lay
    bool AtLeft = false;
    double Total = 0;
};

// The unseen tiles dealt to the other hand (each face-down tile drawn among those its known
// lacks allow, the most constrained first) and the rest to the stock in a random order.
bool Deal(const SeatView& view, Set unseen, RoundSim::State& state, RoundSim::Chance& chance,
          bool keepLacks) {
    std::vector<std::uint8_t> lacks = view.OtherLacks;
    // Face-down tiles that lack more values are dealt first, while the most tiles remain to choose
    // from.
    std::sort(lacks.begin(), lacks.end(), [](std::uint8_t a, std::uint8_t b) {
        return std::popcount(a) > std::popcount(b);
    });
    Set other = view.OtherShown;
    Set left = unseen;
    for (const std::uint8_t lack : lacks) {
        // With keepLacks, tiles showing any value this face-down tile is known to lack are
        // excluded; without it, any undealt unseen tile qualifies.
        const Set allowed = keepLacks ? left & ~TileBits::ShowingAny(lack) : left;
        const int n = TileBits::Size(allowed);
        if (n == 0) {
            return false;
        }
        // Picks the skip-th lowest set bit. With allowed bits {3, 7, 9} and Below(3) returning 2,
        // two clears leave {9}, and pick & (~pick + 1) isolates bit 9.
        Set pick = allowed;
        for (int skip = chance.Below(n); skip > 0; --skip) {
            pick &= pick - 1;
        }
        const Set bit = pick & (~pick + 1);
        other |= bit;
        left &= ~bit;
    }
    state.Hand[1] = other;
    state.StockNext = 0;
    state.StockEnd = 0;
    // The remaining tiles fill the stock in index order, then a Fisher-Yates shuffle reorders
    // them.
    for (; left; left &= left - 1) {
        state.Stock[static_cast<std::size_t>(state.StockEnd++)] =
            static_cast<std::uint8_t>(std::countr_zero(left));
    }
    for (int k = state.StockEnd - 1; k > 0; --k) {
        std::swap(state.Stock[static_cast<std::size_t>(k)],
                  state.Stock[static_cast<std::size_t>(chance.Below(k + 1))]);
    }
    return true;
}

} // namespace

Decision ExpertPlayer::Decide(const SeatView& view, RandomSource& random) const {
    const RoundSim::State base = RoundSim::FromView(view);

    // Every move the seat may make; ends that lead to the same chain count once.
    std::vector<Candidate> candidates;
    const Set fitting = RoundSim::Fitting(base, 0);
    for (Set c = fitting; c; c &= c - 1) {
        const int i = std::countr_zero(c);
        const TileBits::Halves t = TileBits::Of[static_cast<std::size_t>(i)];
        if (view.ChainEmpty()) {
            candidates.push_back({{Decision::Kind::Lay, i + 1, ChainEnd::AsPlaced}, i, true});
            continue;
        }
        // When both ends show the same value and both or neither is a double, laying at the right
        // gives the same chain, so only the left is kept.
        const bool sameEnds = view.LeftValue == view.RightValue && view.LeftDouble == view.RightDouble;
        for (const bool atLeft : {true, false}) {
            const int value = atLeft ? view.LeftValue : view.RightValue;
            if ((t.A != value && t.B != value) || (sameEnds && !atLeft)) {
                continue;
            }
            candidates.push_back(
                {{Decision::Kind::Lay, i + 1, atLeft ? ChainEnd::Left : ChainEnd::Right}, i, atLeft});
        }
    }
    const bool mayDraw = TileBits::Size(view.Hand) < HandLimit && view.StockCount > 0;
    const bool drawWhileFitting = view.Rule == RuleMuggins || view.Rule == RuleBergen;
    // Drawing while holding a lay is weighed only under Muggins and Bergen; under the other rules
    // a draw is offered only without a lay.
    if (mayDraw && (candidates.empty() || drawWhileFitting)) {
        candidates.push_back({{Decision::Kind::Draw, 0, ChainEnd::AsPlaced}});
    }
    if (candidates.empty() || RoundSim::MayPassRatherThanDraw(base)) {
        candidates.push_back({{Decision::Kind::Pass, 0, ChainEnd::AsPlaced}});
    }
    // A lone candidate is forced and needs no search.
    if (candidates.size() == 1) {
        return candidates.front().Move;
    }

    const Set unseen = TileBits::All & ~view.Hand & ~view.Chain & ~view.OtherShown;
    const RoundSim::Policy otherPolicy = view.Other == OtherSide::DescribedDovid
                                             ? RoundSim::Policy::DescribedDovid
                                             : RoundSim::Policy::Greedy;
    const std::array<RoundSim::Policy, 2> policies{RoundSim::Policy::Greedy, otherPolicy};
    // One seed from the game's chance; everything else follows from it.
    const auto seed = static_cast<std::uint64_t>(random.Below(1 << 30));
    RoundSim::Chance dealing(seed);
    bool keepLacks = true;
    const int candidateCount = static_cast<int>(candidates.size());
    // Playouts are shared among candidates. With 4 candidates and a MaxPlayouts of 600 there are
    // at most 150 deals, fewer if Chosen.Deals is smaller, and never under 1.
    const int deals = std::max(1, std::min(Chosen.Deals, Chosen.MaxPlayouts / candidateCount));
    for (int deal = 0; deal < deals; ++deal) {
        RoundSim::State state = base;
        bool dealt = false;
        for (int attempt = 0; !dealt && attempt < 2 * DealAttempts; ++attempt) {
            // After DealAttempts failures the lacks are dropped, and because keepLacks lives
            // outside the deal loop they stay dropped for every later deal.
            keepLacks = keepLacks && attempt < DealAttempts;
            dealt = Deal(view, unseen, state, dealing, keepLacks);
        }
        if (!dealt) {
            // The counts of the view contradict each other: no deal can be searched.
            return candidates.front().Move;
        }
        // Every candidate replays from the same deal and the same playout seed, so their totals
        // differ by the move alone.
        const std::uint64_t playoutSeed = dealing.Next();
        for (Candidate& candidate : candidates) {
            RoundSim::State after = state;
            if (candidate.Move.What == Decision::Kind::Draw) {
                RoundSim::Draw(after);
            } else if (candidate.Move.What == Decision::Kind::Pass) {
                after.Passed[0] = true;
            } else {
                RoundSim::Lay(after, candidate.Index, candidate.AtLeft);
            }
            after.ToMove = 1;
            RoundSim::Chance playout(playoutSeed);
            double worth = 0;
            if (RoundSim::Over(after)) {
                worth = RoundSim::Worth(after, RoundSim::Settle(after));
            } else {
                worth = RoundSim::Playout(after, policies, playout);
            }
            candidate.Total += worth;
        }
    }

    // A draw while a lay is possible must beat the best lay by the margin.
    const Candidate* bestLay = nullptr;
    for (const Candidate& candidate : candidates) {
        if (candidate.Move.What == Decision::Kind::Lay &&
            (!bestLay || candidate.Total > bestLay->Total)) {
            bestLay = &candidate;
        }
    }
    const Candidate* best = nullptr;
    for (const Candidate& candidate : candidates) {
        // Totals sum over deals, so the per-deal DrawMargin is scaled by deals. The strict
        // comparison keeps the earlier candidate on a tie, and lays come before draw and pass.
        const double margin =
            bestLay && candidate.Move.What == Decision::Kind::Draw ? Chosen.DrawMargin * deals : 0;
        if (!best || candidate.Total - margin > best->Total) {
            best = &candidate;
        }
    }
    return best->Move;
}
