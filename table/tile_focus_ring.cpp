/*
 * Draws the keyboard focus ring as a hidden widget that TileKeys places around one tile's
 * rectangle.
 */
#include "tile_focus_ring.h"

#include "focus_ring.h"

#include <QPainter>

TileFocusRing::TileFocusRing(QWidget* panel) : QWidget(panel) {
    // Clicks pass through the ring to the tile beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TileFocusRing::Surround(const QRect& tile) {
    const int out = FocusRing::TileOutset;
    setGeometry(tile.adjusted(-out, -out, out, out));
    raise();
}

void TileFocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    FocusRing::Paint(painter, rect());
}
