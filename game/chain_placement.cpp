// Laying a tile on the chain: which end, which way round, and where on the table.

#include "game.h"

// A tile the player dragged this turn and let go elsewhere than its slot; its image's top-left
// corner is the drop position. A clicked tile and every computer tile are not dropped.
bool Game::Dropped(const TDomino& tile) const {
    return tile.Location == PlayerHand && dragOriginTile_ == NumberOf(tile) &&
           (tile.Image.Left != dragOriginLeft_ || tile.Image.Top != dragOriginTop_);
}

bool Game::ProbeFree(int k, const TDomino& q) const {
    const std::optional<Point> point = AnchorPoint(q.Image.Bounds(), q.Horizontal, k);
    if (!point) {
        return true;
    }
    // Only tiles of the chain occupy a point: the tile being laid, a dragged tile or any other
    // image lying over it is looked through.
    return !TopmostTile(*point, [](const TDomino& tile) { return tile.Location == Chain; });
}

void Game::PlaceOnChain(TDomino& tile, ChainEnd end) {
    Record(RoundEvent::Kind::Lay, tile.Location, NumberOf(tile));
    host_.PlaySoundEffect("clicdom");
    if (rule_ == RuleDoubleSix) {
        AddPoints(tile.Location, 1);
    }
    const bool dropped = Dropped(tile);
    // The end asked for: the computer's decision names it, and only the player's tile of this
    // turn carries the end its key named.
    const ChainEnd asked = end != ChainEnd::AsPlaced     ? end
                           : tile.Location == PlayerHand ? chosenEnd_
                                                         : ChainEnd::AsPlaced;

    if (!LeftEnd) {
        MoveImage(tile, TableLeft, TableTop);
        tile.FaceUp = true;
        Draw(tile);
        LeftEnd = &tile;
        RightEnd = &tile;
        LeftValue = tile.ValueA;
        RightValue = tile.ValueB;
        tile.Location = Chain;
        return;
    }

    const Rect table = Rect::FromCorners(TableLeft, TableTop, TableRight, TableBottom);
    const Rect placed = tile.Image.Bounds();
    if (LeftEnd == RightEnd) {
        // The second tile: under the first tile's left half, or to its right.
        TDomino& first = *LeftEnd;
        const Rect f = first.Image.Bounds();
        const bool fitsLeft = tile.ValueA == LeftValue || tile.ValueB == LeftValue;
        const bool fitsRight = tile.ValueA == RightValue || tile.ValueB == RightValue;
        bool toRight = dropped && first.IsDouble()
                           ? DistanceToTopRight(placed, f) < DistanceToTopLeft(placed, f)
                           : !fitsLeft;
        if (asked != ChainEnd::AsPlaced && fitsLeft && fitsRight) {
            toRight = asked == ChainEnd::Right;
        }
        const auto rows = ChainCandidates(f, first.Horizontal, !toRight);
        ExtendEnd(tile, !toRight, toRight ? &rows[0] : &rows[1]);
    } else {
        const bool fitsBoth = LeftValue == RightValue ||
                              (tile.ValueA == LeftValue && tile.ValueB == RightValue) ||
                              (tile.ValueB == LeftValue && tile.ValueA == RightValue);
        bool atLeft = false;
        if (fitsBoth && asked != ChainEnd::AsPlaced) {
            atLeft = asked == ChainEnd::Left;
        } else if (dropped && fitsBoth) {
            // The end whose end tile lies nearer the drop, the left one on a tie.
            atLeft = !(DistanceToTopLeft(placed, RightEnd->Image.Bounds()) <
                       DistanceToTopLeft(placed, LeftEnd->Image.Bounds()));
        } else {
            atLeft = tile.ValueA != RightValue && tile.ValueB != RightValue;
        }
        const TDomino& q = atLeft ? *LeftEnd : *RightEnd;
        // The chain runs on past q's left (or lower) half when no chain tile lies there.
        const bool back = ProbeFree(1, q) && ProbeFree(2, q) && ProbeFree(6, q);
        const ChainCandidate* fitting = nullptr;
        const auto rows = ChainCandidates(q.Image.Bounds(), q.Horizontal, back);
        for (const ChainCandidate& row : rows) {
            if (RectInside(row.Place, table)) {
                fitting = &row;
                break;
            }
        }
        ExtendEnd(tile, atLeft, fitting);
    }

    if (rule_ == RuleMuggins) {
        ScoreFives(tile);
    } else if (rule_ == RuleBergen) {
        ScoreCaps(tile);
    }
    // An abandon during the scoring has already gathered every tile into the stock.
    if (abandoned_) {
        return;
    }
    tile.Location = Chain;
}

// Lays the tile at place, joined by the half showing the end's open value, and makes it that
// end. With no place (none fits the table) it stays where it is, neither turned nor redrawn.
void Game::ExtendEnd(TDomino& tile, bool atLeft, const ChainCandidate* place) {
    const int matched = atLeft ? LeftValue : RightValue;
    const int open = tile.ValueA == matched ? tile.ValueB : tile.ValueA;
    if (place) {
        if (place->Upright) {
            tile.Horizontal = false;
        }
        MoveImage(tile, place->Place.Left, place->Place.Top);
        // Turned round when the matched value is on the other half (a double always is), so
        // that the joining half shows it.
        const int otherHalf = place->Joins == JoinHalf::A ? tile.ValueB : tile.ValueA;
        if (otherHalf == matched) {
            Flip(tile);
        } else {
            Draw(tile);
        }
    }
    if (atLeft) {
        LeftEnd = &tile;
        LeftValue = open;
    } else {
        RightEnd = &tile;
        RightValue = open;
    }
}
