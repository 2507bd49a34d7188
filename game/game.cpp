#include "game.h"

#include <algorithm>

Game::Game(GameHost& host, RandomSource& random) : host_(host), random_(random) {
    // Tile k holds a-b with k = a(a+1)/2 + b + 1: 0-0, 1-0, 1-1, 2-0, ... 6-6.
    int k = 1;
    for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= a; ++b) {
            TDomino& tile = Tile(k);
            tile.ValueA = static_cast<std::uint8_t>(a);
            tile.ValueB = static_cast<std::uint8_t>(b);
            tile.Image.Width = sizes_.BackWidth;
            tile.Image.Height = sizes_.BackHeight;
            stacking_.push_back(k);
            ++k;
        }
    }
}

// --- the table -------------------------------------------------------------------------------

int Game::CountIn(::Location where) const {
    return static_cast<int>(std::count_if(
        Tiles.begin(), Tiles.end(), [where](const TDomino& t) { return t.Location == where; }));
}

int Game::PipsIn(::Location where) const {
    int pips = 0;
    for (const TDomino& t : Tiles) {
        if (t.Location == where) {
            pips += t.Weight();
        }
    }
    return pips;
}

const TDomino* Game::TopmostTile(Point p, const std::function<bool(const TDomino&)>& seen) const {
    for (auto k = stacking_.rbegin(); k != stacking_.rend(); ++k) {
        const TDomino& tile = Tile(*k);
        if (seen(tile) && tile.Image.Bounds().Contains(p)) {
            return &tile;
        }
    }
    return nullptr;
}

int Game::TopmostTileAt(int x, int y) const {
    const TDomino* tile = TopmostTile({x, y}, [](const TDomino&) { return true; });
    return tile ? NumberOf(*tile) : 0;
}

void Game::SetTileSizes(const TileSizes& sizes) {
    sizes_ = sizes;
    for (TDomino& tile : Tiles) {
        Draw(tile);
    }
}

void Game::Draw(TDomino& tile) {
    int width = sizes_.BackWidth, height = sizes_.BackHeight;
    if (tile.FaceUp && tile.Horizontal) {
        width = sizes_.FaceHWidth;
        height = sizes_.FaceHHeight;
    } else if (tile.FaceUp) {
        width = sizes_.FaceVWidth;
        height = sizes_.FaceVHeight;
    }
    const int k = NumberOf(tile);
    if (tile.Image.Width != width || tile.Image.Height != height) {
        tile.Image.Width = width;
        tile.Image.Height = height;
        host_.TileMoved(k);
    }
    host_.TileRepainted(k);
}

void Game::Flip(TDomino& tile) {
    std::swap(tile.ValueA, tile.ValueB);
    Draw(tile);
}

void Game::Reveal(TDomino& tile) {
    tile.FaceUp = true;
    Draw(tile);
}

void Game::MoveImage(TDomino& tile, int left, int top) {
    if (tile.Image.Left == left && tile.Image.Top == top) {
        return;
    }
    tile.Image.Left = left;
    tile.Image.Top = top;
    host_.TileMoved(NumberOf(tile));
}

void Game::Raise(TDomino& tile) {
    const int k = NumberOf(tile);
    std::erase(stacking_, k);
    stacking_.push_back(k);
    host_.TileRaised(k);
}

void Game::SetCursor(TDomino& tile, bool handPoint) {
    if (tile.Image.HandCursor == handPoint) {
        return;
    }
    tile.Image.HandCursor = handPoint;
    host_.TileCursorChanged(NumberOf(tile));
}

void Game::SetTilesCursor(bool handPoint) {
    for (TDomino& tile : Tiles) {
        SetCursor(tile, handPoint);
    }
}

void Game::UpdateStockCursor() {
    const bool mayDraw = CountIn(PlayerHand) < HandSlots;
    for (TDomino& tile : Tiles) {
        if (tile.Location == Stock) {
            SetCursor(tile, mayDraw);
        }
    }
}

void Game::ResetButtons() {
    host_.SetButtonVisible(TableButton::PlayBtn, true);
    host_.SetButtonVisible(TableButton::RulesBtn, true);
    host_.SetButtonVisible(TableButton::AbortBtn, false);
    host_.SetButtonVisible(TableButton::PassBtn, false);
    SetTilesCursor(false);
    host_.SetCommentText("");
    host_.SetCommentColour(TextColour::Black);
}

void Game::ShowScore(::Location side) {
    if (side == PlayerHand) {
        host_.SetScoreText(ScoreLabel::Label6, std::to_string(playerScore_));
    } else {
        host_.SetScoreText(ScoreLabel::Label5, std::to_string(computerScore_));
    }
}

void Game::AddPoints(::Location side, int points) {
    (side == PlayerHand ? playerScore_ : computerScore_) += points;
    ShowScore(side);
}

// --- the player's handlers -------------------------------------------------------------------

void Game::Button2Click() {
    host_.PlaySoundEffect("passej");
    passRequested_ = true;
}

void Game::Button3Click() {
    host_.PlaySoundEffect("abandon");
    ResetButtons();
    abandoned_ = true;
    // A tile held by the mouse is let go: it goes back to the stock with all the others.
    dragging_ = false;
    pressInWait_ = false;
    ShuffleToStock();
    // The abandon may come from closing the window during the draw for the start, while the
    // Quit button is hidden.
    host_.SetButtonVisible(TableButton::QuitBtn, true);
}

bool Game::IsTile(int k) {
    return k >= 1 && k <= TileCount;
}

void Game::KovaImage1Click(int k) {
    // Only the click that ends a press of this wait counts.
    if (!IsTile(k) || !pressInWait_ || k != clickedTile_) {
        return;
    }
    if (Tile(k).Location == Stock) {
        waitingForClick_ = false;
    }
}

void Game::KovaImage1MouseDown(int k, MouseButton /*button*/, bool leftDown, int x, int y) {
    // A press while the match is busy starts nothing, and a second button pressed during a
    // drag does not restart it (the tile's slot stays recorded).
    if (!IsTile(k) || !waitingForClick_ || dragging_) {
        return;
    }
    clickedTile_ = k;
    pressInWait_ = true;
    TDomino& tile = Tile(k);
    if (tile.Location != PlayerHand || !playerMayMove_) {
        return;
    }
    dragOriginLeft_ = tile.Image.Left;
    dragOriginTop_ = tile.Image.Top;
    dragOriginTile_ = k;
    if (!leftDown) {
        return;
    }
    Raise(tile);
    dragging_ = true;
    dragY_ = y;
    dragX_ = x;
}

void Game::KovaImage1MouseMove(int k, int x, int y) {
    if (!IsTile(k) || !dragging_ || k != clickedTile_) {
        return;
    }
    TDomino& tile = Tile(k);
    MoveImage(tile, tile.Image.Left + x - dragX_, tile.Image.Top + y - dragY_);
}

void Game::KovaImage1MouseUp(int /*k*/, MouseButton /*button*/, int /*x*/, int /*y*/) {
    // The release of a press made while the match was busy is not an action.
    if (!pressInWait_) {
        return;
    }
    pressInWait_ = false;
    dragging_ = false;
    waitingForClick_ = false;
}

void Game::KeyboardPress(int k, ChainEnd end) {
    if (!IsTile(k) || !waitingForClick_ || dragging_) {
        return;
    }
    // A press without the left button starts no drag; its release ends the wait.
    KovaImage1MouseDown(k, MouseButton::Right, false, 0, 0);
    chosenEnd_ = end;
    KovaImage1MouseUp(k, MouseButton::Right, 0, 0);
}

void Game::WaitForPlayer(const std::function<bool()>& actionTaken) {
    pressInWait_ = false;
    chosenEnd_ = ChainEnd::AsPlaced;
    waitingForClick_ = true;
    host_.WaitUntil([&] { return abandoned_ || !waitingForClick_ || actionTaken(); });
    waitingForClick_ = false;
    EndPress();
}

void Game::EndPress() {
    // The wait ended by a pass (or an abandon) while a tile was held: the press is over, its
    // release will be no action, and a dragged tile goes back to its slot.
    if (dragging_ && !abandoned_ && dragOriginTile_ != 0) {
        MoveImage(Tile(dragOriginTile_), dragOriginLeft_, dragOriginTop_);
    }
    dragging_ = false;
    pressInWait_ = false;
}
