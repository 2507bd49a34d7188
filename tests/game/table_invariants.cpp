/*
 * Walks tiles 1 to 28 once, checking each against the spot its location allows, and collects chain
 * tiles and their values on the way. It then checks hand sizes, overlap between every pair of
 * chain tiles, and the chain's ends and open values. Positions are compared with the fixed Places
 * constants, so a pixel drift in the game shows up as a fault. Each fault becomes one readable
 * line, prefixed with the tile number when a tile is involved. The end checks return early when
 * the chain is empty or its ends are not chain tiles, because the later checks dereference both
 * ends.
 */
#include "table_invariants.h"

#include "test_table.h"

#include <array>
#include <set>

std::vector<std::string> InvariantViolations(const Game& game, bool duringTurn) {
    std::vector<std::string> faults;
    auto fault = [&](int k, const std::string& what) {
        faults.push_back("tile " + std::to_string(k) + ": " + what);
    };
    const Rect table = Places::ChainArea;
    std::set<std::pair<int, int>> places;
    std::vector<int> chain;
    // halves[v] counts the halves of chain tiles that show v, for the pairing check at the end.
    std::array<int, 7> halves{};
    for (int k = 1; k <= 28; ++k) {
        const TDomino& tile = game.Tile(k);
        const TileImage& image = tile.Image;
        // The dragged tile lies wherever the mouse left it, so it gets no checks. It is also kept
        // out of the chain values and the taken places.
        if (game.Dragging() && k == game.ClickedTile()) {
            continue;
        }
        switch (tile.Location) {
        case Stock: {
            const Point corner = Places::StockCorner;
            // Integer division truncates toward zero, so an offset slightly left of the grid still
            // yields column 0; the exact-position test below rejects it. Example: Left 239 = 131 +
            // 2 × 54 gives column 2 and passes.
            const int column = (image.Left - corner.X) / Places::ColumnPitch;
            const int row = (image.Top - corner.Y) / Places::RowPitch;
            const bool inCell = column >= 0 && column < 7 && row >= 0 && row < 4 &&
                                image.Left == corner.X + column * Places::ColumnPitch &&
                                image.Top == corner.Y + row * Places::RowPitch;
            if (!inCell) {
                fault(k, "in the stock but off its grid");
            }
            if (!tile.Horizontal) {
                fault(k, "upright in the stock");
            }
            // The stock must lie face down only while the player is to act.
            if (duringTurn && tile.FaceUp) {
                fault(k, "face up in the stock");
            }
            break;
        }
        case PlayerHand:
        case ComputerHand: {
            const bool player = tile.Location == PlayerHand;
            const Point slot1 = player ? Places::PlayerSlot1 : Places::ComputerSlot1;
            const int slot = (image.Left - slot1.X) / Places::ColumnPitch;
            if (image.Top != slot1.Y || image.Left != slot1.X + slot * Places::ColumnPitch ||
                slot < 0 || slot >= 7) {
                fault(k, "in a hand but off its slots");
            }
            if (player && !tile.FaceUp) {
                fault(k, "face down in the player's hand");
            }
            break;
        }
        case Chain:
            chain.push_back(k);
            ++halves[tile.ValueA];
            ++halves[tile.ValueB];
            if (!RectInside(image.Bounds(), table)) {
                fault(k, "on the chain outside the table rectangle");
            }
            if (!tile.FaceUp) {
                fault(k, "face down on the chain");
            }
            break;
        }
        // Stock and hand tiles must each have their own top-left corner. Chain tiles are checked
        // by overlap further down instead.
        if (tile.Location != Chain && !places.insert({image.Left, image.Top}).second) {
            fault(k, "lies where another tile lies");
        }
    }

    for (::Location hand : {PlayerHand, ComputerHand}) {
        if (game.CountIn(hand) > 7) {
            faults.push_back("a hand holds " + std::to_string(game.CountIn(hand)) + " tiles");
        }
    }
    // Tests each pair of chain tiles once.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        for (std::size_t j = i + 1; j < chain.size(); ++j) {
            if (game.Tile(chain[i]).Image.Bounds().Intersects(game.Tile(chain[j]).Image.Bounds())) {
                fault(chain[i], "overlaps tile " + std::to_string(chain[j]) + " on the chain");
            }
        }
    }

    // The ends: none on an empty chain; otherwise chain tiles showing the open values, and
    // every other value of the chain paired off at a joint.
    if (chain.empty()) {
        if (game.LeftEnd || game.RightEnd) {
            faults.push_back("an empty chain has ends");
        }
        return faults;
    }
    if (!game.LeftEnd || !game.RightEnd || game.LeftEnd->Location != Chain ||
        game.RightEnd->Location != Chain) {
        faults.push_back("the chain's ends are not tiles of the chain");
        return faults;
    }
    // The chain holds one tile exactly when both ends are that same tile; a mismatch either way is
    // reported.
    if ((chain.size() == 1) != (game.LeftEnd == game.RightEnd)) {
        faults.push_back("the ends do not match the number of tiles on the chain");
    }
    auto shows = [](const TDomino& tile, int value) {
        return tile.ValueA == value || tile.ValueB == value;
    };
    if (!shows(*game.LeftEnd, game.LeftValue) || !shows(*game.RightEnd, game.RightValue)) {
        faults.push_back("an open value is not on its end tile");
    }
    // Each joint pairs two halves of one value and each open end leaves one half unpaired, so
    // halves minus open ends must be even. Example: 5-0 followed by 0-3 has halves 5:1, 0:2, 3:1
    // with open ends 5 and 3, which all come out even. The double 5-5 alone has 5:2 with both ends
    // 5.
    for (int value = 0; value <= 6; ++value) {
        const int open = (game.LeftValue == value) + (game.RightValue == value);
        if ((halves[value] - open) % 2 != 0) {
            faults.push_back("value " + std::to_string(value) + " is not paired along the chain");
        }
    }
    return faults;
}
