/*
 * Paints one button in layers, each over the last: drop shadow, border, gradient face, optional
 * inner glow, gloss, rim line, and finally the label over its own shadow.
 */
#include "button_painter.h"

#include "art_kit.h"

#include <QLinearGradient>
#include <QPainter>

void ButtonPainter::paint(QPainter& p, const QRectF& box, const Style& style, bool lit,
                          const QPainterPath& label) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The inset is larger at the bottom, leaving room inside box for the shadow cast 1.5 px down.
    const QRectF outer = box.adjusted(1.0, 0.5, -1.0, -2.0);
    const QPainterPath body = Art::roundedRect(outer, style.radius);
    Art::dropShadow(p, body, QPointF(0, 1.5), 3, QColor(0, 0, 0, 150));
    p.fillPath(body, style.border);

    const QRectF face = outer.adjusted(1.5, 1.5, -1.5, -1.5);
    // The face radius shrinks by the 1.5 px inset so the border ring keeps an even width around
    // the corners.
    const QPainterPath facePath = Art::roundedRect(face, style.radius - 1.5);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0.0, lit ? style.litTop : style.top);
    g.setColorAt(1.0, lit ? style.litBottom : style.bottom);
    p.fillPath(facePath, g);
    if (lit) {
        // A zero offset spreads the glow evenly around the inside of the face.
        Art::innerShadow(p, facePath, QPointF(0, 0), 6, Art::faded(style.glow, 0.45));
    }

    // Gloss over the upper half, fading out towards the middle.
    QPainterPath gloss =
        Art::roundedRect(face.adjusted(1.0, 1.0, -1.0, -face.height() * 0.5), style.radius - 2.5);
    QLinearGradient gg(face.topLeft(), QPointF(face.left(), face.top() + face.height() * 0.5));
    gg.setColorAt(0.0, QColor(255, 255, 255, lit ? 110 : 75));
    gg.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.fillPath(gloss, gg);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Art::faded(style.rim, lit ? 1.0 : 0.75), 1.0));
    p.drawPath(Art::roundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), style.radius - 3.0));

    if (lit) {
        Art::dropShadow(p, label, QPointF(0, 0), 6, style.glow);
    }
    // A darker copy 1.2 px lower shows beneath the label's lower edges, giving the embossed look.
    p.fillPath(label.translated(0, 1.2), QColor(0, 0, 0, lit ? 120 : 170));
    p.fillPath(label, lit ? style.litText : style.text);
    p.restore();
}
