/*
 * Paints the textures, colour helpers and soft shadows the artwork is built from, all on ARGB32
 * premultiplied images. Felt, wood and slate combine several NoiseFields with per-pixel draws from
 * one Rng into a brightness or mix factor for each pixel. planks stacks wood boards with a
 * QPainter. The shadow helpers draw a path into an offscreen layer, soften it with blurred (three
 * boxPass runs) and paint the layer back through the caller's painter. Every texture draws from
 * the Rng it is given, so its pixels depend on that Rng's state as well as on the size.
 */
#include "art_kit.h"

#include "noise_field.h"
#include "rng.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Art {

namespace {

// Rounds to the nearest integer and pins it to a channel's 0..255 range: 255.6 becomes 255, and
// -3.2 becomes 0.
int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Scales the RGB of c by factor and returns an opaque pixel, so any alpha in c is dropped.
QRgb tone(const QColor& c, double factor) {
    return qRgb(clampByte(c.red() * factor), clampByte(c.green() * factor),
                clampByte(c.blue() * factor));
}

// A running box average along one line of premultiplied pixels, edges repeated.
void blurLine(std::vector<QRgb>& line, std::vector<QRgb>& out, int n, int radius) {
    // The window holds 2·radius+1 samples, and indices past either end read the end pixel, so line
    // must hold at least n values. With radius 1 on a line a, b, c, the first sum is a + a + b,
    // giving (2a + b) / 3 after integer truncation.
    const int span = 2 * radius + 1;
    const auto px = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    // Each channel has its own sum. Each premultiplied colour channel is at most its alpha, and
    // averaging with the same divisor keeps that true.
    int sum[4] = {0, 0, 0, 0};
    for (int i = -radius; i <= radius; ++i) {
        const QRgb c = px(i);
        sum[0] += qAlpha(c), sum[1] += qRed(c), sum[2] += qGreen(c), sum[3] += qBlue(c);
    }
    for (int i = 0; i < n; ++i) {
        out[static_cast<std::size_t>(i)] =
            qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
        // Slides the window by one: the sample entering on the right is added and the one leaving
        // on the left is removed, so each output costs the same whatever the radius.
        const QRgb in = px(i + radius + 1);
        const QRgb gone = px(i - radius);
        sum[0] += qAlpha(in) - qAlpha(gone);
        sum[1] += qRed(in) - qRed(gone);
        sum[2] += qGreen(in) - qGreen(gone);
        sum[3] += qBlue(in) - qBlue(gone);
    }
}

// One horizontal and one vertical box pass over every channel of a premultiplied picture.
void boxPass(QImage& img, int radius) {
    const int w = img.width();
    const int h = img.height();
    // Both buffers are sized for the longer side, so the same pair serves rows (w long) and
    // columns (h long).
    const std::size_t longest = static_cast<std::size_t>(std::max(w, h));
    std::vector<QRgb> line(longest);
    std::vector<QRgb> out(longest);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::copy(row, row + w, line.begin());
        blurLine(line, out, w, radius);
        std::copy(out.begin(), out.begin() + w, row);
    }
    // Columns are read from the image after the row pass, so the two passes together make a 2-D
    // box.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            line[static_cast<std::size_t>(y)] =
                reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
        }
        blurLine(line, out, h, radius);
        for (int y = 0; y < h; ++y) {
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = out[static_cast<std::size_t>(y)];
        }
    }
}

} // namespace

QImage canvas(int width, int height, const QColor& fill) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QImage crop(const QImage& picture, const QRect& area) {
    return picture.copy(area);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Straight interpolation on all four channels: t = 0.5 from 0 to 255 gives 127.5, which rounds
    // to 128. A t outside 0..1 extrapolates and is then clamped.
    return QColor(clampByte(a.red() + (b.red() - a.red()) * t),
                  clampByte(a.green() + (b.green() - a.green()) * t),
                  clampByte(a.blue() + (b.blue() - a.blue()) * t),
                  clampByte(a.alpha() + (b.alpha() - a.alpha()) * t));
}

QColor scaled(const QColor& c, double factor) {
    // Only RGB is scaled and alpha is kept, so 240 × 1.1 = 264 clips to 255.
    return QColor(clampByte(c.red() * factor), clampByte(c.green() * factor),
                  clampByte(c.blue() * factor), c.alpha());
}

QColor faded(const QColor& c, double factor) {
    QColor out = c;
    // An alpha of 200 with factor 0.45 becomes 90.
    out.setAlpha(clampByte(c.alpha() * factor));
    return out;
}

QImage felt(QSize size, const QColor& base, Rng& rng, double mottle, double grain) {
    const int w = size.width();
    const int h = size.height();
    // All three fields are built from rng before any pixel, then each pixel draws from rng once
    // more. The two fibre fields take their first two scale arguments swapped.
    const NoiseField broad(w, h, 120.0, 120.0, 3, rng);
    const NoiseField fibres(w, h, 7.0, 2.0, 2, rng);
    const NoiseField crossFibres(w, h, 2.0, 7.0, 2, rng);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // f is a brightness factor around 1: with mottle 0.05, a broad value of 1 alone
            // lightens the base by 5 %, and tone then clamps each channel.
            const double f = 1.0 + mottle * broad.at(x, y) +
                             grain * 0.6 * (fibres.at(x, y) + crossFibres.at(x, y)) +
                             grain * 0.7 * rng.symmetric();
            row[x] = tone(base, f);
        }
    }
    return img;
}

QImage wood(QSize size, const QColor& light, const QColor& dark, Rng& rng, double ringSpacing) {
    const int w = size.width();
    const int h = size.height();
    const NoiseField sweep(w, h, 260.0, 60.0, 3, rng);
    const NoiseField streaks(w, h, 90.0, 1.5, 2, rng);
    const NoiseField knots(w, h, 40.0, 25.0, 2, rng);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The ring coordinate grows with y and is bent by the sweep and knot fields. Where the
            // noise is flat, ringSpacing 9 gives one light-to-dark cycle every 9 rows.
            const double ring = (y + 14.0 * sweep.at(x, y) + 3.0 * knots.at(x, y)) / ringSpacing;
            const double band = 0.5 + 0.5 * std::sin(ring * 2.0 * 3.14159265358979);
            // Cubing keeps most of the board near light: a band of 0.5 gives 0.125, so only crests
            // near 1 approach dark. The streaks add up to 0.3 more.
            double t = std::pow(band, 3.0) * 0.55 + 0.3 * (0.5 + 0.5 * streaks.at(x, y));
            t = std::clamp(t + 0.06 * rng.symmetric(), 0.0, 1.0);
            const QColor c = mix(light, dark, t);
            // rgb() is opaque, so the board carries no transparency whatever alpha light and dark
            // have.
            row[x] = c.rgb();
        }
    }
    return img;
}

QImage planks(QSize size, int boardHeight, const QColor& light, const QColor& dark, Rng& rng,
              const std::vector<QRectF>& keepClear) {
    const int w = size.width();
    const int h = size.height();
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const auto clear = [&](const QRectF& r) {
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const QRectF& k) { return k.intersects(r); });
    };
    // Boards start every boardHeight rows from the top; a last board that runs past h is clipped
    // at the bottom.
    for (int top = 0; top < h; top += boardHeight) {
        // Each board draws its own tone shift and ring spacing from rng before its wood, so
        // neighbouring boards differ.
        const double toneShift = 0.9 + 0.2 * rng.uniform();
        const QImage board = wood(QSize(w, boardHeight), scaled(light, toneShift),
                                  scaled(dark, toneShift), rng, 7.0 + 5.0 * rng.uniform());
        p.drawImage(0, top, board);
        // A butt joint somewhere along each board, staggered from its neighbours and nailed on
        // both sides, away from whatever is painted over the boards.
        int joint = -1;
        for (int attempt = 0; attempt < 16 && joint < 0; ++attempt) {
            // The candidate is at = 120 + uniform·(w − 240). The 22-px test box, from at−10 to
            // at+12, covers the joint line and both nail discs, which reach from at−8.2 to
            // at+11.2.
            const int at = static_cast<int>(120 + rng.uniform() * (w - 240));
            if (clear(QRectF(at - 10, top, 22, boardHeight))) {
                joint = at;
            }
        }
        // If all 16 tries hit a keepClear rectangle, the board gets no joint.
        if (joint >= 0) {
            p.fillRect(QRect(joint, top, 2, boardHeight), scaled(dark, 0.55));
            p.fillRect(QRect(joint + 2, top, 1, boardHeight), scaled(light, 1.1));
            for (int nail : {joint - 6, joint + 9}) {
                p.setPen(Qt::NoPen);
                p.setBrush(scaled(dark, 0.5));
                p.drawEllipse(QPointF(nail, top + boardHeight / 2.0), 2.2, 2.2);
                p.setBrush(QColor(255, 255, 255, 60));
                p.drawEllipse(QPointF(nail - 0.6, top + boardHeight / 2.0 - 0.6), 0.9, 0.9);
            }
        }
        // The seam: a dark gap and a lit upper edge on the board below.
        p.fillRect(QRect(0, top, w, 2), scaled(dark, 0.45));
        // The seam is drawn after the board and its joint so it lies over both. The board at top 0
        // gets one too.
        p.fillRect(QRect(0, top + 2, w, 1), scaled(light, 1.15));
    }
    return img;
}

QImage slate(QSize size, const QColor& base, Rng& rng) {
    const int w = size.width();
    const int h = size.height();
    const NoiseField haze(w, h, 30.0, 30.0, 3, rng);
    const NoiseField smears(w, h, 50.0, 6.0, 2, rng);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Only the positive part of the smear field adds chalk, so smears only lighten, while
            // haze can lighten or darken by 5 per unit.
            const double chalk = std::max(0.0, smears.at(x, y)) * 14.0 + 5.0 * haze.at(x, y);
            // One grain value is added equally to red, green and blue, so it shifts brightness
            // without tinting the base.
            const double grain = 4.0 * rng.symmetric();
            row[x] =
                qRgb(clampByte(base.red() + chalk + grain), clampByte(base.green() + chalk + grain),
                     clampByte(base.blue() + chalk + grain));
        }
    }
    return img;
}

QImage paper(QSize size, const QColor& base, Rng& rng) {
    // This is the felt recipe with mottle 0.02 and grain 0.008 instead of the defaults 0.05 and
    // 0.03.
    return felt(size, base, rng, 0.02, 0.008);
}

void fillTextured(QPainter& p, const QPainterPath& path, const QImage& texture, QPointF origin) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The brush origin anchors the tiled texture, so separate fills given the same origin line up.
    // save and restore return the caller's pen, hints and origin.
    p.setBrushOrigin(origin);
    p.setPen(Qt::NoPen);
    p.fillPath(path, QBrush(texture));
    p.restore();
}

void vignette(QImage& picture, const QRectF& area, double strength) {
    const QPointF c = area.center();
    const double rx = area.width() / 2.0;
    const double ry = area.height() / 2.0;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double dx = (x - c.x()) / rx;
            const double dy = (y - c.y()) / ry;
            // The distance is normalised so the corners of area sit at d = 1 (dx = dy = 1 gives
            // √2/√2). It is capped at 1.5, although t already clamps at 1.
            const double d = std::min(1.5, std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0));
            // Pixels within d = 0.35 are unchanged; beyond that the darkening grows quadratically.
            // At an edge midpoint d ≈ 0.707 and t ≈ 0.549, so strength 0.3 gives f ≈ 0.91.
            const double t = std::clamp((d - 0.35) / 0.65, 0.0, 1.0);
            const double f = 1.0 - strength * t * t;
            const QRgb v = row[x];
            row[x] = qRgba(clampByte(qRed(v) * f), clampByte(qGreen(v) * f),
                           clampByte(qBlue(v) * f), qAlpha(v));
        }
    }
}

QImage blurred(const QImage& picture, int radius) {
    // The conversion comes first so boxPass can read each scan line as QRgb values.
    QImage img = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each pass uses half the radius: radius 6 gives three passes of span 7, and radius 0 or 1
    // still blurs with span 3.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(img, r);
    }
    return img;
}

void dropShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius,
                const QColor& colour) {
    // The margin leaves room for the blur to spread: radius 6 gives three passes of half-width 3,
    // which reach 9 px, inside a 14 px margin.
    const int margin = radius * 2 + 2;
    const QRect box = path.boundingRect().translated(offset).toAlignedRect().adjusted(
        -margin, -margin, margin, margin);
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        // Moves the layer's origin so the path, shifted by offset, lands where it would on p. The
        // layer is then drawn back at box's corner.
        lp.translate(-box.topLeft() + offset);
        lp.fillPath(path, colour);
    }
    p.drawImage(box.topLeft(), blurred(layer, radius));
}

void innerShadow(QPainter& p, const QPainterPath& path, QPointF offset, int radius,
                 const QColor& colour) {
    const int margin = radius * 2 + 2;
    const QRect box =
        path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage layer(box.size(), QImage::Format_ARGB32_Premultiplied);
    // The layer starts fully shadow-coloured and has the offset path cleared out of it. Blurring
    // then lets the colour creep into the hole from its rim.
    layer.fill(colour);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setCompositionMode(QPainter::CompositionMode_Clear);
        lp.translate(-box.topLeft() + offset);
        lp.fillPath(path, Qt::black);
    }
    QImage soft = blurred(layer, radius);
    {
        // Keep only what falls inside the hollow: the mask covers the whole layer, since a
        // composition mode acts only where something is drawn.
        QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.translate(-box.topLeft());
        // The mask is the path without the offset, so the shadow is clipped to the hollow itself.
        mp.fillPath(path, Qt::black);
        // Painting on the mask ends before the mask is used as a source.
        mp.end();
        QPainter lp(&soft);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        lp.drawImage(0, 0, mask);
    }
    p.drawImage(box.topLeft(), soft);
}

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void engrave(QPainter& p, const QPainterPath& hollow, double darken, int depth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The floor is darkened with black: 0.22 gives an alpha of 56.
    p.fillPath(hollow, QColor(0, 0, 0, clampByte(255 * darken)));
    // The shadow is pushed down by 0.6 of the depth (3 px for depth 5), so it is deepest under the
    // top rim.
    innerShadow(p, hollow, QPointF(0, depth * 0.6), depth, QColor(0, 0, 0, 150));
    // The light catches the far rim of the hollow.
    QPainterPath lip = hollow.translated(0, 1.0).subtracted(hollow);
    // lip is the sliver just outside the hollow, within one pixel below its lower edges.
    p.fillPath(lip, QColor(255, 255, 255, 45));
    p.restore();
}

} // namespace Art
