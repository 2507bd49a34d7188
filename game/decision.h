#pragma once

// What a side does on its turn: lay a tile (at an end of its choosing, or where the chain's own
// rule puts it), draw a stock tile, or pass.
enum class ChainEnd { AsPlaced, Left, Right };

struct Decision {
    enum class Kind { Lay, Draw, Pass };
    Kind What = Kind::Pass;
    int Tile = 0; // 1..28 for a lay
    ChainEnd End = ChainEnd::AsPlaced;

    bool operator==(const Decision&) const = default;
};
