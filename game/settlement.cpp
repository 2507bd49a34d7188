// The end of a round (an emptied hand or a block), the rule-1 award, and the end of the match.

#include "game.h"
#include "pauses.h"

using std::to_string;

namespace {

// How the messages name what ended: the whole match under rule 0, one round of it otherwise.
// It ends with the blank that follows it.
std::string Suffix(int rule) {
    return rule == RuleDoubleSix ? " " : " cette manche ";
}
std::string Prefix(int rule) {
    return rule == RuleDoubleSix ? "Partie " : "Manche ";
}

int DoublesIn(const std::array<TDomino, Game::TileCount>& tiles, Location hand) {
    int doubles = 0;
    for (const TDomino& tile : tiles) {
        doubles += tile.Location == hand && tile.IsDouble() ? 1 : 0;
    }
    return doubles;
}

int NonDoublePipsIn(const std::array<TDomino, Game::TileCount>& tiles, Location hand) {
    int pips = 0;
    for (const TDomino& tile : tiles) {
        pips += tile.Location == hand && !tile.IsDouble() ? tile.Weight() : 0;
    }
    return pips;
}

} // namespace

int Game::ComputerPips() const {
    return PipsIn(ComputerHand);
}

int Game::PlayerPips() const {
    return PipsIn(PlayerHand);
}

bool Game::Fits(const TDomino& tile) const {
    return tile.ValueA == LeftValue || tile.ValueB == LeftValue || tile.ValueA == RightValue ||
           tile.ValueB == RightValue;
}

// No tile still in play fits an open end. While both hands are full neither side may draw, so
// only the hands are in play; otherwise the stock is too.
bool Game::RoundBlocked() const {
    // Before the first tile is laid any tile may open, whatever the last round left.
    if (!LeftEnd) {
        return false;
    }
    const bool handsFull = CountIn(PlayerHand) == HandSlots && CountIn(ComputerHand) == HandSlots;
    for (const TDomino& tile : Tiles) {
        const bool inPlay = tile.Location == PlayerHand || tile.Location == ComputerHand ||
                            (tile.Location == Stock && !handsFull);
        if (inPlay && Fits(tile)) {
            return false;
        }
    }
    return true;
}

bool Game::EndOfRound() {
    if (CountIn(PlayerHand) == 0) {
        SettleEmptiedHand(PlayerHand);
        return true;
    }
    if (CountIn(ComputerHand) == 0) {
        SettleEmptiedHand(ComputerHand);
        return true;
    }
    if (!RoundBlocked()) {
        return false;
    }

    for (TDomino& tile : Tiles) {
        if (tile.Location == ComputerHand) {
            Reveal(tile);
        }
    }
    Host.PlaySoundEffect("bloq");
    Host.Say(Prefix(Rule) + "bloquée !", Pause::RoundBlocked);
    if (Abandoned) {
        return true;
    }
    if (Rule == RuleBergen) {
        SettleBlockedBergen();
    } else {
        // Fewer pips left wins.
        const int c = ComputerPips(), p = PlayerPips();
        std::string message = Prefix(Rule) + "bloquée... ";
        const std::string reason = Suffix(Rule) + "car il me reste " + to_string(c) +
                                   " points, et vous, " + to_string(p) + ".";
        if (c < p) {
            RoundOutcome = ComputerHand;
            message += "J'ai gagné" + reason;
        } else if (c > p) {
            RoundOutcome = PlayerHand;
            message += "Vous avez gagné" + reason;
        } else {
            RoundOutcome = NoRoundWinner;
            message += "Match nul car il nous reste tous les deux " + to_string(c) + " points.";
        }
        // Under rule 2 every point comes from play; the totals follow between the rounds.
        if (Rule != RuleMuggins) {
            Host.ShowMessageDialog(message);
        }
    }
    if (!Abandoned) {
        ResetButtons();
    }
    return true;
}

// The winner laid his last tile. Under rule 2 that is settled silently.
void Game::SettleEmptiedHand(::Location winner) {
    if (Rule != RuleMuggins) {
        const bool player = winner == PlayerHand;
        Host.PlaySoundEffect(player ? "winj" : "wino");
        Host.SetCommentText(player ? "Gagné !" : "Perdu !");
        std::string message =
            (player ? "Bravo ! Vous avez gagné" : "Désolé... J'ai gagné") + Suffix(Rule) + "!";
        if (Rule == RuleBergen) {
            message += player ? " Vous marquez 2 points supplémentaires."
                              : " Je marque 2 points supplémentaires.";
            AddPoints(winner, 2);
        }
        Host.ShowMessageDialog(message);
        if (Abandoned) {
            return;
        }
        RoundOutcome = winner;
    }
    ResetButtons();
}

// Rule 3: fewer doubles left wins, no double beating any; equal doubles go to fewer pips.
void Game::SettleBlockedBergen() {
    const int dc = DoublesIn(Tiles, ComputerHand), dp = DoublesIn(Tiles, PlayerHand);
    ::Location winner = Stock; // nobody
    std::string reason;
    auto byPips = [&](int mine, int yours, const std::string& opening, const std::string& counted) {
        if (mine != yours) {
            winner = mine < yours ? ComputerHand : PlayerHand;
            reason = opening + ", mais le total de " + counted + " (" + to_string(mine) + ") est " +
                     (mine < yours ? "inférieur" : "supérieur") + " au vôtre (" + to_string(yours) +
                     ")";
        } else {
            reason = "Match nul car " + opening + " et il nous reste tous deux " + to_string(mine) +
                     " points.";
        }
    };
    if (dc > 0 && dp > 0 && dc != dp) {
        winner = dc < dp ? ComputerHand : PlayerHand;
        reason = dc < dp ? "il vous reste plus de doubles qu'à moi"
                         : "il me reste plus de doubles qu'à vous";
    } else if (dc > 0 && dp > 0) {
        byPips(NonDoublePipsIn(Tiles, ComputerHand), NonDoublePipsIn(Tiles, PlayerHand),
               "il nous reste autant de doubles", "mes autres dominos");
    } else if (dc > 0) {
        winner = PlayerHand;
        reason = "j'ai encore un double, et pas vous";
    } else if (dp > 0) {
        winner = ComputerHand;
        reason = "vous avez encore un double, et pas moi";
    } else {
        byPips(ComputerPips(), PlayerPips(), "aucun de nous n'a de double", "mes dominos");
    }

    std::string message = "Manche bloquée... ";
    if (winner == ComputerHand) {
        message +=
            "J'ai gagné cette manche car " + reason + ". Je marque 2 points supplémentaires.";
        AddPoints(ComputerHand, 2);
    } else if (winner == PlayerHand) {
        message += "Vous avez gagné cette manche car " + reason +
                   ". Vous marquez 2 points supplémentaires.";
        AddPoints(PlayerHand, 2);
    } else {
        message += reason;
    }
    Host.ShowMessageDialog(message);
}

void Game::AwardRoundPoints() {
    if (RoundOutcome != PlayerHand && RoundOutcome != ComputerHand) {
        return;
    }
    const bool player = RoundOutcome == PlayerHand;
    const int c = ComputerPips(), p = PlayerPips();
    const int won = player ? c - p : p - c;
    AddPoints(player ? PlayerHand : ComputerHand, won);
    Host.ShowMessageDialog((player ? "Vous avez gagné la " : "J'ai gagné la ") +
                           to_string(RoundNumber) + "° manche avec " + to_string(won) +
                           " points (il me restait " + to_string(c) + " points et vous, " +
                           to_string(p) + "). Total pour vous : " + to_string(PlayerScore) +
                           " points. Total pour moi : " + to_string(ComputerScore) + ".");
}

bool Game::MatchOver() const {
    int target = 0;
    switch (Rule) {
    case RuleDoubleSixPoints:
        target = 50;
        break;
    case RuleMuggins:
        target = 61;
        break;
    case RuleBergen:
        target = 15;
        break;
    default:
        return Abandoned; // a single round
    }
    return PlayerScore >= target || ComputerScore >= target || Abandoned;
}

void Game::ReportMatchResult() {
    const std::string target = Rule == RuleDoubleSixPoints ? "50"
                               : Rule == RuleMuggins       ? "61"
                                                           : "15";
    const std::string totals = "Total pour vous : " + to_string(PlayerScore) +
                               " points. Total pour moi : " + to_string(ComputerScore) + ".";
    if (ComputerScore > PlayerScore) {
        Host.PlaySoundEffect("wino");
        Host.ShowMessageDialog("J'ai gagné la partie car je suis le premier à avoir obtenu " +
                               target + " points. " + totals);
    } else if (PlayerScore > ComputerScore) {
        Host.PlaySoundEffect("winj");
        Host.ShowMessageDialog(
            "Vous avez gagné la partie car vous êtes le premier à avoir obtenu " + target +
            " points. " + totals);
    } else {
        Host.PlaySoundEffect("bloq");
        Host.ShowMessageDialog("Match nul ! " + totals);
    }
}
