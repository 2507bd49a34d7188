#include "fixture_art.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

namespace FixtureArt {

QRgb FaceHColour() {
    return qRgb(0xf0, 0xe8, 0xd0);
}
QRgb FaceVColour() {
    return qRgb(0xe0, 0xf0, 0xd8);
}
QRgb BackColour() {
    return qRgb(0x20, 0x30, 0x50);
}

QRgb DigitColour(int n, const QString& suffix) {
    const int hueStep = 45;
    const int offset = suffix == "V" ? 20 : 0;
    return QColor::fromHsv(n * hueStep + offset, 220, suffix == "V" ? 140 : 230).rgb();
}

void WriteBitmap(const QString& path, QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "BMP");
}

void WriteGarbage(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("BM this is not a bitmap at all");
}

void WriteTileSet(const QString& folder, const QStringList& leaveOut) {
    QDir().mkpath(folder);
    auto write = [&](const QString& name, QSize size, QRgb colour) {
        if (!leaveOut.contains(name)) {
            WriteBitmap(folder + name, size, colour);
        }
    };
    write("DH.bmp", {52, 26}, FaceHColour());
    write("DV.bmp", {26, 52}, FaceVColour());
    write("DHR.bmp", {52, 26}, BackColour());
    for (int n = 0; n <= 6; ++n) {
        for (const QString suffix : {"H", "V"}) {
            write(QString::number(n) + suffix + ".bmp", {21, 21}, DigitColour(n, suffix));
        }
    }
}

} // namespace FixtureArt
