#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <array>
#include <utility>
#include <vector>

class QPainter;

// Draws the tile sets: for each one the blank lying face "DH" (52x26), the blank upright face
// "DV" (26x52), the back "DHR" (52x26) and the pip pictures "0H".."6H", "0V".."6V" (21x21).
// The game lays a pip picture opaquely at (2, 2) and (27, 2) of a lying face and at (2, 2) and
// (2, 27) of an upright one, and the options preview keys transparency on a pip picture's
// bottom-left pixel: so the face is one flat colour inside its rim, and every pip picture has
// that very colour everywhere but on its pips.
class TileSetPainter {
public:
    enum class Back { Lacquer, Crosshatch, Dotted, Walnut };

    struct Look {
        QString folder;
        QColor face;
        QColor rimLight;
        QColor rimDark;
        QColor outline;
        std::array<QColor, 7> pips;
        Back back;
        QColor backBase;
        QColor backAccent;
    };

    static constexpr int FaceLong = 52;
    static constexpr int FaceShort = 26;
    static constexpr int PipSize = 21;

    static std::vector<Look> looks();
    // File name (without folder) and picture, for every file of one set.
    static std::vector<std::pair<QString, QImage>> paint(const Look& look);

    // A large upright tile for illustrations, its top half showing top, the other bottom.
    static void drawDomino(QPainter& p, const QRectF& box, int top, int bottom, const Look& look);
};
