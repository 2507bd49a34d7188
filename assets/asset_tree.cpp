/*
 * Writes pictures, icons and sounds under a root folder. Parent folders are created first, and the
 * relative path is added to the failure list whenever a step fails.
 */
#include "asset_tree.h"

#include "wav_writer.h"

#include <QFileInfo>
#include <QImageWriter>

QString AssetTree::prepare(const QString& relativePath) {
    const QString path = root.filePath(relativePath);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        failed << relativePath;
    return path;
}

void AssetTree::writeBitmap(const QString& relativePath, const QImage& picture) {
    const QString path = prepare(relativePath);
    QImageWriter writer(path, "bmp");
    // RGB888 drops alpha, giving a 24-bit bitmap.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        failed << relativePath;
}

void AssetTree::writeIcon(const QString& relativePath, const QImage& picture) {
    const QString path = prepare(relativePath);
    QImageWriter writer(path, "png");
    // Non-premultiplied ARGB32 keeps the icon's transparency in the PNG.
    if (!writer.write(picture.convertToFormat(QImage::Format_ARGB32)))
        failed << relativePath;
}

void AssetTree::writeWave(const QString& relativePath, const std::vector<std::int16_t>& samples) {
    const QString path = prepare(relativePath);
    if (!WavWriter::write(QFile::encodeName(path).toStdString(), samples))
        failed << relativePath;
}
