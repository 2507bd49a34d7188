#include "optional_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

namespace {

// The Windows bitmap headers: the 14-byte file header, then an info header of 12 bytes (the
// old core form) or of 40 bytes and more.
constexpr qint64 FileHeaderSize = 14;
constexpr qint64 CoreHeaderSize = 12;
constexpr qint64 InfoHeaderSize = 40;
constexpr int PixelOffsetAt = 10;
constexpr int InfoSizeAt = 14;
constexpr int CoreWidthAt = 18;
constexpr int CoreHeightAt = 20;
constexpr int CoreBitsAt = 24;
constexpr int WidthAt = 18;
constexpr int HeightAt = 22;
constexpr int BitsAt = 28;
constexpr int CompressionAt = 30;
constexpr int ImageSizeAt = 34;
// Uncompressed rows, of a fixed length: plain and with bit-field masks.
constexpr std::uint32_t PlainRows = 0;
constexpr std::uint32_t BitFieldRows = 3;
constexpr std::uint32_t AlphaBitFieldRows = 6;

std::uint32_t Unsigned(const QByteArray& bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

} // namespace

bool BitmapIsWhole(const QByteArray& head, qint64 fileLength) {
    if (!head.startsWith("BM")) {
        return true;
    }
    if (head.size() < FileHeaderSize + CoreHeaderSize) {
        return false;
    }
    const std::uint32_t infoSize = Unsigned(head, InfoSizeAt, 4);
    const qint64 pixelOffset = Unsigned(head, PixelOffsetAt, 4);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bits = 0;
    std::uint32_t compression = PlainRows;
    qint64 imageSize = 0;
    if (infoSize == CoreHeaderSize) {
        width = Unsigned(head, CoreWidthAt, 2);
        height = Unsigned(head, CoreHeightAt, 2);
        bits = Unsigned(head, CoreBitsAt, 2);
    } else {
        if (head.size() < FileHeaderSize + InfoHeaderSize) {
            return false;
        }
        // Signed in the file (a negative height runs top-down); taken whole in 64 bits, so that
        // the most negative value has a magnitude too.
        width =
            std::abs(static_cast<qint64>(static_cast<std::int32_t>(Unsigned(head, WidthAt, 4))));
        height =
            std::abs(static_cast<qint64>(static_cast<std::int32_t>(Unsigned(head, HeightAt, 4))));
        bits = Unsigned(head, BitsAt, 2);
        compression = Unsigned(head, CompressionAt, 4);
        imageSize = Unsigned(head, ImageSizeAt, 4);
    }
    qint64 pixelBytes = imageSize;
    if (compression == PlainRows || compression == BitFieldRows ||
        compression == AlphaBitFieldRows) {
        const qint64 rowBytes = (width * bits + 31) / 32 * 4;
        // More rows than the file could hold: damaged, without forming a product that could
        // overflow.
        if (rowBytes > 0 && height > fileLength / rowBytes) {
            return false;
        }
        pixelBytes = rowBytes * height;
    }
    return pixelOffset + pixelBytes <= fileLength;
}

PictureFile ReadPictureFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {PictureFileState::Damaged, {}};
    }
    const QByteArray head = file.peek(FileHeaderSize + InfoHeaderSize);
    if (!BitmapIsWhole(head, file.size())) {
        return {PictureFileState::Damaged, {}};
    }
    // Read through QImage: QPixmap's own loading would serve a cached copy while the file's time
    // stamp (to the second) and size are unchanged, hiding a picture replaced on disk.
    QImageReader reader(&file);
    if (head.startsWith("BM")) {
        // A Windows bitmap goes straight to Qt's own reader: guessing the format would load
        // every image-format plugin (and the libraries behind them) first.
        reader.setFormat("bmp");
        reader.setAutoDetectImageFormat(false);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {PictureFileState::Damaged, {}};
    }
    return {PictureFileState::Loaded, image};
}

QPixmap LoadOptionalPicture(const QString& path) {
    const PictureFile file = ReadPictureFile(path);
    return file.state == PictureFileState::Loaded ? QPixmap::fromImage(file.image) : QPixmap();
}
