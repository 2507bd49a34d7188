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

    RevealComputerHand();
    host_.PlaySoundEffect("bloq");
    host_.Say(Prefix(rule_) + "bloquée !", Pause::RoundBlocked);
    if (abandoned_) {
        return true;
    }
    if (rule_ == RuleBergen) {
        SettleBlockedBergen();
    } else {
        // Fewer pips left wins.
        const int c = ComputerPips(), p = PlayerPips();
        std::string message = Prefix(rule_) + "bloquée... ";
        const std::string reason = Suffix(rule_) + "car il me reste " + to_string(c) +
                                   " points, et vous, " + to_string(p) + ".";
        if (c < p) {
            roundOutcome_ = ComputerHand;
            message += "J'ai gagné" + reason;
        } else if (c > p) {
            roundOutcome_ = PlayerHand;
            message += "Vous avez gagné" + reason;
        } else {
            roundOutcome_ = NoRoundWinner;
            message += "Match nul car il nous reste tous les deux " + to_string(c) + " points.";
        }
        // Under rule 2 every point comes from play; the totals follow between the rounds.
        if (rule_ != RuleMuggins) {
            host_.ShowMessageDialog(message);
        }
    }
    if (!abandoned_) {
        ResetButtons();
    }
    return true;
}

// Dovid's tiles turn face up where they lie, and stay so until the next shuffle.
void Game::RevealComputerHand() {
    for (TDomino& tile : Tiles) {
        if (tile.Location == ComputerHand) {
            Reveal(tile);
        }
    }
}

// The winner laid his last tile. Dovid's tiles left, if any, are shown before anything is said.
// Under rule 2 the points came during play: a remark tells who went out, and nothing more.
void Game::SettleEmptiedHand(::Location winner) {
    const bool player = winner == PlayerHand;
    RevealComputerHand();
    if (rule_ == RuleMuggins) {
        host_.Say(player ? "Vous avez posé tous vos dominos." : "Dovid a posé tous ses dominos.",
                  Pause::WentOut);
        if (abandoned_) {
            return;
        }
    } else {
        host_.PlaySoundEffect(player ? "winj" : "wino");
        host_.SetCommentText(player ? "Gagné !" : "Perdu !");
        std::string message =
            (player ? "Bravo ! Vous avez gagné" : "Désolé... J'ai gagné") + Suffix(rule_) + "!";
        if (rule_ == RuleBergen) {
            message += player ? " Vous marquez 2 points supplémentaires."
                              : " Je marque 2 points supplémentaires.";
            AddPoints(winner, 2);
        }
        host_.ShowMessageDialog(message);
        if (abandoned_) {
            return;
        }
        roundOutcome_ = winner;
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
    host_.ShowMessageDialog(message);
}

void Game::AwardRoundPoints() {
    if (roundOutcome_ != PlayerHand && roundOutcome_ != ComputerHand) {
        return;
    }
    const bool player = roundOutcome_ == PlayerHand;
    const int c = ComputerPips(), p = PlayerPips();
    const int won = player ? c - p : p - c;
    AddPoints(player ? PlayerHand : ComputerHand, won);
    host_.ShowMessageDialog((player ? "Vous avez gagné la " : "J'ai gagné la ") +
                            to_string(roundNumber_) + "° manche avec " + to_string(won) +
                            " points (il me restait " + to_string(c) + " points et vous, " +
                            to_string(p) + "). Total pour vous : " + to_string(playerScore_) +
                            " points. Total pour moi : " + to_string(computerScore_) + ".");
}

bool Game::MatchOver() const {
    int target = 0;
    switch (rule_) {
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
        return abandoned_; // a single round
    }
    return playerScore_ >= target || computerScore_ >= target || abandoned_;
}

void Game::ReportMatchResult() {
    const std::string target = rule_ == RuleDoubleSixPoints ? "50"
                               : rule_ == RuleMuggins       ? "61"
                                                            : "15";
    const std::string totals = "Total pour vous : " + to_string(playerScore_) +
                               " points. Total pour moi : " + to_string(computerScore_) + ".";
    if (computerScore_ > playerScore_) {
        host_.PlaySoundEffect("wino");
        host_.ShowMessageDialog("J'ai gagné la partie car je suis le premier à avoir obtenu " +
                                target + " points. " + totals);
    } else if (playerScore_ > computerScore_) {
        host_.PlaySoundEffect("winj");
        host_.ShowMessageDialog(
            "Vous avez gagné la partie car vous êtes le premier à avoir obtenu " + target +
            " points. " + totals);
    } else {
        host_.PlaySoundEffect("bloq");
        host_.ShowMessageDialog("Match nul ! " + totals);
    }
}
