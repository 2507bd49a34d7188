/*
 * Gathers a tile's pictures from its tile set and paints the tile face up or face down in either
 * orientation. Flip swaps the halves, so the next Draw shows the values the other way round.
 */
#include "tile_faces.h"

#include "tile_set.h"

#include <QPainter>
#include <utility>

namespace {

// Where the digit pictures go on a face.
constexpr QPoint LeftHalf{2, 2};
constexpr QPoint RightHalf{27, 2};
constexpr QPoint TopHalf{2, 2};
constexpr QPoint BottomHalf{2, 27};

QPixmap Paint(const QPixmap& base, const QPixmap& first, QPoint firstAt, const QPixmap& second,
              QPoint secondAt) {
    if (base.isNull()) {
        return {};
    }
    // Painting goes on a copy, so the stored face stays blank for the next Draw.
    QPixmap picture = base.copy();
    QPainter painter(&picture);
    // Opaque: a digit picture replaces the face under it, whatever alpha it carries.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(firstAt, first);
    painter.drawPixmap(secondAt, second);
    return picture;
}

} // namespace

TileFaces BuildTileFaces(const TileSet& set, int valueA, int valueB) {
    TileFaces faces;
    faces.FaceH = set.DH;
    faces.FaceV = set.DV;
    faces.Back = set.DHR;
    faces.HalfAH = set.ChiffresH.value(valueA);
    faces.HalfAV = set.ChiffresV.value(valueA);
    faces.HalfBH = set.ChiffresH.value(valueB);
    faces.HalfBV = set.ChiffresV.value(valueB);
    return faces;
}

QPixmap Draw(const TileFaces& faces, bool faceUp, bool horizontal) {
    if (!faceUp) {
        return faces.Back.copy();
    }
    if (horizontal) {
        return Paint(faces.FaceH, faces.HalfAH, LeftHalf, faces.HalfBH, RightHalf);
    }
    // Upright, B goes on top and A below. Lying, A is on the left, so A sits first in one
    // orientation and last in the other.
    return Paint(faces.FaceV, faces.HalfBV, TopHalf, faces.HalfAV, BottomHalf);
}

void Flip(TileFaces& faces) {
    std::swap(faces.HalfAH, faces.HalfBH);
    std::swap(faces.HalfAV, faces.HalfBV);
}
