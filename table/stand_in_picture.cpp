/*
 * Paints plain labelled pictures for buttons whose picture files can't be used, and reports each
 * unusable file once on the standard error.
 */
#include "stand_in_picture.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cstdio>

namespace {

const QColor StandInFill{0x2e, 0x3b, 0x4e};
const QColor StandInLitFill{0x4a, 0x62, 0x84};
const QColor StandInEdge{0xd8, 0xde, 0xe6};
const QColor StandInText{0xff, 0xff, 0xff};
constexpr int StandInMaxFontPixels = 16;
constexpr int StandInMinFontPixels = 9;
constexpr int StandInMargin = 4;

} // namespace

QPixmap StandInPicture(QSize size, const QString& label, bool lit) {
    QPixmap picture(size);
    picture.fill(lit ? StandInLitFill : StandInFill);
    QPainter painter(&picture);
    painter.setPen(StandInEdge);
    // The frame is one pixel smaller than the picture, so its right and bottom edges fall inside
    // it.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    const QRect area =
        picture.rect().adjusted(StandInMargin, StandInMargin, -StandInMargin, -StandInMargin);
    constexpr int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The largest size at which the label fits, a narrow button breaking it between words.
    int pixels = std::clamp(size.height() / 3, StandInMinFontPixels, StandInMaxFontPixels);
    for (;; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(area, flags, label);
        if (pixels == StandInMinFontPixels || area.contains(needed)) {
            break;
        }
    }
    painter.setFont(font);
    painter.setPen(StandInText);
    painter.drawText(area, flags, label);
    return picture;
}

void TellMissingPicture(const QString& path) {
    // The set lives for the whole run, so each path is printed only the first time it is reported.
    static QSet<QString> told;
    if (told.contains(path)) {
        return;
    }
    told.insert(path);
    std::fprintf(stderr, "Marvole: image manquante ou illisible : %s\n", qUtf8Printable(path));
}
