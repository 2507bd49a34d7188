// Writes the seed corpus of each fuzz target: a few small, valid and nearly valid inputs of
// every kind the readers meet, made here rather than committed as binaries.
//
//   make_seeds OUTPUT_FOLDER   writes OUTPUT_FOLDER/<target> for each target: wav_header,
//                              font_name and tile_set
#include "sound_tile_set.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <initializer_list>

namespace {

// Builds a byte string by appending to Data, each call returning the builder for chaining. LE
// methods write least significant byte first (LE16(0x1234) gives 34 12); BE methods write most
// significant first.
class Bytes {
public:
    // Appends up to the terminating zero, without it.
    Bytes& Text(const char* text) {
        Data.append(text);
        return *this;
    }
    // Keeps only the low 8 bits of value.
    Bytes& U8(unsigned value) {
        Data.append(static_cast<char>(value));
        return *this;
    }
    Bytes& LE16(unsigned value) { return U8(value & 0xFF).U8(value >> 8 & 0xFF); }
    Bytes& LE32(quint32 value) { return LE16(value & 0xFFFF).LE16(value >> 16); }
    Bytes& BE16(unsigned value) { return U8(value >> 8 & 0xFF).U8(value & 0xFF); }
    Bytes& BE32(quint32 value) { return BE16(value >> 16).BE16(value & 0xFFFF); }
    Bytes& Raw(const QByteArray& bytes) {
        Data.append(bytes);
        return *this;
    }
    QByteArray Data;
};

// True only if the file opens, is truncated, and takes every byte.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// --- sounds --------------------------------------------------------------------------------

QByteArray Samples(int count, int bytesEach) {
    // count × bytesEach bytes following i × 37 modulo 256 (0, 37, 74, …), so samples are not all
    // equal.
    QByteArray samples;
    for (int i = 0; i < count * bytesEach; ++i) {
        samples.append(static_cast<char>(i * 37));
    }
    return samples;
}

// A RIFF/WAVE file of the given chunks, its RIFF size as claimed.
QByteArray Riff(const QByteArray& chunks) {
    // The RIFF size counts "WAVE" plus the chunks, which is the file size minus the 8 bytes of
    // "RIFF" and the size.
    return Bytes().Text("RIFF").LE32(4 + chunks.size()).Text("WAVE").Raw(chunks).Data;
}

QByteArray PlainFormat(unsigned format, unsigned channels, quint32 rate, unsigned bits) {
    // A frame is the bits rounded up to whole bytes, times the channels: 3 channels of 24 bits
    // give 9 bytes, and the byte rate is rate × frame.
    const unsigned frame = channels * ((bits + 7) / 8);
    return Bytes()
        .Text("fmt ")
        .LE32(16)
        .LE16(format)
        .LE16(channels)
        .LE32(rate)
        .LE32(rate * frame)
        .LE16(frame)
        .LE16(bits)
        .Data;
}

// claimed may differ from the bytes that follow; "data_cut_short.wav" claims 4000 bytes over 12.
QByteArray DataChunk(const QByteArray& samples, quint32 claimed) {
    return Bytes().Text("data").LE32(claimed).Raw(samples).Data;
}

QList<QPair<QString, QByteArray>> Sounds() {
    // 16 samples of 2 bytes: 32 bytes.
    const QByteArray pcm = Samples(16, 2);
    // An extensible format chunk of 40 bytes: the 16 basic bytes, an extension size of 22, the
    // valid bits, a channel mask of 3, and the sub-format, whose first two bytes are its code and
    // whose remaining 14 follow as given.
    const QByteArray extensible = Bytes()
                                      .Text("fmt ")
                                      .LE32(40)
                                      .LE16(0xFFFE)
                                      .LE16(2)
                                      .LE32(22050)
                                      .LE32(22050 * 4)
                                      .LE16(4)
                                      .LE16(16)
                                      .LE16(22)
                                      .LE16(16)
                                      .LE32(3)
                                      .LE16(1) // the sub-format's code: PCM
                                      .Raw(QByteArray::fromHex("000000001000800000aa00389b71"))
                                      .Data;
    // A LIST chunk of odd size 5 ("INFO" and one byte) followed by a zero pad byte, since RIFF
    // chunks are padded to an even length.
    const QByteArray list = Bytes().Text("LIST").LE32(5).Text("INFOx").U8(0).Data;
    // Nearly valid forms among them: a data chunk before the format chunk, a data size larger than
    // the bytes present, a LIST chunk before the format, three channels of 24 bits, and several
    // format codes.
    return {
        {"pcm16.wav", Riff(PlainFormat(1, 1, 8000, 16) + DataChunk(pcm, pcm.size()))},
        {"extensible.wav", Riff(extensible + DataChunk(Samples(8, 4), 32))},
        {"float_after_list.wav",
         Riff(list + PlainFormat(3, 1, 44100, 32) + DataChunk(Samples(8, 4), 32))},
        {"data_first.wav", Riff(DataChunk(Samples(4, 1), 4) + PlainFormat(7, 1, 8000, 8))},
        {"data_cut_short.wav", Riff(PlainFormat(1, 2, 11025, 8) + DataChunk(Samples(6, 2), 4000))},
        {"pcm24_three_channels.wav", Riff(PlainFormat(1, 3, 48000, 24) + DataChunk(Samples(4, 9), 36))},
        {"float64.wav", Riff(PlainFormat(3, 1, 192000, 64) + DataChunk(Samples(4, 8), 32))},
        {"alaw.wav", Riff(PlainFormat(6, 1, 8000, 8) + DataChunk(Samples(16, 1), 16))},
    };
}

// --- fonts ---------------------------------------------------------------------------------

struct NameRecord {
    // All four IDs are given explicitly per record, unlike NameTable in the font test.
    unsigned Platform, Encoding, Language, NameId;
    QByteArray Text;
};

// A zero byte before each char, up to the terminating zero.
QByteArray Utf16Be(const char* text) {
    QByteArray bytes;
    for (const char* c = text; *c; ++c) {
        bytes.append('\0').append(*c);
    }
    return bytes;
}

// Same layout as the font test's: header (format 0, count, storage offset 6 + 12 per record),
// records, then packed strings addressed from the storage start.
QByteArray NameTable(const QList<NameRecord>& records) {
    Bytes table;
    table.BE16(0).BE16(records.size()).BE16(6 + 12 * records.size());
    QByteArray strings;
    for (const NameRecord& r : records) {
        table.BE16(r.Platform).BE16(r.Encoding).BE16(r.Language).BE16(r.NameId);
        table.BE16(r.Text.size()).BE16(strings.size());
        strings.append(r.Text);
    }
    return table.Raw(strings).Data;
}

// An sfnt with the given tables (tag, body), its directory in the order given.
QByteArray Font(const QList<QPair<QByteArray, QByteArray>>& tables) {
    Bytes font;
    // The three search fields after the table count are written as fixed values, not derived from
    // the count.
    font.BE32(0x00010000).BE16(tables.size()).BE16(16).BE16(0).BE16(0);
    // Bodies are appended in directory order, so each offset is the previous one plus the previous
    // body's size: with "head" (54 bytes) then "name", head is at 44 and name at 98.
    quint32 offset = 12 + 16 * tables.size();
    for (const auto& [tag, body] : tables) {
        font.Raw(tag).BE32(0).BE32(offset).BE32(body.size());
        offset += body.size();
    }
    for (const auto& table : tables) {
        font.Raw(table.second);
    }
    return font.Data;
}

QList<QPair<QString, QByteArray>> Fonts() {
    // Filler bytes standing in for the table body; only its length matters for the offsets.
    const QByteArray head(54, '\1');
    return {
        {"windows_full_name.ttf",
         Font({{"name", NameTable({{3, 1, 0x409, 1, Utf16Be("Garth")},
                                   {3, 1, 0x409, 4, Utf16Be("Garth Hand")}})}})},
        {"mac_full_name_cp1252.ttf",
         Font({{"head", head},
               {"name", NameTable({{1, 0, 0, 4, QByteArray("Caf\xe9 \x80 Sans\x01")}})}})},
        {"no_full_name.ttf", Font({{"NAME", NameTable({{3, 1, 0x409, 2, Utf16Be("Bold")}})}})},
    };
}

// --- tile-set pictures -----------------------------------------------------------------------

// A 21x21 digit compressed with BI_RLE8: each row one run of palette colour 1.
QByteArray RleDigit() {
    // Each row is one run of 21 pixels of colour 1, then 00 00 to end the line; 00 01 after the
    // last row ends the bitmap.
    Bytes pixels;
    for (int row = 0; row < 21; ++row) {
        pixels.U8(21).U8(1).U8(0).U8(0);
    }
    pixels.U8(0).U8(1);
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 2 palette
    // entries of 4 bytes: 62.
    const quint32 offset = 14 + 40 + 2 * 4;
    // A positive height makes the rows bottom-up; the palette holds two colours, entry 1 being the
    // colour every run uses.
    return Bytes()
        .Text("BM")
        .LE32(offset + pixels.Data.size())
        .LE32(0)
        .LE32(offset)
        .LE32(40)
        .LE32(21)
        .LE32(21)
        .LE16(1)
        .LE16(8)
        .LE32(1) // BI_RLE8
        .LE32(pixels.Data.size())
        .LE32(2835)
        .LE32(2835)
        .LE32(2)
        .LE32(0)
        .LE32(0x00FFFFFF)
        .LE32(0x00000000)
        .Raw(pixels.Data)
        .Data;
}

// Each input is one leading byte, the file's index in TileSetFileNames, followed by that file's
// bytes.
QList<QPair<QString, QByteArray>> TileSetInputs() {
    QList<QPair<QString, QByteArray>> inputs;
    const QStringList names = TileSetFileNames();
    auto input = [&](const QString& seed, int file, const QByteArray& bytes) {
        inputs.append({seed, QByteArray(1, static_cast<char>(file)) + bytes});
    };
    // Every file of the set as it should be.
    for (int file = 0; file < names.size(); ++file) {
        input("sound_" + names[file], file, BitmapBytes(SoundPicture(names[file])));
    }
    // indexOf gives -1 for a missing name, which becomes the leading byte 0xFF.
    const int digitOne = static_cast<int>(names.indexOf("1H.bmp"));
    const int faceH = static_cast<int>(names.indexOf("DH.bmp"));
    const QImage digit = SoundPicture("3H.bmp");
    // The same digit picture in other pixel formats and at another size, all fed as file "1H.bmp".
    input("digit_indexed8.bmp", digitOne,
          BitmapBytes(digit.convertToFormat(QImage::Format_Indexed8)));
    input("digit_mono.bmp", digitOne, BitmapBytes(digit.convertToFormat(QImage::Format_Mono)));
    input("digit_argb32.bmp", digitOne, BitmapBytes(digit.convertToFormat(QImage::Format_ARGB32)));
    input("digit_16x16.bmp", digitOne, BitmapBytes(digit.scaled(16, 16)));
    input("digit_rle8.bmp", digitOne, RleDigit());
    const QByteArray face = BitmapBytes(SoundPicture("DH.bmp"));
    // Only the first 80 bytes of a face picture.
    input("face_cut_short.bmp", faceH, face.left(80));
    // A header that claims a huge picture over a few bytes.
    QByteArray huge = face.left(54);
    // Width and height sit at offsets 18 and 22 of the 54 bytes of file and info header; both
    // become 30000.
    qToLittleEndian<qint32>(30000, huge.data() + 18);
    qToLittleEndian<qint32>(30000, huge.data() + 22);
    input("face_claims_huge.bmp", faceH, huge);
    return inputs;
}

// Creates the folder with any missing parents and stops at the first file it cannot write.
bool WriteAll(const QString& folder, const QList<QPair<QString, QByteArray>>& files) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    for (const auto& [name, bytes] : files) {
        if (!Write(folder + '/' + name, bytes)) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 for wrong usage, 1 for a write failure, 0 on success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // && stops at the first target that fails, so later targets' folders are not written.
    const bool written = WriteAll(out + "/wav_header", Sounds()) &&
                         WriteAll(out + "/font_name", Fonts()) &&
                         WriteAll(out + "/tile_set", TileSetInputs());
    if (!written) {
        std::fprintf(stderr, "make_seeds: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
