#pragma once

// The worth of a score between rounds under the rules played to a target (1, 2 and 3): the
// chance of winning the match from there, for the side whose score comes first. It rests on a
// plain model of what one round brings each side, worked out once by dynamic programming; a
// score that reached the target is settled (the higher total wins, equal totals are half a win).
class MatchValue {
public:
    static double Of(int rule, int mine, int theirs);
    static int Target(int rule);
};
