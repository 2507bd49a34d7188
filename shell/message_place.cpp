/*
 * Tests each chain tile's picture bounds against the dialog's usual rectangle and returns the
 * fallback offset on the first overlap, the usual offset otherwise.
 */
#include "message_place.h"

#include "game.h"
#include "table_layout.h"

Point MessagePlace(const Game& game) {
    const Rect usual{MessageLayout::Offset.X, MessageLayout::Offset.Y, MessageLayout::Dialog.Width,
                     MessageLayout::Dialog.Height};
    for (const TDomino& tile : game.Tiles) {
        if (tile.Location == Chain && tile.Image.Bounds().Intersects(usual)) {
            return MessageLayout::ClearOfChainOffset;
        }
    }
    return MessageLayout::Offset;
}
