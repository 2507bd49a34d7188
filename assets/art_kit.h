#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

class QPainter;
class Rng;

// Drawing helpers shared by every picture: colours, cloth and wood textures, vignettes and
// soft shadows. Pictures are painted in ARGB32 premultiplied and saved as 24-bit bitmaps.
namespace Art {

QImage canvas(int width, int height, const QColor& fill);
// Cuts a piece out of a picture, so that a button's rounded corners show what lies beneath it.
QImage crop(const QImage& picture, const QRect& area);

QColor mix(const QColor& a, const QColor& b, double t);
// Multiplies the colour's channels by factor (above 1 lightens, clipped at white).
QColor scaled(const QColor& c, double factor);
// The same colour with its opacity multiplied by factor.
QColor faded(const QColor& c, double factor);

// Cloth: the base colour with broad mottling, fine fibres and per-pixel grain.
QImage felt(QSize size, const QColor& base, Rng& rng, double mottle = 0.05, double grain = 0.03);
// Wood with its grain along x: growth rings swept by low noise and fine fibre streaks.
QImage wood(QSize size, const QColor& light, const QColor& dark, Rng& rng,
            double ringSpacing = 9.0);
// Horizontal boards of the given height, each with its own grain and tone, dark seams between;
// the butt joints and their nails stay out of the keepClear rectangles.
QImage planks(QSize size, int boardHeight, const QColor& light, const QColor& dark, Rng& rng,
              const std::vector<QRectF>& keepClear = {});
// Slate or blackboard: dark stone with chalk haze.
QImage slate(QSize size, const QColor& base, Rng& rng);
// Paper: warm, nearly flat, with a faint fibre.
QImage paper(QSize size, const QColor& base, Rng& rng);

// Fills the path with a texture whose top-left corner lies at origin.
void fillTextured(QPainter& p, const QPainterPath& path, const QImage& texture, QPointF origin);

// Darkens the picture towards the edges of area: strength 0.3 takes 30 % off the corners.
void vignette(QImage& picture, const QRectF& area, double strength);

// Gaussian-like blur (three box passes) of a premultiplied ARGB picture.
QImage blurred(const QImage& picture, int radius);
// A soft shadow of the path cast by light from above, painted beneath what comes next.
void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius,
                const QColor& colour);
// The soft shadow that the rim of a hollow casts into it.
void innerShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius,
                 const QColor& colour);

QPainterPath roundedRect(const QRectF& r, double radius);

// A hollow pressed into the surface: a darker floor, a soft inner shadow from the top and a
// thin light lip at the bottom edge.
void engrave(QPainter& p, const QPainterPath& hollow, double darken = 0.22, int depth = 5);

} // namespace Art
