// The match, round by round, and the set-up of each round: who starts, the shuffle, the deal and
// the opening tile.

#include "game.h"
#include "pauses.h"

namespace {

// The first double of a hand in tile order, which is its lowest; none when it holds none.
TDomino* LowestDouble(std::array<TDomino, Game::TileCount>& tiles, Location hand) {
    for (TDomino& tile : tiles) {
        if (tile.Location == hand && tile.IsDouble()) {
            return &tile;
        }
    }
    return nullptr;
}

// The tile of a hand with the smallest pip sum, the lowest tile number on ties.
TDomino* LightestTile(std::array<TDomino, Game::TileCount>& tiles, Location hand) {
    TDomino* lightest = nullptr;
    for (TDomino& tile : tiles) {
        if (tile.Location == hand && (!lightest || tile.Weight() < lightest->Weight())) {
            lightest = &tile;
        }
    }
    return lightest;
}

} // namespace

void Game::Button1Click() {
    if (Running) {
        return;
    }
    Running = true;
    // A rule the settings could not name plays as the first one.
    if (Rule < RuleDoubleSix || Rule > RuleBergen) {
        Rule = RuleDoubleSix;
    }
    Abandoned = false;
    PlayerScore = 0;
    ShowScore(PlayerHand);
    ComputerScore = 0;
    ShowScore(ComputerHand);
    // Red tells that a side's last action scored; the last match's colours mean nothing here,
    // and under rules 0 and 1 nothing else would ever clear them.
    Host.SetScoreColour(ScoreLabel::Label5, TextColour::White);
    Host.SetScoreColour(ScoreLabel::Label6, TextColour::White);
    if (Rule == RuleDoubleSix) {
        // A single round, whose settlement has already told its result.
        NewRound();
    } else {
        PlayRounds();
    }
    Running = false;
}

void Game::PlayRounds() {
    RoundNumber = 1;
    RoundOutcome = NoRoundWinner;
    for (;;) {
        if (Abandoned) {
            return;
        }
        if (MatchOver()) {
            ReportMatchResult();
            return;
        }
        NewRound();
        if (Abandoned) {
            return;
        }
        if (Rule == RuleDoubleSixPoints) {
            AwardRoundPoints();
            if (Abandoned) {
                return;
            }
        }
        ++RoundNumber;
        std::string text = "Passons à la " + std::to_string(RoundNumber) + "° manche...";
        if (Rule == RuleMuggins || Rule == RuleBergen) {
            text += " Pour l'instant, vous avez " + std::to_string(PlayerScore) +
                    " points, et moi " + std::to_string(ComputerScore) + ".";
        }
        // When this round ended the match, the result is told instead.
        if (!MatchOver()) {
            Host.ShowMessageDialog(text);
        }
    }
}

void Game::NewRound() {
    PassRequested = false;
    for (TableButton button : {TableButton::PlayBtn, TableButton::RulesBtn, TableButton::PassBtn,
                               TableButton::AbortBtn}) {
        Host.SetButtonVisible(button, false);
    }
    SetTilesCursor(true);

    int ComputerMark = 0, PlayerMark = 0;
    if (Rule != RuleBergen && !DrawForTheStart(ComputerMark, PlayerMark)) {
        return;
    }
    ShuffleToStock();
    Deal();
    if (Rule == RuleBergen) {
        BergenOpening(ComputerMark, PlayerMark);
        if (Abandoned) {
            return;
        }
    }

    SetTilesCursor(false);
    for (TDomino& tile : Tiles) {
        if (tile.Location == PlayerHand) {
            SetCursor(tile, true);
        }
    }
    // Otherwise the chain stays empty (the shuffle emptied it) and the player lays first.
    if (ComputerMark > PlayerMark) {
        PlayOpeningTile();
    }
    Host.PlaySoundEffect("go");
    Host.SetCommentText("A vous !");
    TurnLoop();
}

// Each side draws a tile from the stock, the player by clicking one; the heavier tile starts and
// a tie draws again. False when the player abandoned meanwhile.
bool Game::DrawForTheStart(int& ComputerMark, int& PlayerMark) {
    for (;;) {
        ShuffleToStock();
        Host.SetButtonVisible(TableButton::QuitBtn, false);
        Host.SetCommentText("Cliquez sur un domino pour savoir qui va commencer.");
        Host.PlaySoundEffect("start");
        WaitForPlayer([] { return false; });
        if (Abandoned) {
            return false;
        }
        Host.PlaySoundEffect("go");
        Host.SetButtonVisible(TableButton::QuitBtn, true);

        TDomino& players = Tile(ClickedTile);
        Reveal(players);
        int drawn = 0;
        do {
            drawn = Random.Below(TileCount) + 1;
        } while (drawn == ClickedTile);
        TDomino& computers = Tile(drawn);
        Host.SetCommentColour(TextColour::Black);
        Host.Say("Je pioche...", Pause::ComputerPicksForStart);
        if (Abandoned) {
            return false;
        }
        Host.SetCommentText("");
        Reveal(computers);

        PlayerMark = players.Weight();
        ComputerMark = computers.Weight();
        Host.PlaySoundEffect("go");
        if (ComputerMark > PlayerMark) {
            Host.Say("C'est moi qui ai tiré le domino le plus fort. Je commence.",
                     Pause::StarterAnnounced);
        } else if (PlayerMark > ComputerMark) {
            Host.Say("C'est vous qui avez tiré le domino le plus fort. C'est vous qui commencez.",
                     Pause::StarterAnnounced);
        } else {
            Host.Say("Egalité. On recommence !", Pause::StartDrawTied);
        }
        if (Abandoned) {
            return false;
        }
        if (ComputerMark != PlayerMark) {
            return true;
        }
    }
}

void Game::ShuffleToStock() {
    Host.SetBusyCursor(true);
    std::array<bool, StockColumns * StockRows> used{};
    Random.Reseed();
    for (TDomino& tile : Tiles) {
        tile.Location = Stock;
        tile.FaceUp = false;
        tile.Horizontal = true;
        Draw(tile);
        int column = 0, row = 0;
        do {
            column = Random.Below(StockColumns);
            row = Random.Below(StockRows);
        } while (used[row * StockColumns + column]);
        used[row * StockColumns + column] = true;
        MoveImage(tile, StockLeft + column * CellWidth, StockTop + row * CellHeight);
    }
    // Every tile is back in the stock, so nothing lies on the chain any more.
    LeftEnd = nullptr;
    RightEnd = nullptr;
    Host.SetBusyCursor(false);
}

Point Game::SlotCorner(::Location hand, int slot) {
    if (hand == PlayerHand) {
        return {PlayerHandLeft + (slot - 1) * CellWidth, PlayerHandTop};
    }
    return {ComputerHandLeft + (slot - 1) * CellWidth, ComputerHandTop};
}

void Game::Deal() {
    RoundEvents.clear();
    for (::Location hand : {ComputerHand, PlayerHand}) {
        for (int slot = 1; slot <= HandSlots; ++slot) {
            int k = 0;
            do {
                k = Random.Below(TileCount) + 1;
            } while (Tile(k).Location != Stock);
            TDomino& tile = Tile(k);
            tile.Location = hand;
            const Point corner = SlotCorner(hand, slot);
            MoveImage(tile, corner.X, corner.Y);
            if (hand == PlayerHand) {
                Reveal(tile);
            }
        }
    }
}

void Game::PlayOpeningTile() {
    TDomino* tile = HeaviestComputerTile();
    if (!tile) {
        return;
    }
    Record(RoundEvent::Kind::Lay, ComputerHand, NumberOf(*tile));
    tile->Location = Chain;
    MoveImage(*tile, TableLeft, TableTop);
    Reveal(*tile);
    LeftEnd = tile;
    RightEnd = tile;
    LeftValue = tile->ValueA;
    RightValue = tile->ValueB;
    if (Rule == RuleDoubleSix) {
        AddPoints(ComputerHand, 1);
    }
}

void Game::BergenOpening(int& ComputerStarts, int& PlayerStarts) {
    TDomino* computersDouble = LowestDouble(Tiles, ComputerHand);
    TDomino* playersDouble = LowestDouble(Tiles, PlayerHand);
    ::Location starter = PlayerHand;
    std::string message;
    if (computersDouble && playersDouble) {
        if (computersDouble->ValueA < playersDouble->ValueA) {
            starter = ComputerHand;
            Reveal(*computersDouble);
            message = "Je possède le double le plus faible (le double " +
                      std::to_string(computersDouble->ValueA) +
                      "). Je marque 2 points et je commence.";
        } else {
            message = "Vous possèdez le double le plus faible (le double " +
                      std::to_string(playersDouble->ValueA) +
                      "). Vous marquez 2 points et vous commencez.";
        }
    } else if (computersDouble) {
        starter = ComputerHand;
        Reveal(*computersDouble);
        message = "Je possède un double (le double " + std::to_string(computersDouble->ValueA) +
                  ") et pas vous. Je marque 2 points et je commence.";
    } else if (playersDouble) {
        message = "Vous possèdez un double (le double " + std::to_string(playersDouble->ValueA) +
                  ") et pas moi. Vous marquez 2 points et vous commencez.";
    } else {
        TDomino* computers = LightestTile(Tiles, ComputerHand);
        TDomino* players = LightestTile(Tiles, PlayerHand);
        if (computers->Weight() < players->Weight()) {
            starter = ComputerHand;
            Reveal(*computers);
            message = "Personne n'a de double, mais je possède le domino le plus faible (" +
                      std::to_string(computers->ValueA) + "-" + std::to_string(computers->ValueB) +
                      "). Je marque 2 points et je commence.";
        } else {
            message = "Personne n'a de double, mais vous possèdez le domino le plus faible (" +
                      std::to_string(players->ValueA) + "-" + std::to_string(players->ValueB) +
                      "). Vous marquez 2 points et vous commencez.";
        }
    }
    ComputerStarts = starter == ComputerHand ? 1 : 0;
    PlayerStarts = starter == PlayerHand ? 1 : 0;
    AddPoints(starter, 2);
    Host.PlaySoundEffect("start");
    Host.ShowMessageDialog(message);
}
