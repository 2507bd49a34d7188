#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <map>

// The typefaces the artwork is lettered with, read from font files given by path, never
// looked up among the fonts installed on the machine. Text becomes outline paths taken from
// the unhinted glyph outlines, so the pictures do not depend on the machine's font settings.
class FontBook {
public:
    enum class Face { Sans, SansBold, SerifBold, SerifBoldItalic, Script };

    // Returns false when the file cannot be read or is not a usable font.
    bool load(Face face, const QString& path);

    // Outline of the text with its baseline on y = 0, starting at x = 0.
    QPainterPath path(Face face, double pixelSize, const QString& text) const;
    double advance(Face face, double pixelSize, const QString& text) const;

    // The text centred in the rectangle (on its ink across, on its capitals down), shrunk from
    // pixelSize until it fits the rectangle's width.
    QPainterPath centred(Face face, double pixelSize, const QString& text, const QRectF& box) const;

private:
    std::map<Face, QByteArray> fonts;
};
