/*
 * Paints one domino tile set: blank lying and upright faces with a groove between the halves, one
 * back, and a square pip picture for each value 0 to 6 in both orientations, which paint() returns
 * as named files. Faces and backs share drawRim, and pips on both the small pictures and
 * drawDomino's full tiles go through drawPips, which places them on a 3 x 3 grid scaled to the
 * half's width. drawDomino paints a whole upright tile at any size, with proportions taken from
 * the box's width.
 */
#include "tile_set_painter.h"

#include "art_kit.h"
#include "rng.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

using Look = TileSetPainter::Look;

constexpr int Long = TileSetPainter::FaceLong;
constexpr int Short = TileSetPainter::FaceShort;
constexpr int Pip = TileSetPainter::PipSize;
// The groove between the halves: columns (rows on an upright face) 25 and 26.
constexpr int Groove = 25;

// Pip centres of an upright half on a 3 x 3 grid (column, row), for the values 0 to 6.
const std::vector<std::pair<int, int>>& pipGrid(int value) {
    // Indexed by value, so callers keep value in 0 to 6; a six is the two outer columns of three.
    static const std::vector<std::pair<int, int>> grids[7] = {
        {},
        {{1, 1}},
        {{2, 0}, {0, 2}},
        {{2, 0}, {1, 1}, {0, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}},
    };
    return grids[value];
}

// A sunken pip: the rim in shade at the top left, the floor catching light at the bottom right.
void drawPip(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    const bool darkPip = colour.lightness() < 128;
    // The gradient's centre is pushed down and right, and its radius of 1.15 puts the last stop
    // just beyond the pip's edge.
    QRadialGradient g(centre + QPointF(radius * 0.3, radius * 0.35), radius * 1.15);
    // Dark pips get their light spot by mixing with white; light pips keep their colour there.
    g.setColorAt(0.0, darkPip ? Art::mix(colour, Qt::white, 0.28) : Art::scaled(colour, 1.0));
    g.setColorAt(0.75, colour);
    g.setColorAt(1.0, Art::scaled(colour, darkPip ? 0.8 : 0.82));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void drawPips(QPainter& p, const QRectF& half, int value, bool lying, const QColor& colour) {
    // On a 21-unit half, centres lie 6 units apart and pips have radius 2.45, so an outer pip's
    // edge is 8.45 units from the centre, 2.05 inside the 10.5 half-width.
    const double step = half.width() * 6.0 / 21.0;
    const double radius = half.width() * 2.45 / 21.0;
    const QPointF c = half.center();
    for (auto [col, row] : pipGrid(value)) {
        double dx = (col - 1) * step;
        double dy = (row - 1) * step;
        // (dx, dy) becomes (dy, -dx): the upright two's top-right pip at (step, -step) moves to
        // (-step, -step), top left.
        if (lying) { // a quarter turn: columns of an upright half become rows
            std::swap(dx, dy), dy = -dy;
        }
        drawPip(p, c + QPointF(dx, dy), radius, colour);
    }
}

QImage pipPicture(const Look& look, int value, bool lying) {
    // The canvas starts in the face colour, so every pixel without a pip matches the face.
    QImage img = Art::canvas(Pip, Pip, look.face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawPips(p, QRectF(0, 0, Pip, Pip), value, lying, look.pips[value]);
    p.end();
    // Only the pips may differ from the face colour: keep the border ring exact.
    for (int i = 0; i < Pip; ++i) {
        for (QPoint at : {QPoint(i, 0), QPoint(i, Pip - 1), QPoint(0, i), QPoint(Pip - 1, i)}) {
            img.setPixel(at, look.face.rgb());
        }
    }
    return img;
}

// The rim shared by faces and backs: dark outline, lit top-left bevel, shaded bottom-right.
void drawRim(QImage& img, const Look& look) {
    const int w = img.width();
    const int h = img.height();
    for (int x = 0; x < w; ++x) {
        img.setPixel(x, 0, look.outline.rgb());
        img.setPixel(x, h - 1, look.outline.rgb());
    }
    for (int y = 0; y < h; ++y) {
        img.setPixel(0, y, look.outline.rgb());
        img.setPixel(w - 1, y, look.outline.rgb());
    }
    for (int x = 1; x < w - 1; ++x) {
        img.setPixel(x, 1, look.rimLight.rgb());
        img.setPixel(x, h - 2, look.rimDark.rgb());
    }
    for (int y = 1; y < h - 1; ++y) {
        img.setPixel(1, y, look.rimLight.rgb());
        img.setPixel(w - 2, y, look.rimDark.rgb());
    }
    // Softened corners: the outline's corner pixels lean towards the rim.
    const QColor corner = Art::mix(look.outline, look.rimDark, 0.5);
    for (QPoint at : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
        img.setPixel(at, corner.rgb());
    }
}

QImage blankFace(const Look& look, bool lying) {
    // A lying face is Long wide and Short tall, an upright one the reverse.
    QImage img = Art::canvas(lying ? Long : Short, lying ? Short : Long, look.face);
    drawRim(img, look);
    // Faces with lightness under 100 get a darker groove and a brightened ridge; lighter faces get
    // a ridge mixed towards white.
    const QColor groove = Art::scaled(look.face, look.face.lightness() < 100 ? 0.45 : 0.62);
    const QColor ridge = look.face.lightness() < 100 ? Art::scaled(look.face, 2.2)
                                                     : Art::mix(look.face, Qt::white, 0.6);
    // The groove stops 3 px from each side, so it doesn't cut the rim; its light ridge lies in the
    // next column or row.
    for (int i = 3; i < Short - 3; ++i) {
        img.setPixel(lying ? QPoint(Groove, i) : QPoint(i, Groove), groove.rgb());
        img.setPixel(lying ? QPoint(Groove + 1, i) : QPoint(i, Groove + 1), ridge.rgb());
    }
    return img;
}

// A diamond of half-width rx and half-height ry.
QPainterPath diamond(QPointF c, double rx, double ry) {
    QPainterPath d;
    d.moveTo(c + QPointF(0, -ry));
    d.lineTo(c + QPointF(rx, 0));
    d.lineTo(c + QPointF(0, ry));
    d.lineTo(c + QPointF(-rx, 0));
    d.closeSubpath();
    return d;
}

// Red lacquer, a gold pinstripe and a gold diamond between two studs.
void lacquerBack(QPainter& p, const QRectF& inner, const Look& look) {
    // The gradient runs in tile coordinates from 0 to Short, across the whole height of the inner
    // area.
    QLinearGradient g(0, 0, 0, Short);
    g.setColorAt(0.0, Art::scaled(look.backBase, 1.35));
    g.setColorAt(0.5, look.backBase);
    g.setColorAt(1.0, Art::scaled(look.backBase, 0.7));
    p.fillRect(inner, g);
    p.setPen(QPen(look.backAccent, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner.adjusted(2, 2, -2, -2), 2, 2);
    const QPointF c = inner.center();
    p.fillPath(diamond(c, 7, 5.5), look.backAccent);
    // The upper facets catch the light.
    p.fillPath(diamond(c, 7, 5.5).intersected(
                   Art::roundedRect(QRectF(c.x() - 7, c.y() - 5.5, 14, 5.5), 0)),
               QColor(255, 255, 255, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(look.backAccent);
    // Studs 14 px either side of the centre, outside the diamond's 7-pixel half-width.
    for (double dx : {-14.0, 14.0}) {
        p.drawEllipse(c + QPointF(dx, 0), 1.6, 1.6);
    }
}

// Ebony with a fine silver lattice and a silver boss.
void crosshatchBack(QPainter& p, const QRectF& inner, const Look& look) {
    p.fillRect(inner, look.backBase);
    p.save();
    p.setClipRect(inner.adjusted(1, 1, -1, -1));
    p.setPen(QPen(look.backAccent, 0.6));
    // 45-degree lines every 4 px; starting k at -Short and running to Long + Short lets the
    // diagonals reach every corner of the clip.
    for (int k = -Short; k < Long + Short; k += 4) {
        p.drawLine(QPointF(k, 0), QPointF(k + Short, Short));
        p.drawLine(QPointF(k + Short, 0), QPointF(k, Short));
    }
    p.restore();
    const QPointF c = inner.center();
    p.setPen(QPen(Art::scaled(look.backAccent, 1.3), 1.0));
    p.setBrush(look.backBase);
    // The boss is filled with the base colour so the lattice doesn't show through it.
    p.drawEllipse(c, 6.0, 6.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Art::scaled(look.backAccent, 1.3));
    p.drawEllipse(c, 2.2, 2.2);
}

// Royal blue, a white frame and three coloured dots, to match the coloured pips.
void dottedBack(QPainter& p, const QRectF& inner, const Look& look) {
    QLinearGradient g(0, 0, Long, Short);
    g.setColorAt(0.0, Art::scaled(look.backBase, 1.3));
    g.setColorAt(1.0, Art::scaled(look.backBase, 0.75));
    p.fillRect(inner, g);
    p.setPen(QPen(look.backAccent, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner.adjusted(1.5, 1.5, -1.5, -1.5));
    const QColor dots[3] = {QColor(230, 60, 50), QColor(250, 200, 40), QColor(70, 190, 90)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        // Three dots 9 px apart, centred on the tile.
        p.drawEllipse(QPointF(Long / 2.0 + (i - 1) * 9.0, Short / 2.0), 2.6, 2.6);
    }
}

// Walnut with a branded "M" in a ring.
void walnutBack(QPainter& p, const Look& look) {
    // A fixed seed, so the walnut grain doesn't depend on any other Rng's state.
    Rng rng(0x57414C4EULL);
    // Fills the whole tile, ignoring inner; the rim drawn afterwards covers the edge.
    p.drawImage(0, 0,
                Art::wood(QSize(Long, Short), Art::scaled(look.backBase, 1.25),
                          Art::scaled(look.backBase, 0.65), rng, 4.0));
    const QPointF c(Long / 2.0, Short / 2.0);
    p.setPen(QPen(look.backAccent, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 6.5, 6.5);
    p.setPen(QPen(look.backAccent, 1.2));
    const QPointF m[5] = {c + QPointF(-3, 3), c + QPointF(-3, -3), c + QPointF(0, 1),
                          c + QPointF(3, -3), c + QPointF(3, 3)};
    p.drawPolyline(m, 5);
}

QImage back(const Look& look) {
    QImage img = Art::canvas(Long, Short, look.backBase);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner(2, 2, Long - 4, Short - 4);
    switch (look.back) {
    case TileSetPainter::Back::Lacquer:
        lacquerBack(p, inner, look);
        break;
    case TileSetPainter::Back::Crosshatch:
        crosshatchBack(p, inner, look);
        break;
    case TileSetPainter::Back::Dotted:
        dottedBack(p, inner, look);
        break;
    case TileSetPainter::Back::Walnut:
        walnutBack(p, look);
        break;
    }
    p.end();
    // The painter is ended before drawRim sets pixels directly; the rim goes last so it overwrites
    // whatever the back drew at the edges.
    drawRim(img, look);
    return img;
}

Look look(QString folder, QColor face, QColor rimLight, QColor rimDark, QColor outline,
          std::array<QColor, 7> pips, TileSetPainter::Back kind, QColor backBase,
          QColor backAccent) {
    // Builds the aggregate Look in field order.
    return {std::move(folder), face, rimLight, rimDark, outline, pips, kind, backBase, backAccent};
}

std::array<QColor, 7> allPips(QColor c) {
    // The same colour for all seven values.
    return {c, c, c, c, c, c, c};
}

} // namespace

// Only Model 02 gives each value its own pip colour.
std::vector<Look> TileSetPainter::looks() {
    return {
        look("Model 01", QColor(28, 28, 32), QColor(92, 92, 100), QColor(8, 8, 10), QColor(0, 0, 0),
             allPips(QColor(246, 244, 236)), Back::Crosshatch, QColor(22, 22, 26),
             QColor(120, 124, 135)),
        look("Model 02", QColor(250, 250, 246), QColor(255, 255, 255), QColor(196, 196, 188),
             QColor(70, 70, 80),
             {QColor(0, 0, 0), QColor(214, 40, 40), QColor(238, 128, 20), QColor(30, 150, 60),
              QColor(30, 90, 200), QColor(140, 50, 170), QColor(0, 128, 128)},
             Back::Dotted, QColor(92, 28, 88), QColor(235, 235, 245)),
        look("Model 03", QColor(246, 238, 214), QColor(255, 252, 240), QColor(196, 182, 150),
             QColor(74, 60, 40), allPips(QColor(22, 20, 20)), Back::Lacquer, QColor(122, 22, 30),
             QColor(222, 180, 90)),
        look("Model 04", QColor(226, 194, 142), QColor(244, 222, 182), QColor(170, 130, 82),
             QColor(70, 44, 20), allPips(QColor(70, 36, 14)), Back::Walnut, QColor(86, 50, 24),
             QColor(232, 196, 130)),
    };
}

std::vector<std::pair<QString, QImage>> TileSetPainter::paint(const Look& look) {
    std::vector<std::pair<QString, QImage>> files;
    // H files are lying, V files upright, DHR the back: 3 blank files plus 7 of each orientation,
    // 17 in all.
    files.emplace_back("DH.bmp", blankFace(look, true));
    files.emplace_back("DV.bmp", blankFace(look, false));
    files.emplace_back("DHR.bmp", back(look));
    for (int v = 0; v <= 6; ++v) {
        files.emplace_back(QString::number(v) + "H.bmp", pipPicture(look, v, true));
    }
    for (int v = 0; v <= 6; ++v) {
        files.emplace_back(QString::number(v) + "V.bmp", pipPicture(look, v, false));
    }
    return files;
}

// The box should be about twice as tall as wide: each half is a square of side 0.8 * width, so a
// 40 x 80 box gets 32-pixel squares at y = 4 and y = 44.
void TileSetPainter::drawDomino(QPainter& p, const QRectF& box, int top, int bottom,
                                const Look& look) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = box.width();
    const double radius = w * 0.12;
    const QPainterPath body = Art::roundedRect(box, radius);
    // Shadow offset and blur grow with the width; the +1 keeps the blur above zero for small
    // tiles.
    Art::dropShadow(p, body, QPointF(w * 0.05, w * 0.08), static_cast<int>(w * 0.12) + 1,
                    QColor(0, 0, 0, 130));
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0.0, Art::mix(look.face, look.rimLight, 0.8));
    g.setColorAt(0.45, look.face);
    g.setColorAt(1.0, Art::mix(look.face, look.rimDark, 0.7));
    p.fillPath(body, g);
    // Outline and divider widths scale with the tile but never drop below 1 px.
    p.setPen(QPen(look.outline, std::max(1.0, w * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    const double half = box.height() / 2.0;
    p.setPen(QPen(Art::scaled(look.face, 0.6), std::max(1.0, w * 0.03)));
    // The divider runs across the middle, stopping 14% of the width short of each side.
    p.drawLine(QPointF(box.left() + w * 0.14, box.top() + half),
               QPointF(box.right() - w * 0.14, box.top() + half));
    const double inset = w * 0.1;
    drawPips(p, QRectF(box.left() + inset, box.top() + inset, w - 2 * inset, w - 2 * inset), top,
             false, look.pips[top]);
    drawPips(p, QRectF(box.left() + inset, box.top() + half + inset, w - 2 * inset, w - 2 * inset),
             bottom, false, look.pips[bottom]);
    // Restores the caller's pen, brush and render hints saved on entry.
    p.restore();
}
