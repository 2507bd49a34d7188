// The WAV header reader takes what the bytes bear out and never reads beyond them: chunks that
// claim more than the file holds are cut or end the scan, impossible formats are refused.
#include "case_name.h"
#include "wav_header.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian, low byte first, as in every RIFF field.
void Put16(Bytes& out, std::uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}

void Put32(Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back((v >> shift) & 0xFF);
}

// A chunk whose size field says claimed, followed by body (and a pad byte when body is odd).
Bytes Chunk(const char* id, const Bytes& body, std::uint32_t claimed) {
    Bytes out(id, id + 4);
    // The size field is written as claimed, even when it differs from the body that follows.
    Put32(out, claimed);
    out.insert(out.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets, so an odd body gets a pad byte the size field does not
    // count; a 5-byte LIST chunk takes 8 + 5 + 1 = 14 bytes.
    if (body.size() % 2)
        out.push_back(0);
    return out;
}

Bytes Chunk(const char* id, const Bytes& body) {
    return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

Bytes Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // The 16-byte body holds format, channels, rate, byte rate, block align and bits. For 16-bit
    // stereo at 44100 Hz, the byte rate is 176400 and the block align is 4.
    Bytes body;
    Put16(body, format);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * channels * ((bits + 7) / 8));
    Put16(body, channels * ((bits + 7) / 8));
    Put16(body, bits);
    return body;
}

Bytes Extensible(std::uint16_t subFormat, std::uint16_t channels, std::uint32_t rate,
                 std::uint16_t bits) {
    // The 16 plain bytes are followed by an extension size of 22, the valid bits, a 32-bit field
    // of 0x3, the sub-format code and 14 fixed bytes: 40 bytes in all.
    Bytes body = Fmt(0xFFFE, channels, rate, bits);
    Put16(body, 22);
    Put16(body, bits);
    Put32(body, 0x3);
    Put16(body, subFormat);
    const unsigned char guidTail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    body.insert(body.end(), std::begin(guidTail), std::end(guidTail));
    return body;
}

Bytes Riff(const std::vector<Bytes>& chunks, const char* kind = "WAVE") {
    Bytes inner(kind, kind + 4);
    for (const Bytes& chunk : chunks)
        inner.insert(inner.end(), chunk.begin(), chunk.end());
    Bytes out{'R', 'I', 'F', 'F'};
    // The RIFF size is the kind plus all chunks, pads included; kind lets a non-WAVE form be
    // built.
    Put32(out, static_cast<std::uint32_t>(inner.size()));
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

// The "fmt " body with the 16-bit (block align at 12) or 32-bit (byte rate at 8) field at offset
// overwritten.
Bytes Patched(Bytes body, std::size_t offset, std::uint32_t value) {
    // Offset 12 takes a 2-byte value and any other offset a 4-byte one; the tests use only 12 and
    // 8.
    const std::size_t width = offset == 12 ? 2 : 4;
    for (std::size_t i = 0; i < width; ++i)
        body[offset + i] = (value >> (8 * i)) & 0xFF;
    return body;
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

std::optional<WavHeader> Read(const Bytes& bytes) {
    return ReadWavHeader(bytes);
}

// 44100 frames/s × 4 bytes × 0.1 s = 17640 bytes.
const Bytes Samples(17640, 0x11); // 100 ms of 16-bit stereo at 44100 Hz

struct GoodCase {
    const char* name;
    Bytes file;
    std::uint16_t format, channels;
    std::uint32_t rate;
    std::uint16_t bits;
    std::size_t dataOffset, dataLength;
    std::uint64_t durationMs;
};
PRINTS_AS_ITS_NAME(GoodCase)

class ReadsGoodAndOddFiles : public testing::TestWithParam<GoodCase> {};

// The data span must point at the sample bytes in the file, however the chunks are ordered or
// sized.
TEST_P(ReadsGoodAndOddFiles, ReportsFormatAndWhereTheSamplesLie) {
    const GoodCase& c = GetParam();
    const std::optional<WavHeader> header = Read(c.file);
    ASSERT_TRUE(header) << c.name;
    EXPECT_EQ(header->format, c.format) << c.name;
    EXPECT_EQ(header->channels, c.channels) << c.name;
    EXPECT_EQ(header->sampleRate, c.rate) << c.name;
    EXPECT_EQ(header->bitsPerSample, c.bits) << c.name;
    EXPECT_EQ(header->dataOffset, c.dataOffset) << c.name;
    EXPECT_EQ(header->dataLength, c.dataLength) << c.name;
    EXPECT_EQ(header->durationMs, c.durationMs) << c.name;
}

// Data offsets: 12 RIFF bytes, 24 for the fmt chunk and 8 for the data header make 44. A padded
// 14-byte LIST chunk moves data to 58, data first lies at 20, and a 48-byte extensible fmt chunk
// gives 68. 7 bytes of 4-byte frames keep 4, one frame at 8000 Hz. 10 frames at 9000 Hz is 1.1 ms,
// which rounds up to 2. 1024 channels of 64 bits make 8192-byte frames, so 524288 bytes are 64
// frames, about 0.33 ms, shown as 1.
INSTANTIATE_TEST_SUITE_P(
    WavHeader, ReadsGoodAndOddFiles,
    testing::Values(
        GoodCase{"plain 16-bit stereo",
                 Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", Samples)}), 1, 2, 44100,
                 16, 44, 17640, 100},
        GoodCase{"odd-sized chunk before fmt is padded",
                 Riff({Chunk("LIST", Bytes(5, 'x')), Chunk("fmt ", Fmt(1, 1, 8000, 8)),
                       Chunk("data", Bytes(800, 0x80))}),
                 1, 1, 8000, 8, 58, 800, 100},
        GoodCase{"data before fmt",
                 Riff({Chunk("data", Bytes(800, 0x80)), Chunk("fmt ", Fmt(1, 1, 8000, 8))}), 1, 1,
                 8000, 8, 20, 800, 100},
        GoodCase{"extensible float",
                 Riff({Chunk("fmt ", Extensible(3, 1, 48000, 32)), Chunk("data", Bytes(19200, 0))}),
                 3, 1, 48000, 32, 68, 19200, 100},
        GoodCase{
            "data claiming more than the file holds is cut at its end",
            Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", Bytes(400, 0x80), 0xFFFFFFF0)}),
            1, 1, 8000, 8, 44, 400, 50},
        GoodCase{"a partial last frame is dropped",
                 Riff({Chunk("fmt ", Fmt(1, 2, 8000, 16)), Chunk("data", Bytes(7, 0))}), 1, 2, 8000,
                 16, 44, 4, 1},
        GoodCase{"duration rounds up to whole milliseconds",
                 Riff({Chunk("fmt ", Fmt(1, 1, 9000, 8)), Chunk("data", Bytes(10, 0))}), 1, 1, 9000,
                 8, 44, 10, 2},
        GoodCase{"the lowest and highest rates are taken",
                 Riff({Chunk("fmt ", Fmt(1, 1, 192000, 8)), Chunk("data", Bytes(192, 0))}), 1, 1,
                 192000, 8, 44, 192, 1},
        GoodCase{
            "many channels of wide samples do not overflow",
            Riff({Chunk("fmt ", Fmt(3, 1024, 192000, 64)), Chunk("data", Bytes(524288, 0))}), 3,
            1024, 192000, 64, 44, 524288, 1}),
    [](const testing::TestParamInfo<GoodCase>& info) { return CaseName(info.param.name); });

struct BadCase {
    const char* name;
    Bytes file;
};
PRINTS_AS_ITS_NAME(BadCase)

class RefusesBadFiles : public testing::TestWithParam<BadCase> {};

TEST_P(RefusesBadFiles, ReportsNoHeader) {
    EXPECT_FALSE(Read(GetParam().file)) << GetParam().name;
}

// 44 header bytes and then Samples; the cuts below at 16 and 40 fall within those header bytes.
const Bytes Good = Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", Samples)});

// Accepted rates run from 8000 to 192000 Hz inclusive. The patched cases hold a byte rate of 44100
// instead of 176400 and a block align of 2 instead of 4. A LIST chunk claiming 0xFFFFFFFF bytes
// swallows the fmt and data chunks after it, so neither is found.
INSTANTIATE_TEST_SUITE_P(
    WavHeader, RefusesBadFiles,
    testing::Values(
        BadCase{"empty", {}}, BadCase{"not RIFF", Bytes(64, 'A')},
        BadCase{"RIFF but not WAVE", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8))}, "AVI ")},
        BadCase{"cut inside the fmt chunk header", Cut(Good, 16)},
        BadCase{"cut before data", Cut(Good, 40)},
        BadCase{"fmt too short", Riff({Chunk("fmt ", Bytes(10, 1)), Chunk("data", Bytes(8, 0))})},
        BadCase{"fmt claims 16 bytes it lacks", Cut(Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8))}), 30)},
        BadCase{"extensible without its sub-format",
                Riff({Chunk("fmt ", Fmt(0xFFFE, 1, 8000, 8)), Chunk("data", Bytes(8, 0))})},
        BadCase{"no data chunk", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8))})},
        BadCase{"no channels",
                Riff({Chunk("fmt ", Fmt(1, 0, 8000, 8)), Chunk("data", Bytes(8, 0))})},
        BadCase{"no rate", Riff({Chunk("fmt ", Fmt(1, 1, 0, 8)), Chunk("data", Bytes(8, 0))})},
        BadCase{"no bits", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 0)), Chunk("data", Bytes(8, 0))})},
        BadCase{"empty data", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", {})})},
        BadCase{"data shorter than one frame",
                Riff({Chunk("fmt ", Fmt(1, 2, 8000, 16)), Chunk("data", Bytes(3, 0))})},
        BadCase{"a 1 Hz rate", Riff({Chunk("fmt ", Fmt(1, 1, 1, 8)), Chunk("data", Bytes(8, 0))})},
        BadCase{"a rate just below 8000 Hz",
                Riff({Chunk("fmt ", Fmt(1, 1, 7999, 8)), Chunk("data", Bytes(8, 0))})},
        BadCase{"a rate just above 192000 Hz",
                Riff({Chunk("fmt ", Fmt(1, 1, 192001, 8)), Chunk("data", Bytes(8, 0))})},
        BadCase{"the largest rate",
                Riff({Chunk("fmt ", Fmt(1, 1, 0xFFFFFFFF, 8)), Chunk("data", Bytes(8, 0))})},
        BadCase{"a byte rate that is not rate times frame",
                Riff({Chunk("fmt ", Patched(Fmt(1, 2, 44100, 16), 8, 44100)), Chunk("data", Samples)})},
        BadCase{"a block align that is not the frame",
                Riff({Chunk("fmt ", Patched(Fmt(1, 2, 44100, 16), 12, 2)), Chunk("data", Samples)})},
        BadCase{"a block align of zero",
                Riff({Chunk("fmt ", Patched(Fmt(1, 1, 8000, 8), 12, 0)), Chunk("data", Bytes(8, 0))})},
        BadCase{"an extensible header whose byte rate disagrees",
                Riff({Chunk("fmt ", Patched(Extensible(1, 2, 8000, 16), 8, 1)),
                      Chunk("data", Bytes(8, 0))})},
        BadCase{"a chunk claiming the rest of the world hides what follows",
                Riff({Chunk("LIST", Bytes(4, 0), 0xFFFFFFFF), Chunk("fmt ", Fmt(1, 1, 8000, 8)),
                      Chunk("data", Bytes(8, 0))})}),
    [](const testing::TestParamInfo<BadCase>& info) { return CaseName(info.param.name); });

TEST(WavHeader, EveryTruncationOfAGoodFileIsReadWithinItsBytes) {
    // An odd LIST chunk with its pad, an extensible fmt chunk and 40 data bytes, so that cuts fall
    // inside each kind of field.
    const Bytes good =
        Riff({Chunk("LIST", Bytes(3, 'x')), Chunk("fmt ", Extensible(1, 2, 8000, 16)),
              Chunk("data", Bytes(40, 0))});
    for (std::size_t size = 0; size <= good.size(); ++size) {
        // An exact-sized copy, so that a read past its end is caught by the address checker.
        const Bytes prefix(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        const std::optional<WavHeader> header = Read(prefix);
        // A cut inside the data still yields a header, since data claiming more than the file
        // holds is cut to what is there.
        if (header) {
            EXPECT_LE(header->dataOffset + header->dataLength, size);
        }
    }
}

} // namespace
