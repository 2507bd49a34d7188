// A dealt round, turn by turn: the player acts first, then the computer, until the round is
// settled or abandoned.

#include "game.h"
#include "pauses.h"

void Game::TurnLoop() {
    host_.SetButtonVisible(TableButton::PassBtn, true);
    host_.SetButtonVisible(TableButton::AbortBtn, true);
    while (!abandoned_) {
        if (!PlayerTurn() || EndOfRound()) {
            return;
        }
        ComputerTurn();
        if (abandoned_ || EndOfRound()) {
            return;
        }
    }
}

// The player's turn, repeated until an action is accepted: a pass, a draw or a tile laid.
// False when the player abandoned.
bool Game::PlayerTurn() {
    for (;;) {
        if (abandoned_) {
            return false;
        }
        playerMayMove_ = true;
        UpdateStockCursor();
        passRequested_ = false;
        WaitForPlayer([this] { return passRequested_; });
        playerMayMove_ = false;
        if (abandoned_) {
            return false;
        }
        if (passRequested_) {
            Record(RoundEvent::Kind::Pass, PlayerHand);
            return true;
        }
        // Where a tile was dropped plays no part in accepting it.
        TDomino& tile = Tile(clickedTile_);
        if (tile.Location == Stock && tile.Image.HandCursor) {
            PlayerDraws(tile);
            return true;
        }
        if (tile.Location == PlayerHand && (!LeftEnd || Fits(tile))) {
            PlayerLays(tile);
            return !abandoned_;
        }
        RefuseAction(tile);
    }
}

void Game::RefuseAction(TDomino& tile) {
    host_.PlaySoundEffect("bad");
    if (tile.Location == PlayerHand && dragOriginTile_ == NumberOf(tile)) {
        MoveImage(tile, dragOriginLeft_, dragOriginTop_);
    }
}

void Game::PlayerLays(TDomino& tile) {
    if (LeftEnd) {
        PlaceOnChain(tile);
        if (abandoned_) {
            return;
        }
    } else {
        // The player opens: the tile goes to the corner of the table as it lies, silently.
        Record(RoundEvent::Kind::Lay, PlayerHand, NumberOf(tile));
        tile.Location = Chain;
        MoveImage(tile, TableLeft, TableTop);
        LeftEnd = &tile;
        RightEnd = &tile;
        LeftValue = tile.ValueA;
        RightValue = tile.ValueB;
        if (rule_ == RuleDoubleSix) {
            AddPoints(PlayerHand, 1);
        }
    }
    SetCursor(tile, false);
}

void Game::ComputerTurn() {
    const bool scoredInPlay = rule_ == RuleMuggins || rule_ == RuleBergen;
    if (scoredInPlay) {
        RefreshScoreLabels(PlayerHand);
    }
    host_.Say("A moi !", Pause::ComputerThinksLeast + random_.Below(Pause::ComputerThinksSpread));
    if (abandoned_) {
        return;
    }
    // Without a move the computer draws or passes; both levels always try to draw while the
    // player's hand is full, so that a round nobody can play ends as blocked.
    ComputerDecider& decider =
        level_ == LevelExpert ? static_cast<ComputerDecider&>(expertLevel_) : normalLevel_;
    const Decision move = decider.Decide(*this, random_);
    if (move.What == Decision::Kind::Lay && IsTile(move.Tile)) {
        TDomino& tile = Tile(move.Tile);
        tile.FaceUp = true;
        PlaceOnChain(tile, move.End);
        if (abandoned_) {
            return;
        }
        Draw(tile);
    } else {
        if (move.What == Decision::Kind::Draw) {
            ComputerPassOrDraw();
        } else {
            ComputerPasses();
        }
        if (abandoned_) {
            return;
        }
    }
    host_.PlaySoundEffect("go");
    if (scoredInPlay) {
        RefreshScoreLabels(ComputerHand);
    }
    host_.SetCommentText("A vous !");
}

void Game::ComputerPasses() {
    Record(RoundEvent::Kind::Pass, ComputerHand);
    host_.PlaySoundEffect("passeo");
    host_.SetCommentColour(TextColour::Black);
    host_.Say("Je passe.", Pause::ComputerPasses);
}

void Game::ComputerPassOrDraw() {
    if (CountIn(ComputerHand) == HandSlots || CountIn(Stock) == 0) {
        ComputerPasses();
        return;
    }
    Record(RoundEvent::Kind::Draw, ComputerHand);
    host_.PlaySoundEffect("piocheo");
    host_.SetCommentColour(TextColour::Black);
    host_.Say("Je pioche.", Pause::ComputerDraws);
    if (abandoned_) {
        return;
    }
    std::vector<TDomino*> stock;
    for (TDomino& tile : Tiles) {
        if (tile.Location == Stock) {
            stock.push_back(&tile);
        }
    }
    // The tile stays face down and keeps its cursor.
    TDomino& tile = *stock[static_cast<std::size_t>(random_.Below(static_cast<int>(stock.size())))];
    tile.Location = ComputerHand;
    if (const int slot = FirstFreeSlot(ComputerHand)) {
        const Point corner = SlotCorner(ComputerHand, slot);
        MoveImage(tile, corner.X, corner.Y);
    }
}

void Game::PlayerDraws(TDomino& tile) {
    Record(RoundEvent::Kind::Draw, PlayerHand);
    tile.Location = PlayerHand;
    if (const int slot = FirstFreeSlot(PlayerHand)) {
        const Point corner = SlotCorner(PlayerHand, slot);
        MoveImage(tile, corner.X, corner.Y);
    }
    // The tile keeps the hand-point it showed in the stock.
    Reveal(tile);
    host_.PlaySoundEffect("piochej");
}

// The first slot of a hand's row whose top-left corner no tile of that hand covers; 0 when
// every slot is taken.
int Game::FirstFreeSlot(::Location hand) const {
    for (int slot = 1; slot <= HandSlots; ++slot) {
        const bool taken = TopmostTile(
            SlotCorner(hand, slot), [hand](const TDomino& tile) { return tile.Location == hand; });
        if (!taken) {
            return slot;
        }
    }
    return 0;
}

// Rules 2 and 3: both totals, and the side's own label red when its action left ends that score.
void Game::RefreshScoreLabels(::Location side) {
    ShowScore(PlayerHand);
    ShowScore(ComputerHand);
    const bool scoring = rule_ == RuleMuggins ? EndsMultipleOfFive() : EndsEqual();
    host_.SetScoreColour(side == PlayerHand ? ScoreLabel::Label6 : ScoreLabel::Label5,
                        scoring ? TextColour::Red : TextColour::White);
}

void Game::Record(RoundEvent::Kind what, ::Location side, int tile) {
    roundEvents_.push_back({what, side, tile, LeftEnd == nullptr, LeftValue, RightValue});
}
