/*
 * Paints each tile's shadow on a transparent widget that covers the table panel and lets the mouse
 * through. CastBy works out from Game::Tiles where tile k's shadow falls and whether the tile is
 * lifted, that is, being dragged. Shadow builds and caches the soft shadow picture for a tile size
 * and state, and paintEvent draws every shadow that meets the repainted region. Refresh must be
 * called whenever a tile moves or is lifted or dropped. It keeps the last area of each tile in
 * painted_ so that the old area is cleared too.
 */
#include "tile_shadows.h"

#include "game.h"
#include "table_layout.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

struct ShadowLook {
    QPoint Offset; // from the tile's top-left corner
    int Spread;    // how far the penumbra reaches beyond the tile's outline
    int Darkness;  // opacity of the umbra, 0..255
};

// Light from the upper left: a tile at rest casts a short, fairly dark shadow; a lifted one, a
// longer, wider and fainter one.
constexpr ShadowLook AtRest{{2, 3}, 4, 120};
constexpr ShadowLook Lifted{{8, 11}, 10, 80};
constexpr double CornerRadius = 3.0;

const ShadowLook& LookOf(bool lifted) {
    return lifted ? Lifted : AtRest;
}

} // namespace

TileShadows::TileShadows(const Game& game, QWidget* panel) : QWidget(panel), game_(game) {
    // Clicks fall through to the tile pictures, and with no background filled the table shows
    // around the shadows.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(TableLayout::Panel.As<QRect>());
}

TileShadows::Cast TileShadows::CastBy(int k) const {
    const TileImage& image = game_.Tiles[k - 1].Image;
    // A tile with no width or height casts no shadow: Area stays empty, and paintEvent skips it.
    if (image.Width <= 0 || image.Height <= 0) {
        return {};
    }
    const bool lifted = game_.Dragging() && game_.ClickedTile() == k;
    const ShadowLook& look = LookOf(lifted);
    // Traced: a 30x60 tile at (100, 200) at rest moves to (102, 203), then grows by 4 on each
    // side, giving (98, 199) at 38x68.
    const QRect tile(image.Left, image.Top, image.Width, image.Height);
    return {
        tile.translated(look.Offset).adjusted(-look.Spread, -look.Spread, look.Spread, look.Spread),
        lifted};
}

void TileShadows::Refresh(int k) {
    QRect& painted = painted_[k - 1];
    const QRect now = CastBy(k).Area;
    // An unchanged area is still repainted once. Otherwise both the old and new areas are
    // repainted, and the new one is remembered for the next call.
    if (now == painted) {
        update(now);
        return;
    }
    update(painted);
    update(now);
    painted = now;
}

const QPixmap& TileShadows::Shadow(QSize tile, bool lifted) {
    // Lying tiles (wider than tall) use slot 0 and upright tiles use slot 1; lifted adds 2, so an
    // upright lifted tile uses slot 3. Each slot is rebuilt when its tile size changes.
    const std::size_t slot = (tile.width() > tile.height() ? 0 : 1) + (lifted ? 2 : 0);
    if (shadowSizes_[slot] == tile && !shadows_[slot].isNull()) {
        return shadows_[slot];
    }
    const ShadowLook& look = LookOf(lifted);
    // Grown by Spread on each side, the picture matches CastBy's Area, so it is drawn at Area's
    // top-left.
    QPixmap shadow(tile + QSize(2 * look.Spread, 2 * look.Spread));
    shadow.fill(Qt::transparent);
    QPainter p(&shadow);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Nested outlines, each adding a little darkness: the penumbra fades smoothly outwards.
    for (int ring = look.Spread; ring >= 0; --ring) {
        const double inset = look.Spread - ring;
        const QRectF outline = QRectF(shadow.rect()).adjusted(inset, inset, -inset, -inset);
        // Spread + 1 layers share the darkness by integer division: at rest, 5 layers of alpha 24;
        // lifted, 11 of alpha 7. The outermost edge gets one layer and the middle gets all of
        // them.
        p.setBrush(QColor(0, 0, 0, look.Darkness / (look.Spread + 1)));
        p.drawRoundedRect(outline, CornerRadius + ring, CornerRadius + ring);
    }
    p.end();
    shadows_[slot] = shadow;
    shadowSizes_[slot] = tile;
    return shadows_[slot];
}

void TileShadows::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Shadows are drawn in tile-number order, so where they overlap, a higher number is drawn
    // last.
    for (int k = 1; k <= 28; ++k) {
        const Cast cast = CastBy(k);
        if (cast.Area.isEmpty() || !event->region().intersects(cast.Area)) {
            continue;
        }
        const TileImage& image = game_.Tiles[k - 1].Image;
        p.drawPixmap(cast.Area.topLeft(), Shadow(QSize(image.Width, image.Height), cast.Lifted));
    }
}
