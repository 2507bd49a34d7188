#pragma once

#include "button_painter.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class FontBook;

// Draws one table skin: the 800x600 background "fond.bmp" with the places where the game puts
// things (both hand rows, the chain area, the stock grid, the score board, the button bar),
// and the six buttons. Labels that the game writes itself are not painted: their places get a
// dark plaque (white names and scores) or a light cloth (the black commentary line).
class TableSkinPainter {
public:
    enum class Surface { Felt, Planks };

    struct Look {
        QString ruleName;
        Surface surface;
        QColor field;
        QColor fieldDark; // boards only
        QColor mat;       // the chain area
        QColor railLight;
        QColor railDark;
        QColor accent;
        QColor lettering; // words painted on the table itself
        QColor plaque;
        QColor slate;
        ButtonPainter::Style button;
        std::uint64_t seed;
    };

    // The looks of the four rules, in rule order.
    static std::vector<Look> looks();

    // File name (without folder) and picture of every file of one skin.
    static std::vector<std::pair<QString, QImage>> paint(const Look& look, const FontBook& fonts);
};
