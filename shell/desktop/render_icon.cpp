// Draws the program's icon, a tilted double-six tile, into the PNG file named on the command
// line. Runs at build time, so no picture is kept in the repository.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int IconSize = 256;
constexpr double TileWidth = 112;
constexpr double TileHeight = 216;
constexpr double TiltDegrees = -18;
constexpr double PipRadius = 11;
constexpr double PipSpacing = 30;

// Two columns of three pips each, with the columns pulled in to 0.85 of the spacing, so the pip
// centres lie at x = ±25.5 and y = -30, 0 and 30 around centre.
void DrawSix(QPainter& painter, QPointF centre) {
    for (int column : {-1, 1})
        for (int row : {-1, 0, 1})
            painter.drawEllipse(centre + QPointF(column * PipSpacing * 0.85, row * PipSpacing),
                                PipRadius, PipRadius);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s icon.png\n", argv[0]);
        // 2 for wrong usage, and 1 below for a failed write.
        return 2;
    }
    QImage icon(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin is moved to the icon's centre before rotating, so the tile turns about the middle
    // of the image and every shape below is drawn around (0, 0).
    painter.translate(IconSize / 2.0, IconSize / 2.0);
    painter.rotate(TiltDegrees);

    // Centred on the origin: left -56, top -108, 112 by 216.
    const QRectF tile(-TileWidth / 2, -TileHeight / 2, TileWidth, TileHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    // The shadow is the same rounded shape moved 6 pixels along the tilted axes in translucent
    // black, drawn first so that the tile covers all of it but one offset edge.
    painter.drawRoundedRect(tile.translated(6, 6), 16, 16);
    painter.setBrush(QColor(250, 244, 226));
    painter.setPen(QPen(QColor(60, 50, 40), 4));
    painter.drawRoundedRect(tile, 16, 16);
    // The dividing line runs across y = 0 and stops 14 pixels short of each side.
    painter.drawLine(QPointF(tile.left() + 14, 0), QPointF(tile.right() - 14, 0));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    // The halves' centres sit a quarter of the tile height from the middle, at y = -54 and y = 54.
    DrawSix(painter, QPointF(0, -TileHeight / 4));
    DrawSix(painter, QPointF(0, TileHeight / 4));
    // Painting is ended before the save, so that the image holds every stroke.
    painter.end();

    if (!icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
