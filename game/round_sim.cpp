/*
 * Plays one round out quickly on bitset hands for the searching player. FromView builds a State
 * from the seat's view, and a deal must then fill the other hand and the stock order. Playout
 * calls PlayTurn repeatedly. PlayTurn picks a move by Greedy keys or by DovidChoice, then lays it
 * through Lay (which scores rules 2 and 3), draws, or passes. Settle then applies the rule's
 * settlement, and Worth turns the scores into a chance of winning. Playout takes the State by
 * value, so the caller's position is left untouched.
 */
#include "round_sim.h"

#include "domino.h"
#include "match_value.h"

namespace {

using TileBits::Set;

constexpr int HandLimit = 7;
// A playout longer than this is cut short (both sides passing by turns): the round is then
// worth what the current scores say.
constexpr int MaxPlies = 200;
constexpr double RoundTie = 0.5;
constexpr int CapPoints = 2;
constexpr int TripleCapPoints = 3;
constexpr int BergenBonus = 2;
constexpr int FivesDivisor = 5;
// In the quick policy, leaving the other hand without a fitting tile counts like this many
// half-pips (a point scored counts 64).
constexpr int BlockBonus = 40;

// This is the rule 2 end count, where a double at an end counts both halves. For example, ends 5
// and double 5 give 5 + 10 = 15.
int EndCount(const RoundSim::State& s) {
    return s.Left * (s.LeftDouble ? 2 : 1) + s.Right * (s.RightDouble ? 2 : 1);
}

int Doubles(Set hand) {
    int n = 0;
    // Clearing the lowest set bit on each pass visits every tile of the set once, and countr_zero
    // gives its index.
    for (; hand; hand &= hand - 1) {
        n += TileBits::IsDouble(std::countr_zero(hand)) ? 1 : 0;
    }
    return n;
}

int NonDoublePips(Set hand) {
    int pips = 0;
    for (; hand; hand &= hand - 1) {
        const int i = std::countr_zero(hand);
        pips += TileBits::IsDouble(i) ? 0 : TileBits::Weight(i);
    }
    return pips;
}

bool Fits(const RoundSim::State& s, int index, bool atLeft) {
    const TileBits::Halves t = TileBits::Of[static_cast<std::size_t>(index)];
    const int value = atLeft ? s.Left : s.Right;
    return t.A == value || t.B == value;
}

// The heaviest tile of a set, the lowest tile number on ties; -1 for an empty set.
int Heaviest(Set tiles) {
    int best = -1;
    for (; tiles; tiles &= tiles - 1) {
        const int i = std::countr_zero(tiles);
        if (best < 0 || TileBits::Weight(i) > TileBits::Weight(best)) {
            best = i;
        }
    }
    return best;
}

} // namespace

// The computer's fixed preference, as ChooseComputerMove makes it.
int RoundSim::DovidChoice(const State& s, int side) {
    const Set hand = s.Hand[static_cast<std::size_t>(side)];
    // On an empty chain the heaviest tile of the hand is laid.
    if (s.ChainLength == 0) {
        return Heaviest(hand);
    }
    const Set candidates = Fitting(s, side);
    // With zero or one fitting tile there is nothing to prefer.
    if (TileBits::Size(candidates) <= 1) {
        return candidates ? std::countr_zero(candidates) : -1;
    }
    auto targetsRight = [&](int i) { return Fits(s, i, false); };
    Set chosen = 0;
    // Under rule 2, prefer tiles whose new end plus the untouched end makes a multiple of five.
    if (s.Rule == RuleMuggins) {
        for (Set c = candidates; c; c &= c - 1) {
            const int i = std::countr_zero(c);
            const TileBits::Halves t = TileBits::Of[static_cast<std::size_t>(i)];
            // A tile that fits both ends is judged at the right end.
            const bool right = targetsRight(i);
            const int matched = right ? s.Right : s.Left;
            // A double adds both halves. Any other tile opens the half that did not match.
            const int newPart = t.A == t.B ? 2 * t.A : (t.A == matched ? t.B : t.A);
            const int other = right ? s.Left * (s.LeftDouble ? 2 : 1)
                                    : s.Right * (s.RightDouble ? 2 : 1);
            if ((newPart + other) % FivesDivisor == 0) {
                chosen |= TileBits::Bit(i);
            }
        }
    } else if (s.Rule == RuleBergen) {
        for (Set c = candidates; c; c &= c - 1) {
            const int i = std::countr_zero(c);
            const TileBits::Halves t = TileBits::Of[static_cast<std::size_t>(i)];
            if ((t.A == s.Left && t.B == s.Right) || (t.B == s.Left && t.A == s.Right)) {
                chosen |= TileBits::Bit(i);
            }
        }
    } else {
        // Otherwise, count how often each value shows in the hand and on the chain. Then aim at
        // the candidates' open end whose value is most seen, with later candidates winning ties.
        std::array<int, TileBits::Values> seen{};
        for (Set c = hand | s.Chain; c; c &= c - 1) {
            const TileBits::Halves t = TileBits::Of[static_cast<std::size_t>(std::countr_zero(c))];
            ++seen[t.A];
            ++seen[t.B];
        }
        auto target = [&](int i) { return targetsRight(i) ? s.Right : s.Left; };
        int best = target(std::countr_zero(candidates));
        for (Set c = candidates & (candidates - 1); c; c &= c - 1) {
            const int value = target(std::countr_zero(c));
            if (seen[static_cast<std::size_t>(value)] >= seen[static_cast<std::size_t>(best)]) {
                best = value;
            }
        }
        for (Set c = candidates; c; c &= c - 1) {
            const int i = std::countr_zero(c);
            if (target(i) == best) {
                chosen |= TileBits::Bit(i);
            }
        }
    }
    // The heaviest of the preferred tiles is laid, or of all fitting tiles when none was
    // preferred.
    return Heaviest(chosen ? chosen : candidates);
}

RoundSim::State RoundSim::FromView(const SeatView& view) {
    State s;
    s.Rule = view.Rule;
    s.Hand[0] = view.Hand;
    s.Chain = view.Chain;
    s.ChainLength = view.ChainLength;
    s.Left = view.LeftValue;
    s.Right = view.RightValue;
    s.LeftDouble = view.LeftDouble;
    s.RightDouble = view.RightDouble;
    s.Score = {view.MyScore, view.OtherScore};
    // The other side's last pass is carried over, so MayPassRatherThanDraw sees it on the first
    // turn.
    s.Passed = {false, view.OtherPassedLast};
    s.ToMove = 0;
    return s;
}

// Each call advances the state by a fixed increment and mixes it, so equal seeds replay equal
// playouts.
std::uint64_t RoundSim::Chance::Next() {
    std::uint64_t z = (Value += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Set RoundSim::Fitting(const State& s, int side) {
    const Set hand = s.Hand[static_cast<std::size_t>(side)];
    if (s.ChainLength == 0) {
        return hand;
    }
    return hand & (TileBits::Showing[static_cast<std::size_t>(s.Left)] |
                   TileBits::Showing[static_cast<std::size_t>(s.Right)]);
}

int RoundSim::PointsFor(const State& s, int index, bool atLeft) {
    // Only rules 2 and 3 score during play. The points come from laying the tile on a copy, so
    // they always agree with Lay.
    if (s.ChainLength == 0 || (s.Rule != RuleMuggins && s.Rule != RuleBergen)) {
        return 0;
    }
    State after = s;
    Lay(after, index, atLeft);
    return after.Score[static_cast<std::size_t>(s.ToMove)] -
           s.Score[static_cast<std::size_t>(s.ToMove)];
}

bool RoundSim::PlacedAtLeft(const State& s, int index) {
    if (s.ChainLength == 1) {
        return Fits(s, index, true);
    }
    return !Fits(s, index, false);
}

void RoundSim::Lay(State& s, int index, bool atLeft) {
    const auto side = static_cast<std::size_t>(s.ToMove);
    const TileBits::Halves t = TileBits::Of[static_cast<std::size_t>(index)];
    s.Hand[side] &= ~TileBits::Bit(index);
    s.Chain |= TileBits::Bit(index);
    const bool isDouble = t.A == t.B;
    // The post-increment tests the length before this tile. The first tile opens both ends at once
    // and scores nothing.
    if (s.ChainLength++ == 0) {
        s.Left = t.A;
        s.Right = t.B;
        s.LeftDouble = s.RightDouble = isDouble;
        return;
    }
    const int matched = atLeft ? s.Left : s.Right;
    // The unmatched half becomes the open end. For a double both halves match, so the end keeps
    // its value.
    const int open = t.A == matched ? t.B : t.A;
    if (atLeft) {
        s.Left = open;
        s.LeftDouble = isDouble;
    } else {
        s.Right = open;
        s.RightDouble = isDouble;
    }
    if (s.Rule == RuleMuggins) {
        const int count = EndCount(s);
        // For example, ends 5 and double 5 count 15 and score 3 points.
        if (!(s.Left == 0 && s.Right == 0) && count % FivesDivisor == 0) {
            s.Score[side] += count / FivesDivisor;
        }
    } else if (s.Rule == RuleBergen && s.Left == s.Right) {
        s.Score[side] += s.LeftDouble || s.RightDouble ? TripleCapPoints : CapPoints;
    }
}

void RoundSim::Draw(State& s) {
    const auto side = static_cast<std::size_t>(s.ToMove);
    // Takes the next tile of the stock order. PlayTurn draws only while mayDraw holds, meaning a
    // tile is left and the hand is under the limit.
    s.Hand[side] |= TileBits::Bit(s.Stock[static_cast<std::size_t>(s.StockNext++)]);
}

bool RoundSim::Over(const State& s) {
    // An emptied hand ends the round even on an empty chain.
    if (s.Hand[0] == 0 || s.Hand[1] == 0) {
        return true;
    }
    if (s.ChainLength == 0) {
        return false;
    }
    // While both hands hold 7 tiles neither side may draw. The stock then cannot unblock the
    // round, so it is left out of the tiles in play.
    const bool handsFull =
        TileBits::Size(s.Hand[0]) == HandLimit && TileBits::Size(s.Hand[1]) == HandLimit;
    Set inPlay = s.Hand[0] | s.Hand[1];
    if (!handsFull) {
        for (int k = s.StockNext; k < s.StockEnd; ++k) {
            inPlay |= TileBits::Bit(s.Stock[static_cast<std::size_t>(k)]);
        }
    }
    return (inPlay & (TileBits::Showing[static_cast<std::size_t>(s.Left)] |
                      TileBits::Showing[static_cast<std::size_t>(s.Right)])) == 0;
}

bool RoundSim::MayPassRatherThanDraw(const State& s) {
    // Under the rules won by emptying the hand or by the lighter hand, a tile drawn is mostly a
    // burden; passing is kept from two passes in a row so that a round always moves on.
    return (s.Rule == RuleDoubleSix || s.Rule == RuleDoubleSixPoints) &&
           !s.Passed[static_cast<std::size_t>(1 - s.ToMove)];
}

void RoundSim::PlayTurn(State& s, Policy policy, Chance& chance) {
    const int side = s.ToMove;
    const auto me = static_cast<std::size_t>(side);
    // Drawing needs room under the 7-tile limit and a tile left in stock.
    const bool mayDraw = TileBits::Size(s.Hand[me]) < HandLimit && s.StockCount() > 0;
    bool passed = false;
    if (policy == Policy::DescribedDovid) {
        const int tile = DovidChoice(s, side);
        if (tile >= 0) {
            Lay(s, tile, PlacedAtLeft(s, tile));
        } else {
            const bool otherFull = TileBits::Size(s.Hand[1 - me]) == HandLimit;
            // With no fitting tile, the described computer draws on a coin flip, and always when
            // the other hand is full. The coin is flipped even when it cannot draw, in which case
            // it passes.
            const bool tryToDraw = chance.Below(2) == 1 || otherFull;
            if (tryToDraw && mayDraw) {
                Draw(s);
            } else {
                passed = true;
            }
        }
    } else if (const Set fitting = Fitting(s, side)) {
        int bestTile = -1, bestKey = -1;
        bool bestLeft = false;
        for (Set c = fitting; c; c &= c - 1) {
            const int i = std::countr_zero(c);
            for (const bool atLeft : {true, false}) {
                // On an empty chain both ends are tried. Lay ignores the end there, so both keys
                // are equal and the left one, tried first, is kept because only a strictly greater
                // key replaces it.
                if (s.ChainLength > 0 && !Fits(s, i, atLeft)) {
                    continue;
                }
                State after = s;
                Lay(after, i, atLeft);
                const bool blocks = Fitting(after, 1 - side) == 0;
                const int points = after.Score[me] - s.Score[me];
                const int key = points * 64 + (blocks ? BlockBonus : 0) +
                                TileBits::Weight(i) * 2 + (TileBits::IsDouble(i) ? 3 : 0);
                if (key > bestKey) {
                    bestKey = key;
                    bestTile = i;
                    bestLeft = atLeft;
                }
            }
        }
        Lay(s, bestTile, bestLeft);
    } else if (mayDraw && !MayPassRatherThanDraw(s)) {
        Draw(s);
    } else {
        passed = true;
    }
    // Passed holds only the latest action, so a lay or a draw clears an earlier pass.
    s.Passed[me] = passed;
    s.ToMove = 1 - side;
}

int RoundSim::Settle(State& s) {
    int winner = -1;
    // A round is blocked while both hands still hold tiles. Otherwise the emptied hand wins.
    const bool blocked = s.Hand[0] != 0 && s.Hand[1] != 0;
    if (!blocked) {
        winner = s.Hand[0] == 0 ? 0 : 1;
    }
    const int pips0 = TileBits::Pips(s.Hand[0]), pips1 = TileBits::Pips(s.Hand[1]);
    // Outside rule 3, a block goes to the fewer pips, and equal pips leave no winner.
    if (blocked && s.Rule != RuleBergen) {
        winner = pips0 < pips1 ? 0 : pips1 < pips0 ? 1 : -1;
    }
    switch (s.Rule) {
    case RuleDoubleSixPoints:
        if (winner >= 0) {
            // Under rule 1 the winner scores the pip difference. For example, 3 left against 20
            // scores 17. After an emptied hand this is the loser's whole pip count.
            s.Score[static_cast<std::size_t>(winner)] += winner == 0 ? pips1 - pips0 : pips0 - pips1;
        }
        break;
    case RuleBergen:
        // In a blocked rule 3 round where both hands hold doubles, the fewer doubles wins, then
        // the fewer non-double pips. If only one hand holds doubles, the other wins. With no
        // doubles, the fewer pips wins.
        if (blocked) {
            const int d0 = Doubles(s.Hand[0]), d1 = Doubles(s.Hand[1]);
            if (d0 > 0 && d1 > 0 && d0 != d1) {
                winner = d0 < d1 ? 0 : 1;
            } else if (d0 > 0 && d1 > 0) {
                const int p0 = NonDoublePips(s.Hand[0]), p1 = NonDoublePips(s.Hand[1]);
                winner = p0 < p1 ? 0 : p1 < p0 ? 1 : -1;
            } else if (d0 > 0 || d1 > 0) {
                winner = d0 > 0 ? 1 : 0;
            } else {
                winner = pips0 < pips1 ? 0 : pips1 < pips0 ? 1 : -1;
            }
        }
        if (winner >= 0) {
            // The rule 3 winner earns the bonus whether it went out or won the block.
            s.Score[static_cast<std::size_t>(winner)] += BergenBonus;
        }
        break;
    default:
        break;
    }
    return winner;
}

double RoundSim::Worth(const State& s, int winner) {
    // Rule 0 is judged by the round alone: 1 for a win, RoundTie for a tie, 0 for a loss. The
    // other rules ask MatchValue for the match chance from the new scores.
    if (s.Rule == RuleDoubleSix) {
        return winner == 0 ? 1.0 : winner < 0 ? RoundTie : 0.0;
    }
    return MatchValue::Of(s.Rule, s.Score[0], s.Score[1]);
}

double RoundSim::Playout(State s, const std::array<Policy, 2>& policies, Chance& chance) {
    for (int ply = 0; ply < MaxPlies && !Over(s); ++ply) {
        PlayTurn(s, policies[static_cast<std::size_t>(s.ToMove)], chance);
    }
    // A playout cut short at MaxPlies is not settled. Its scores are valued as they stand, and
    // under rule 0 it counts as a tie.
    if (!Over(s)) {
        return Worth(s, -1);
    }
    const int winner = Settle(s);
    return Worth(s, winner);
}
