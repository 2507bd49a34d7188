/*
 * Works out, for each rule played to a target, the chance of winning the match from every pair of
 * scores below that target. Each Table is filled once, on first use through TableFor's statics, by
 * dynamic programming from high scores down. MatchValue::Of and Target pick the table and the
 * target by rule. Any rule other than points or muggins falls to the bergen one.
 */
#include "match_value.h"

#include "domino.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int PointsTarget = 50;
constexpr int MugginsTarget = 61;
constexpr int BergenTarget = 15;
constexpr double Tie = 0.5;

// What a round brings each side, as equally likely amounts. Under rule 1 only the round's
// winner scores (the pips the loser kept); under rules 2 and 3 both sides score during play.
struct RoundModel {
    bool WinnerOnly = false;
    int Least = 0;
    int Most = 0;
};

constexpr RoundModel PointsRound{true, 4, 36};
constexpr RoundModel MugginsRound{false, 0, 16};
constexpr RoundModel BergenRound{false, 0, 7};

class Table {
public:
    Table(int target, RoundModel model) : Target(target), Values(Index(target, 0), 0.0) {
        const int spread = model.Most - model.Least + 1;
        std::vector<std::pair<int, double>> amounts;
        for (int x = model.Least; x <= model.Most; ++x) {
            amounts.emplace_back(x, 1.0 / spread);
        }
        // Going downward works because a round never lowers a score. Every state it leads to is
        // higher on one side, so it is already filled or lies beyond the target.
        for (int a = target - 1; a >= 0; --a) {
            for (int b = target - 1; b >= 0; --b) {
                double sum = 0, stay = 0;
                auto add = [&](int x, int y, double p) {
                    // A round in which neither side scores leaves the state as it was. Its
                    // probability is set aside here and removed below.
                    if (x == 0 && y == 0) {
                        stay += p;
                    } else {
                        sum += p * At(a + x, b + y);
                    }
                };
                for (const auto& [x, p] : amounts) {
                    if (model.WinnerOnly) {
                        add(x, 0, p / 2);
                        add(0, x, p / 2);
                    } else {
                        for (const auto& [y, q] : amounts) {
                            add(x, y, p * q);
                        }
                    }
                }
                // Dividing by 1 - stay solves V = sum + stay * V. Under rule 1 stay is 0 because
                // the least amount is 4; under rule 2 it is (1/17)^2.
                Values[Index(a, b)] = sum / (1 - stay);
            }
        }
    }

    double At(int mine, int theirs) const {
        if (mine >= Target || theirs >= Target) {
            return mine > theirs ? 1.0 : mine == theirs ? Tie : 0.0;
        }
        // Negative scores are read as 0.
        return Values[Index(std::max(mine, 0), std::max(theirs, 0))];
    }

private:
    std::size_t Index(int a, int b) const { return static_cast<std::size_t>(a * Target + b); }

    int Target;
    std::vector<double> Values;
};

const Table& TableFor(int rule) {
    static const Table points(PointsTarget, PointsRound);
    static const Table muggins(MugginsTarget, MugginsRound);
    static const Table bergen(BergenTarget, BergenRound);
    return rule == RuleDoubleSixPoints ? points : rule == RuleMuggins ? muggins : bergen;
}

} // namespace

int MatchValue::Target(int rule) {
    return rule == RuleDoubleSixPoints ? PointsTarget
           : rule == RuleMuggins       ? MugginsTarget
                                       : BergenTarget;
}

double MatchValue::Of(int rule, int mine, int theirs) {
    return TableFor(rule).At(mine, theirs);
}
