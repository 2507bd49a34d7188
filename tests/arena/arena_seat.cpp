/*
 * Plays the player's seat of a headless arena match. PlayOn hooks Next into the host's Improvise
 * callback, so the host asks the seat what to do at each moment, and only Wait moments get an
 * answer. Choose picks a Decision from the seat's view of the table: the expert's choice, Dovid's
 * choice or a random fitting tile. Gesture turns that decision into the click, pass or drop a
 * player would make. Chance drives every random pick made here.
 */
#include "arena_seat.h"

#include "round_sim.h"
#include "seat_view.h"

#include <vector>

std::optional<ArenaSeat::Kind> ArenaSeat::Named(const std::string& name) {
    if (name == "expert") {
        return Kind::Expert;
    }
    if (name == "dovid") {
        return Kind::Dovid;
    }
    if (name == "random") {
        return Kind::Random;
    }
    return std::nullopt;
}

void ArenaSeat::PlayOn(ScriptedHost& host) {
    // The callback captures this, so the seat must outlive the host's use of it.
    host.Improvise = [this](Moment moment) { return Next(moment); };
}

std::optional<PlayerAction> ArenaSeat::Next(Moment moment) {
    if (moment != Moment::Wait) {
        return std::nullopt;
    }
    if (!Table.PlayerMayMove()) {
        // The draw for the start: any tile of the stock.
        return ClickTile(AnyStockTile());
    }
    return Gesture(Choose());
}

int ArenaSeat::AnyStockTile() {
    std::vector<int> stock;
    for (int k = 1; k <= Game::TileCount; ++k) {
        if (Table.Tile(k).Location == Stock) {
            stock.push_back(k);
        }
    }
    // Chance.Below picks an index into the stock tiles, listed in tile-number order.
    return stock[static_cast<std::size_t>(Chance.Below(static_cast<int>(stock.size())))];
}

Decision ArenaSeat::Choose() {
    const SeatView view = ViewOfSeat(Table, PlayerHand, Other);
    if (Plays == Kind::Expert) {
        return Expert.Decide(view, Chance);
    }
    const RoundSim::State state = RoundSim::FromView(view);
    // Drawing is allowed only while the hand has room and the stock still has tiles.
    const bool mayDraw = Table.CountIn(PlayerHand) < Game::HandSlots && view.StockCount > 0;
    int tile = -1;
    if (Plays == Kind::Dovid) {
        tile = RoundSim::DovidChoice(state, 0);
    } else if (const TileBits::Set fitting = RoundSim::Fitting(state, 0)) {
        std::vector<int> tiles;
        // f &= f - 1 clears the lowest set bit, and countr_zero gives that bit's index. Traced:
        // fitting 0b10100 yields 2 and then 4.
        for (TileBits::Set f = fitting; f; f &= f - 1) {
            tiles.push_back(std::countr_zero(f));
        }
        tile = tiles[static_cast<std::size_t>(Chance.Below(static_cast<int>(tiles.size())))];
    }
    if (tile >= 0) {
        // The bit index is 0-based; adding 1 makes it the tile number. AsPlaced leaves the choice
        // of chain end to the game.
        return {Decision::Kind::Lay, tile + 1, ChainEnd::AsPlaced};
    }
    // Without a move: the described Dovid draws or passes at random (always trying to draw
    // while the other hand is full); the random player draws whenever it may.
    const bool tryToDraw = Plays == Kind::Random || Chance.Below(2) == 1 ||
                           view.OtherHandCount == Game::HandSlots;
    return {tryToDraw && mayDraw ? Decision::Kind::Draw : Decision::Kind::Pass, 0,
            ChainEnd::AsPlaced};
}

PlayerAction ArenaSeat::Gesture(const Decision& move) {
    switch (move.What) {
    case Decision::Kind::Pass:
        return PassTurn();
    case Decision::Kind::Draw:
        return ClickTile(AnyStockTile());
    case Decision::Kind::Lay:
        break;
    }
    const TDomino& tile = Table.Tile(move.Tile);
    const bool fitsLeft = tile.ValueA == Table.LeftValue || tile.ValueB == Table.LeftValue;
    const bool fitsRight = tile.ValueA == Table.RightValue || tile.ValueB == Table.RightValue;
    // An end is chosen only when the chain has two distinct end tiles, the tile fits both and the
    // decision names one end. Otherwise, a plain click lays the tile as the game decides.
    const bool chooses = Table.LeftEnd && Table.LeftEnd != Table.RightEnd && fitsLeft &&
                         fitsRight && move.End != ChainEnd::AsPlaced;
    if (!chooses) {
        return ClickTile(move.Tile);
    }
    // A tile dropped on an end tile's corner goes to that end.
    const TDomino& end = move.End == ChainEnd::Left ? *Table.LeftEnd : *Table.RightEnd;
    // Drops the tile at the chosen end tile's top-left corner.
    return DropTileAt(move.Tile, end.Image.Left, end.Image.Top);
}
