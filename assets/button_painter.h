#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Bevelled picture buttons: a dark border, a vertical gradient, a glossy upper half and an
// embossed label. The lit look (under the mouse) is brighter all over, with a warm glow inside
// the rim and around the label.
class ButtonPainter {
public:
    struct Style {
        QColor top;
        QColor bottom;
        QColor border;
        QColor rim;
        QColor text;
        QColor litTop;
        QColor litBottom;
        QColor litText;
        QColor glow;
        double radius;
    };

    // Paints the button filling box over what the picture already holds; label is in the same
    // coordinates as box.
    static void paint(QPainter& p, const QRectF& box, const Style& style, bool lit,
                      const QPainterPath& label);
};
