/*
 * Keeps the raw font bytes for each face and builds a QRawFont from them on every call at the size
 * asked for. path lays out glyphs by their kerned advances, advance sums the same advances, and
 * centred calls path to shrink and place text.
 */
#include "font_book.h"

#include <QFile>
#include <QFont>
#include <QRawFont>

bool FontBook::load(Face face, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray data = file.readAll();
    // A trial QRawFont at 20 px checks the bytes. A later successful load for the same face
    // replaces the earlier data, while a failed one leaves it.
    if (!QRawFont(data, 20.0, QFont::PreferNoHinting).isValid()) {
        return false;
    }
    fonts[face] = data;
    return true;
}

QPainterPath FontBook::path(Face face, double pixelSize, const QString& text) const {
    QPainterPath out;
    const auto found = fonts.find(face);
    if (found == fonts.end()) {
        return out;
    }
    const QRawFont raw(found->second, pixelSize, QFont::PreferNoHinting);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances =
        raw.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::KernedAdvances);
    QPointF pen(0.0, 0.0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        out.addPath(raw.pathForGlyph(glyphs[i]).translated(pen));
        // The pen moves by each glyph's kerned advance, including any vertical part.
        pen += advances[i];
    }
    out.setFillRule(Qt::WindingFill);
    return out;
}

double FontBook::advance(Face face, double pixelSize, const QString& text) const {
    const auto found = fonts.find(face);
    if (found == fonts.end()) {
        return 0.0;
    }
    const QRawFont raw(found->second, pixelSize, QFont::PreferNoHinting);
    double width = 0.0;
    for (const QPointF& a :
         raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text),
                                     QRawFont::SeparateAdvances | QRawFont::KernedAdvances)) {
        // Only the x parts count, giving the width along the baseline; an unloaded face or empty
        // text gives 0.
        width += a.x();
    }
    return width;
}

QPainterPath FontBook::centred(Face face, double pixelSize, const QString& text,
                               const QRectF& box) const {
    const auto found = fonts.find(face);
    if (found == fonts.end()) {
        return {};
    }
    double size = pixelSize;
    QPainterPath p = path(face, size, text);
    const double inkWidth = p.boundingRect().width();
    if (inkWidth > box.width() && inkWidth > 0.0) {
        // A single proportional rescale: ink 150 wide at 20 px in a 120-wide box gives 16 px.
        size = pixelSize * box.width() / inkWidth;
        p = path(face, size, text);
    }
    // Centred on the capital height rather than on the ink, so that accents and descenders do
    // not shift one label against its neighbours.
    const double capHeight = QRawFont(found->second, size, QFont::PreferNoHinting).capHeight();
    const QRectF ink = p.boundingRect();
    // The baseline goes capHeight/2 below the box's centre, so the capitals span the centre
    // evenly.
    return p.translated(box.center().x() - ink.center().x(), box.center().y() + capHeight / 2.0);
}
