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
    // Under LowestDouble, tile numbers grow with a, so the doubles 0-0, 1-1, ... 6-6 come in
    // rising order.
    return nullptr;
}

// The tile of a hand with the smallest pip sum, the lowest tile number on ties.
TDomino* LightestTile(std::array<TDomino, Game::TileCount>& tiles, Location hand) {
    TDomino* lightest = nullptr;
    for (TDomino& tile : tiles) {
        // The strict comparison keeps the earlier tile on a tie, hence the lowest number.
        if (tile.Location == hand && (!lightest || tile.Weight() < lightest->Weight())) {
            lightest = &tile;
        }
    }
    return lightest;
}

} // namespace

void Game::Button1Click() {
    // The host's event processing can run this handler again inside a running match; that nested
    // Play click starts nothing.
    if (running_) {
        return;
    }
    running_ = true;
    // A rule the settings could not name plays as the first one.
    if (!IsRule(rule_)) {
        rule_ = RuleDoubleSix;
    }
    // Cleared so that an abandon of the last match does not stop this one at its first wait.
    abandoned_ = false;
    playerScore_ = 0;
    ShowScore(PlayerHand);
    computerScore_ = 0;
    ShowScore(ComputerHand);
    // Red tells that a side's last action scored; the last match's colours mean nothing here,
    // and under rules 0 and 1 nothing else would ever clear them.
    host_.SetScoreColour(ScoreLabel::Label5, TextColour::White);
    host_.SetScoreColour(ScoreLabel::Label6, TextColour::White);
    if (rule_ == RuleDoubleSix) {
        // A single round, whose settlement has already told its result.
        NewRound();
    } else {
        PlayRounds();
    }
    running_ = false;
}

// Abandon and the end of the match are checked before each round, so the result is reported once,
// and only when no abandon came first.
void Game::PlayRounds() {
    roundNumber_ = 1;
    roundOutcome_ = NoRoundWinner;
    for (;;) {
        if (abandoned_) {
            return;
        }
        if (MatchOver()) {
            ReportMatchResult();
            return;
        }
        NewRound();
        if (abandoned_) {
            return;
        }
        // Only this rule credits the pip difference after each round; the others score during
        // play.
        if (rule_ == RuleDoubleSixPoints) {
            AwardRoundPoints();
            if (abandoned_) {
                return;
            }
        }
        ++roundNumber_;
        // The number is already incremented: after the first round the text names the second.
        std::string text = "Passons à la " + std::to_string(roundNumber_) + "° manche...";
        if (rule_ == RuleMuggins || rule_ == RuleBergen) {
            text += " Pour l'instant, vous avez " + std::to_string(playerScore_) +
                    " points, et moi " + std::to_string(computerScore_) + ".";
        }
        // When this round ended the match, the result is told instead.
        if (!MatchOver()) {
            host_.ShowMessageDialog(text);
        }
    }
}

void Game::NewRound() {
    // A Pass clicked in an earlier round must not count in this one.
    passRequested_ = false;
    for (TableButton button : {TableButton::PlayBtn, TableButton::RulesBtn, TableButton::PassBtn,
                               TableButton::AbortBtn}) {
        host_.SetButtonVisible(button, false);
    }
    // During the draw for the start any stock tile may be clicked, so every tile shows the
    // hand-point.
    SetTilesCursor(true);

    int ComputerMark = 0, PlayerMark = 0;
    // Under Bergen there is no draw for the start: both marks stay 0 until BergenOpening sets
    // them.
    if (rule_ != RuleBergen && !DrawForTheStart(ComputerMark, PlayerMark)) {
        return;
    }
    // The draw for the start left two tiles face up; the shuffle turns all of them down again
    // before the deal.
    ShuffleToStock();
    Deal();
    if (rule_ == RuleBergen) {
        BergenOpening(ComputerMark, PlayerMark);
        if (abandoned_) {
            return;
        }
    }

    // From here only the player's hand tiles show the hand-point.
    SetTilesCursor(false);
    for (TDomino& tile : Tiles) {
        if (tile.Location == PlayerHand) {
            SetCursor(tile, true);
        }
    }
    // Otherwise the chain stays empty (the shuffle emptied it) and the player lays first.
    if (ComputerMark > PlayerMark) {
        // Under Bergen the marks are 1 and 0 from BergenOpening; otherwise they are the two pip
        // sums drawn for the start.
        PlayOpeningTile();
    }
    host_.PlaySoundEffect("go");
    host_.SetCommentText("A vous !");
    TurnLoop();
}

// Each side draws a tile from the stock, the player by clicking one; the heavier tile starts and
// a tie draws again. False when the player abandoned meanwhile.
bool Game::DrawForTheStart(int& ComputerMark, int& PlayerMark) {
    // Each pass reshuffles, so a tie is drawn again from a fresh stock.
    for (;;) {
        ShuffleToStock();
        host_.SetButtonVisible(TableButton::QuitBtn, false);
        host_.SetCommentText("Cliquez sur un domino pour savoir qui va commencer.");
        host_.PlaySoundEffect("start");
        // The predicate never holds: only the player's press and release of a tile, or an abandon,
        // end this wait.
        WaitForPlayer([] { return false; });
        if (abandoned_) {
            return false;
        }
        host_.PlaySoundEffect("go");
        host_.SetButtonVisible(TableButton::QuitBtn, true);

        // clickedTile_ was set by the press that ended the wait.
        TDomino& players = Tile(clickedTile_);
        Reveal(players);
        int drawn = 0;
        do {
            // Below(28) + 1 gives 1..28; drawing again until it differs keeps the computer from
            // taking the player's tile.
            drawn = random_.Below(TileCount) + 1;
        } while (drawn == clickedTile_);
        TDomino& computers = Tile(drawn);
        host_.SetCommentColour(TextColour::Black);
        host_.Say("Je pioche...", Pause::ComputerPicksForStart);
        if (abandoned_) {
            return false;
        }
        host_.SetCommentText("");
        Reveal(computers);

        // The pip sums decide: the player's 6-4 against the computer's 5-5 is 10 against 10, a
        // tie, and the loop draws again.
        PlayerMark = players.Weight();
        ComputerMark = computers.Weight();
        host_.PlaySoundEffect("go");
        if (ComputerMark > PlayerMark) {
            host_.Say("C'est moi qui ai tiré le domino le plus fort. Je commence.",
                     Pause::StarterAnnounced);
        } else if (PlayerMark > ComputerMark) {
            host_.Say("C'est vous qui avez tiré le domino le plus fort. C'est vous qui commencez.",
                     Pause::StarterAnnounced);
        } else {
            host_.Say("Egalité. On recommence !", Pause::StartDrawTied);
        }
        if (abandoned_) {
            return false;
        }
        if (ComputerMark != PlayerMark) {
            return true;
        }
    }
}

void Game::ShuffleToStock() {
    host_.SetBusyCursor(true);
    // One flag per stock cell; the grid needs at least 28 cells, or the search for a free cell
    // below never ends.
    std::array<bool, StockColumns * StockRows> used{};
    random_.Reseed();
    for (TDomino& tile : Tiles) {
        tile.Location = Stock;
        tile.FaceUp = false;
        // Each tile is reset face down and horizontal; Draw then gives its image the back's size.
        tile.Horizontal = true;
        Draw(tile);
        int column = 0, row = 0;
        do {
            column = random_.Below(StockColumns);
            row = random_.Below(StockRows);
        } while (used[row * StockColumns + column]);
        used[row * StockColumns + column] = true;
        MoveImage(tile, StockLeft + column * CellWidth, StockTop + row * CellHeight);
    }
    // Every tile is back in the stock, so nothing lies on the chain any more.
    LeftEnd = nullptr;
    RightEnd = nullptr;
    host_.SetBusyCursor(false);
}

// Slots count from 1: slot 1 lies at the hand's corner, slot 7 six cell pitches to its right.
Point Game::SlotCorner(::Location hand, int slot) {
    if (hand == PlayerHand) {
        return {PlayerHandLeft + (slot - 1) * CellWidth, PlayerHandTop};
    }
    return {ComputerHandLeft + (slot - 1) * CellWidth, ComputerHandTop};
}

void Game::Deal() {
    // The round's record starts at the deal, before any lay, draw or pass.
    roundEvents_.clear();
    for (::Location hand : {ComputerHand, PlayerHand}) {
        for (int slot = 1; slot <= HandSlots; ++slot) {
            int k = 0;
            // A random tile is drawn until one still in the stock turns up; the computer's seven
            // come first, then the player's.
            do {
                k = random_.Below(TileCount) + 1;
            } while (Tile(k).Location != Stock);
            TDomino& tile = Tile(k);
            tile.Location = hand;
            const Point corner = SlotCorner(hand, slot);
            MoveImage(tile, corner.X, corner.Y);
            // Only the player's tiles are turned face up; the computer's stay hidden.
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
    // Recorded before the tile leaves the hand, while the chain is still empty.
    Record(RoundEvent::Kind::Lay, ComputerHand, NumberOf(*tile));
    tile->Location = Chain;
    MoveImage(*tile, TableLeft, TableTop);
    Reveal(*tile);
    // A lone tile is both ends: ValueA opens the left end and ValueB the right.
    LeftEnd = tile;
    RightEnd = tile;
    LeftValue = tile->ValueA;
    RightValue = tile->ValueB;
    // Only under this rule does the opening lay score a point, credited to the computer.
    if (rule_ == RuleDoubleSix) {
        AddPoints(ComputerHand, 1);
    }
}

void Game::BergenOpening(int& ComputerStarts, int& PlayerStarts) {
    TDomino* computersDouble = LowestDouble(Tiles, ComputerHand);
    TDomino* playersDouble = LowestDouble(Tiles, PlayerHand);
    ::Location starter = PlayerHand;
    std::string message;
    if (computersDouble && playersDouble) {
        // A double's two halves are equal, so ValueA is its value; two hands never hold the same
        // double, so the else branch means the player's double is lower.
        if (computersDouble->ValueA < playersDouble->ValueA) {
            starter = ComputerHand;
            Reveal(*computersDouble);
            message = "Je possède le double le plus faible (le double " +
                      std::to_string(computersDouble->ValueA) +
                      "). Je marque 2 points et je commence.";
        } else {
            message = "Vous possédez le double le plus faible (le double " +
                      std::to_string(playersDouble->ValueA) +
                      "). Vous marquez 2 points et vous commencez.";
        }
    } else if (computersDouble) {
        starter = ComputerHand;
        Reveal(*computersDouble);
        message = "Je possède un double (le double " + std::to_string(computersDouble->ValueA) +
                  ") et pas vous. Je marque 2 points et je commence.";
    } else if (playersDouble) {
        message = "Vous possédez un double (le double " + std::to_string(playersDouble->ValueA) +
                  ") et pas moi. Vous marquez 2 points et vous commencez.";
    } else {
        // Both hands hold seven tiles after the deal, so neither result is null; on equal pip sums
        // the else branch makes the player the starter, as 3-0 against 2-1 does.
        TDomino* computers = LightestTile(Tiles, ComputerHand);
        TDomino* players = LightestTile(Tiles, PlayerHand);
        if (computers->Weight() < players->Weight()) {
            starter = ComputerHand;
            Reveal(*computers);
            message = "Personne n'a de double, mais je possède le domino le plus faible (" +
                      std::to_string(computers->ValueA) + "-" + std::to_string(computers->ValueB) +
                      "). Je marque 2 points et je commence.";
        } else {
            message = "Personne n'a de double, mais vous possédez le domino le plus faible (" +
                      std::to_string(players->ValueA) + "-" + std::to_string(players->ValueB) +
                      "). Vous marquez 2 points et vous commencez.";
        }
    }
    // These 1 and 0 marks feed NewRound's comparison that decides whether the computer lays the
    // opening tile.
    ComputerStarts = starter == ComputerHand ? 1 : 0;
    PlayerStarts = starter == PlayerHand ? 1 : 0;
    // The starter scores 2 points; only the computer's tile needed revealing, since the player's
    // hand is already face up.
    AddPoints(starter, 2);
    host_.PlaySoundEffect("start");
    host_.ShowMessageDialog(message);
}
