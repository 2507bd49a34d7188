#pragma once

#include <string>

// How a match ended for the player. A match the player left before its result (the Abandon or
// Quit button, a closed window) is abandoned, whatever the scores then stood at.
enum class MatchOutcome { Won, Lost, Drawn, Abandoned };

// What a finished or abandoned match leaves behind, as the statistics count it.
struct MatchRecord {
    int Rule = 0;
    MatchOutcome Outcome = MatchOutcome::Abandoned;
    // By how much the player ended ahead (negative: behind): the difference of the final scores,
    // except under rule 0, whose scores count the tiles laid, where it is Dovid's pips left
    // minus the player's, the measure that settles a blocked round. Meaningless when abandoned.
    int Margin = 0;
    int PlayerScore = 0;
    int ComputerScore = 0;
    int Rounds = 0; // rounds played to their settlement

    // The line the table shows once the match is over, e.g. "Résultat final : vous avez gagné,
    // 61 à 40."; under rule 0 without the scores, which count tiles. Empty when abandoned.
    std::string ResultLine() const;
};
