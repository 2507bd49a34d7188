// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_painter.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <algorithm>

namespace {

const QColor FaceColour(250, 244, 226);
const QColor FaceShade(226, 214, 184);
const QColor EdgeColour(60, 50, 40);
const QColor PipColour(20, 20, 20);
const QColor ShadowColour(0, 0, 0, 90);

// The tilted tile in the units of a 256 px icon.
constexpr double DesignSize = 256;
constexpr double TileWidth = 112;
constexpr double TileHeight = 216;
constexpr double TiltDegrees = -18;
constexpr double CornerRadius = 16;
constexpr double EdgeWidth = 4;
constexpr double DividerInset = 14;
constexpr double PipRadius = 11;
constexpr double PipSpacing = 30;
constexpr double PipColumnSpread = 0.85;
constexpr double ShadowOffset = 6;
// From this size up the tile's face is shaded.
constexpr int ShadedSize = 128;

void DrawSixTilted(QPainter& painter, QPointF centre) {
    for (int column : {-1, 1})
        for (int row : {-1, 0, 1})
            painter.drawEllipse(
                centre + QPointF(column * PipSpacing * PipColumnSpread, row * PipSpacing),
                PipRadius, PipRadius);
}

QImage PaintTilted(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(size / DesignSize, size / DesignSize);
    painter.rotate(TiltDegrees);

    const QRectF tile(-TileWidth / 2, -TileHeight / 2, TileWidth, TileHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ShadowColour);
    painter.drawRoundedRect(tile.translated(ShadowOffset, ShadowOffset), CornerRadius,
                            CornerRadius);
    // The shading only reads on large icons; smaller ones keep a flat face.
    QLinearGradient face(tile.topLeft(), tile.bottomRight());
    face.setColorAt(0, FaceColour);
    face.setColorAt(1, size >= ShadedSize ? FaceShade : FaceColour);
    painter.setBrush(face);
    // Thin edges vanish once scaled down: keep them at least one device pixel wide.
    const double edge = std::max(EdgeWidth, DesignSize / size);
    painter.setPen(QPen(EdgeColour, edge));
    painter.drawRoundedRect(tile, CornerRadius, CornerRadius);
    painter.drawLine(QPointF(tile.left() + DividerInset, 0),
                     QPointF(tile.right() - DividerInset, 0));

    painter.setPen(Qt::NoPen);
    painter.setBrush(PipColour);
    DrawSixTilted(painter, QPointF(0, -TileHeight / 4));
    DrawSixTilted(painter, QPointF(0, TileHeight / 4));
    return icon;
}

// How an upright tile is laid on the pixel grid at one small size: the pips of each column in
// a half (three for a six; two, a four, where three do not fit), their side, and the gaps
// between pips and edges, down and across.
struct GridTile {
    int size;
    int pipsPerColumn;
    int pip;
    int gapDown;
    int gapAcross;
};

constexpr GridTile GridTiles[] = {
    {16, 2, 1, 1, 1},
    {22, 2, 2, 1, 1},
    {24, 3, 2, 1, 2},
    {32, 3, 2, 2, 3},
};

// An upright tile whose every edge and pip falls on whole pixels.
QImage PaintOnGrid(const GridTile& grid) {
    const int size = grid.size;
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);

    const int half = grid.pipsPerColumn * grid.pip + (grid.pipsPerColumn + 1) * grid.gapDown;
    const int inner = 2 * grid.pip + 3 * grid.gapAcross;
    const int height = 2 * half + 3; // both edges and the divider
    const int width = inner + 2;
    const QRect tile((size - width) / 2, (size - height) / 2, width, height);

    painter.fillRect(tile, EdgeColour);
    const QRect face = tile.adjusted(1, 1, -1, -1);
    painter.fillRect(face, FaceColour);
    const int divider = face.top() + half;
    painter.fillRect(QRect(face.left(), divider, face.width(), 1), EdgeColour);
    // Rounded corners, one pixel, where the tile is large enough to show them.
    if (size > 16) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (QPoint corner :
             {tile.topLeft(), tile.topRight(), tile.bottomLeft(), tile.bottomRight()})
            painter.fillRect(QRect(corner, QSize(1, 1)), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    for (int top : {face.top(), divider + 1})
        for (int column = 0; column < 2; ++column)
            for (int row = 0; row < grid.pipsPerColumn; ++row)
                painter.fillRect(
                    QRect(face.left() + grid.gapAcross + column * (grid.pip + grid.gapAcross),
                          top + grid.gapDown + row * (grid.pip + grid.gapDown), grid.pip, grid.pip),
                    PipColour);
    return icon;
}

} // namespace

QImage IconPainter::paint(int size) {
    for (const GridTile& grid : GridTiles)
        if (grid.size == size)
            return PaintOnGrid(grid);
    return PaintTilted(size);
}
