/*
 * Paints the keyboard focus ring as three nested solid frames: a one-pixel edge line, the
 * three-pixel golden band just inside it, and a second edge line inside that, five pixels in all
 * from the outer edge inwards.
 */
#include "focus_ring.h"

#include <QPainter>

namespace {

// Fills the band of the given width just inside rect.
void Frame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    // QRect::bottom() and right() are inclusive, hence the +1 so the band ends on the rectangle's
    // last pixel.
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

} // namespace

void FocusRing::Paint(QPainter& painter, const QRect& outer) {
    Frame(painter, outer, EdgeWidth, Edge);
    // For a 100×100 outer rect at the origin, the band is 98×98 at (1,1), and inner is 92×92 at
    // (4,4).
    const QRect band = outer.adjusted(EdgeWidth, EdgeWidth, -EdgeWidth, -EdgeWidth);
    Frame(painter, band, BandWidth, Band);
    const QRect inner = band.adjusted(BandWidth, BandWidth, -BandWidth, -BandWidth);
    Frame(painter, inner, EdgeWidth, Edge);
}
