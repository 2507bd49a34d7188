/*
 * Builds a well-formed tile set: TileSetFileNames lists its seventeen file names, SoundPicture
 * draws a picture sized by each name, and BitmapBytes encodes any picture as BMP bytes. They share
 * only the size constants below.
 */
#include "sound_tile_set.h"

#include <QBuffer>
#include <QPainter>

namespace {

constexpr int DigitCount = 7;
constexpr QSize FaceH{52, 26};
constexpr QSize FaceV{26, 52};
constexpr QSize Digit{21, 21};

} // namespace

QStringList TileSetFileNames() {
    QStringList names{QStringLiteral("DH.bmp"), QStringLiteral("DV.bmp"),
                      QStringLiteral("DHR.bmp")};
    for (const char* suffix : {"H.bmp", "V.bmp"}) {
        for (int n = 0; n < DigitCount; ++n) {
            names << QString::number(n) + QLatin1String(suffix);
        }
    }
    return names;
}

QImage SoundPicture(const QString& fileName) {
    // Expects a non-empty name; its first character alone decides between digit and face.
    const bool digit = fileName.front().isDigit();
    const QSize size = digit ? Digit : fileName.startsWith(QLatin1String("DV")) ? FaceV : FaceH;
    QImage image(size, QImage::Format_RGB32);
    image.fill(fileName.startsWith(QLatin1String("DHR")) ? Qt::darkBlue : Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (digit) {
        // As many dots as the digit's value, on a diagonal.
        const int value = fileName.front().digitValue();
        for (int pip = 0; pip < value; ++pip) {
            // Dots step 3 pixels along the diagonal: a 6 puts its last 2x2 dot at (17, 17), inside
            // the 21x21 border.
            painter.fillRect(2 + 3 * pip, 2 + 3 * pip, 2, 2, Qt::black);
        }
    }
    return image;
}

QByteArray BitmapBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}
