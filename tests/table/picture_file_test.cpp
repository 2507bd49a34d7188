// Every picture of the program is read through one function, which takes a picture only whole:
// a bitmap cut short (an interrupted copy) would otherwise show partly black.
#include "fixture_art.h"
#include "optional_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Encodes the image in memory, so cut copies can be made from real file bytes.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The image is filled in RGB32 and then converted, so even the Indexed8 copy holds the single fill
// colour.
QImage Solid(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 30));
    return image.convertToFormat(format);
}

// The bitmap with the 32-bit little-endian value at offset replaced.
QByteArray WithField(QByteArray bytes, int offset, std::uint32_t value) {
    // Byte i takes bits 8i to 8i+7, lowest first; 0x80000000 gives 00 00 00 80. offset+3 must lie
    // inside bytes.
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// A failed ASSERT here returns from Write only. The case then reads whatever is, or is not, at the
// path.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(PictureFile, IsTakenOnlyWhole) {
    // The 24-bit bitmap is 52x26 and the 8-bit bitmap is 21x21. Both are whole encodings that the
    // cases below cut or alter.
    const QByteArray bitmap24 = Encoded(Solid({52, 26}, QImage::Format_RGB888), "BMP");
    const QByteArray bitmap8 = Encoded(Solid({21, 21}, QImage::Format_Indexed8), "BMP");
    const QByteArray png = Encoded(Solid({21, 21}, QImage::Format_RGB32), "PNG");
    // Offsets 18 and 22 are the width and height fields of the BMP info header. 54 bytes are the
    // 14-byte file header and the 40-byte info header, and 14 is the file header alone. A folder
    // at the path counts as Missing, not Damaged.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        PictureFileState expected;
    } cases[] = {
        {"whole 24-bit bitmap", [&](const QString& p) { Write(p, bitmap24); },
         PictureFileState::Loaded},
        {"whole 8-bit bitmap", [&](const QString& p) { Write(p, bitmap8); },
         PictureFileState::Loaded},
        {"whole PNG", [&](const QString& p) { Write(p, png); }, PictureFileState::Loaded},
        {"bitmap cut in half",
         [&](const QString& p) { Write(p, bitmap24.left(bitmap24.size() / 2)); },
         PictureFileState::Damaged},
        {"bitmap short of its last byte",
         [&](const QString& p) { Write(p, bitmap24.left(bitmap24.size() - 1)); },
         PictureFileState::Damaged},
        {"8-bit bitmap cut in half",
         [&](const QString& p) { Write(p, bitmap8.left(bitmap8.size() / 2)); },
         PictureFileState::Damaged},
        // Sizes no file could hold, the most negative width among them: refused, with no
        // arithmetic overflow on the way.
        {"width -2^31", [&](const QString& p) { Write(p, WithField(bitmap24, 18, 0x80000000u)); },
         PictureFileState::Damaged},
        {"2^31 - 1 rows", [&](const QString& p) { Write(p, WithField(bitmap24, 22, 0x7FFFFFFFu)); },
         PictureFileState::Damaged},
        {"headers only", [&](const QString& p) { Write(p, bitmap24.left(54)); },
         PictureFileState::Damaged},
        {"file header only", [&](const QString& p) { Write(p, bitmap24.left(14)); },
         PictureFileState::Damaged},
        {"empty file", [&](const QString& p) { Write(p, {}); }, PictureFileState::Damaged},
        {"not a picture", [&](const QString& p) { FixtureArt::WriteGarbage(p); },
         PictureFileState::Damaged},
        {"missing", [](const QString&) {}, PictureFileState::Missing},
        {"a folder in its place", [](const QString& p) { QDir().mkpath(p); },
         PictureFileState::Missing},
    };
    // Each case gets a fresh folder, so a file or folder made by one case cannot affect the next.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        c.make(path);
        const PictureFile file = ReadPictureFile(path);
        EXPECT_EQ(file.state, c.expected) << c.name;
        // The image is null exactly when the state is not Loaded, and LoadOptionalPicture must
        // give the same verdict on the same file.
        EXPECT_EQ(file.image.isNull(), c.expected != PictureFileState::Loaded) << c.name;
        EXPECT_EQ(LoadOptionalPicture(path).isNull(), c.expected != PictureFileState::Loaded)
            << c.name;
    }
}
