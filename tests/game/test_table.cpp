/*
 * Puts tiles straight into a position by writing their locations, faces and pixel positions from
 * Places, and by setting the chain's ends directly. LayOnChain is the one helper that goes through
 * the game's own placement.
 */
#include "test_table.h"

#include <algorithm>

int TileOf(int a, int b) {
    const int high = std::max(a, b), low = std::min(a, b);
    // Example: 6-5 gives 6·7/2 + 5 + 1 = 27, 0-0 gives 1, and 6-6 gives 28.
    return high * (high + 1) / 2 + low + 1;
}

void SetHands(Game& game, const std::vector<int>& computer, const std::vector<int>& player) {
    // Shuffling first sends every tile back to the stock, so tiles named in neither list stay
    // there.
    game.ShuffleToStock();
    for (Location hand : {ComputerHand, PlayerHand}) {
        const std::vector<int>& tiles = hand == PlayerHand ? player : computer;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            TDomino& tile = game.Tile(tiles[i]);
            tile.Location = hand;
            tile.FaceUp = hand == PlayerHand;
            const Point slot1 = hand == PlayerHand ? Places::PlayerSlot1 : Places::ComputerSlot1;
            // Slot i lies i column pitches to the right of the first slot.
            tile.Image.Left = slot1.X + static_cast<int>(i) * Places::ColumnPitch;
            tile.Image.Top = slot1.Y;
            tile.Image.HandCursor = hand == PlayerHand;
        }
    }
}

void OpenChain(Game& game, int k) {
    TDomino& tile = game.Tile(k);
    tile.Location = Chain;
    tile.FaceUp = true;
    tile.Image.Left = Places::ChainCorner.X;
    tile.Image.Top = Places::ChainCorner.Y;
    tile.Image.HandCursor = false;
    // Both ends point at the one tile, with ValueA open on the left and ValueB on the right.
    game.LeftEnd = &tile;
    game.RightEnd = &tile;
    game.LeftValue = tile.ValueA;
    game.RightValue = tile.ValueB;
}

void LayOnChain(Game& game, int k, Location from) {
    TDomino& tile = game.Tile(k);
    // The tile is marked as held in the given hand before the game places it.
    tile.Location = from;
    tile.FaceUp = true;
    game.PlaceOnChain(tile);
}

int Showing(Game& game, int a, int b) {
    const int k = TileOf(a, b);
    // A double always shows a first, so it is never flipped.
    if (game.Tile(k).ValueA != a) {
        game.Flip(game.Tile(k));
    }
    return k;
}
