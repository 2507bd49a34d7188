#include "game.h"

#include <algorithm>

Game::Game(GameHost& host, RandomSource& random) : Host(host), Random(random) {
    // Tile k holds a-b with k = a(a+1)/2 + b + 1: 0-0, 1-0, 1-1, 2-0, ... 6-6.
    int k = 1;
    for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= a; ++b) {
            TDomino& tile = Tile(k);
            tile.ValueA = static_cast<std::uint8_t>(a);
            tile.ValueB = static_cast<std::uint8_t>(b);
            tile.Image.Width = Sizes.BackWidth;
            tile.Image.Height = Sizes.BackHeight;
            Stacking.push_back(k);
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
    for (auto k = Stacking.rbegin(); k != Stacking.rend(); ++k) {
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
    Sizes = sizes;
    for (TDomino& tile : Tiles) {
        Draw(tile);
    }
}

void Game::Draw(TDomino& tile) {
    int width = Sizes.BackWidth, height = Sizes.BackHeight;
    if (tile.FaceUp && tile.Horizontal) {
        width = Sizes.FaceHWidth;
        height = Sizes.FaceHHeight;
    } else if (tile.FaceUp) {
        width = Sizes.FaceVWidth;
        height = Sizes.FaceVHeight;
    }
    const int k = NumberOf(tile);
    if (tile.Image.Width != width || tile.Image.Height != height) {
        tile.Image.Width = width;
        tile.Image.Height = height;
        Host.TileMoved(k);
    }
    Host.TileRepainted(k);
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
    Host.TileMoved(NumberOf(tile));
}

void Game::Raise(TDomino& tile) {
    const int k = NumberOf(tile);
    std::erase(Stacking, k);
    Stacking.push_back(k);
    Host.TileRaised(k);
}

void Game::SetCursor(TDomino& tile, bool handPoint) {
    if (tile.Image.HandCursor == handPoint) {
        return;
    }
    tile.Image.HandCursor = handPoint;
    Host.TileCursorChanged(NumberOf(tile));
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
    Host.SetButtonVisible(TableButton::PlayBtn, true);
    Host.SetButtonVisible(TableButton::RulesBtn, true);
    Host.SetButtonVisible(TableButton::AbortBtn, false);
    Host.SetButtonVisible(TableButton::PassBtn, false);
    SetTilesCursor(false);
    Host.SetCommentText("");
    Host.SetCommentColour(TextColour::Black);
}

void Game::ShowScore(::Location side) {
    if (side == PlayerHand) {
        Host.SetScoreText(ScoreLabel::Label6, std::to_string(PlayerScore));
    } else {
        Host.SetScoreText(ScoreLabel::Label5, std::to_string(ComputerScore));
    }
}

void Game::AddPoints(::Location side, int points) {
    (side == PlayerHand ? PlayerScore : ComputerScore) += points;
    ShowScore(side);
}

// --- the player's handlers -------------------------------------------------------------------

void Game::Button2Click() {
    Host.PlaySoundEffect("passej");
    PassRequested = true;
}

void Game::Button3Click() {
    Host.PlaySoundEffect("abandon");
    ResetButtons();
    Abandoned = true;
    // A tile held by the mouse is let go: it goes back to the stock with all the others.
    Dragging = false;
    PressInWait = false;
    ShuffleToStock();
    // The abandon may come from closing the window during the draw for the start, while the
    // Quit button is hidden.
    Host.SetButtonVisible(TableButton::QuitBtn, true);
}

bool Game::IsTile(int k) {
    return k >= 1 && k <= TileCount;
}

void Game::KovaImage1Click(int k) {
    // Only the click that ends a press of this wait counts.
    if (!IsTile(k) || !PressInWait || k != ClickedTile) {
        return;
    }
    if (Tile(k).Location == Stock) {
        WaitingForClick = false;
    }
}

void Game::KovaImage1MouseDown(int k, MouseButton /*button*/, bool leftDown, int x, int y) {
    // A press while the match is busy starts nothing, and a second button pressed during a
    // drag does not restart it (the tile's slot stays recorded).
    if (!IsTile(k) || !WaitingForClick || Dragging) {
        return;
    }
    ClickedTile = k;
    PressInWait = true;
    TDomino& tile = Tile(k);
    if (tile.Location != PlayerHand || !PlayerMayMove) {
        return;
    }
    DragOriginLeft = tile.Image.Left;
    DragOriginTop = tile.Image.Top;
    DragOriginTile = k;
    if (!leftDown) {
        return;
    }
    Raise(tile);
    Dragging = true;
    DragY = y;
    DragX = x;
}

void Game::KovaImage1MouseMove(int k, int x, int y) {
    if (!IsTile(k) || !Dragging || k != ClickedTile) {
        return;
    }
    TDomino& tile = Tile(k);
    MoveImage(tile, tile.Image.Left + x - DragX, tile.Image.Top + y - DragY);
}

void Game::KovaImage1MouseUp(int /*k*/, MouseButton /*button*/, int /*x*/, int /*y*/) {
    // The release of a press made while the match was busy is not an action.
    if (!PressInWait) {
        return;
    }
    PressInWait = false;
    Dragging = false;
    WaitingForClick = false;
}

void Game::WaitForPlayer(const std::function<bool()>& actionTaken) {
    PressInWait = false;
    WaitingForClick = true;
    Host.WaitUntil([&] { return Abandoned || !WaitingForClick || actionTaken(); });
    WaitingForClick = false;
    EndPress();
}

void Game::EndPress() {
    // The wait ended by a pass (or an abandon) while a tile was held: the press is over, its
    // release will be no action, and a dragged tile goes back to its slot.
    if (Dragging && !Abandoned && DragOriginTile != 0) {
        MoveImage(Tile(DragOriginTile), DragOriginLeft, DragOriginTop);
    }
    Dragging = false;
    PressInWait = false;
}
