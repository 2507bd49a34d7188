/*
 * Builds the closing line of a match from its record, naming the winner and then, except under
 * RuleDoubleSix, the two scores with the winner's first. An abandoned match gives an empty line.
 */
#include "match_record.h"

#include "domino.h"

#include <utility>

std::string MatchRecord::ResultLine() const {
    std::string line = "Résultat final : ";
    int first = PlayerScore, second = ComputerScore; // the winner's score first
    switch (Outcome) {
    case MatchOutcome::Won:
        line += "vous avez gagné";
        break;
    case MatchOutcome::Lost:
        line += "j'ai gagné";
        // On a loss the computer's score is swapped to the front, so that the winner's score still
        // leads.
        std::swap(first, second);
        break;
    case MatchOutcome::Drawn:
        line += "match nul";
        break;
    case MatchOutcome::Abandoned:
        return {};
    }
    if (Rule != RuleDoubleSix) {
        line += ", " + std::to_string(first) + " à " + std::to_string(second);
    }
    return line + ".";
}
