/*
 * Parses a RIFF/WAVE buffer by walking its chunks from offset 12. It takes the first "fmt " and
 * the first "data" chunk, skips all others, and then checks the fields against each other. Each
 * read is bounded by the bytes left after the current position, so a false size field can only
 * shorten the scan.
 */
#include "wav_header.h"

#include <cstring>

namespace {

constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t RiffHeaderBytes = 12;
constexpr std::size_t PlainFmtBytes = 16;
// cbSize, valid bits, channel mask, then the sub-format GUID whose first two bytes are its code.
constexpr std::size_t ExtensibleFmtBytes = 40;
constexpr std::size_t SubFormatOffset = 24;

std::uint16_t U16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

bool IdIs(const unsigned char* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

} // namespace

std::optional<WavHeader> ReadWavHeader(std::span<const unsigned char> bytes) {
    const std::size_t size = bytes.size();
    const unsigned char* data = bytes.data();
    if (size < RiffHeaderBytes || !IdIs(data, "RIFF") || !IdIs(data + 8, "WAVE"))
        return std::nullopt;

    WavHeader header;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t pos = RiffHeaderBytes;
    // size - pos cannot wrap: pos advances only when the padded chunk ends strictly before the end
    // of the bytes, so pos stays below size.
    while (!(haveFormat && haveData) && size - pos >= ChunkHeaderBytes) {
        const unsigned char* chunk = data + pos;
        const std::size_t body = pos + ChunkHeaderBytes;
        const std::size_t claimed = U32(chunk + 4);
        const std::size_t available = size - body;
        if (IdIs(chunk, "fmt ") && !haveFormat) {
            // Both the claimed size and the bytes actually present must cover the 16-byte plain
            // body before any field is read.
            if (claimed < PlainFmtBytes || available < PlainFmtBytes)
                return std::nullopt;
            const unsigned char* fmt = data + body;
            header.format = U16(fmt);
            header.channels = U16(fmt + 2);
            header.sampleRate = U32(fmt + 4);
            header.byteRate = U32(fmt + 8);
            header.blockAlign = U16(fmt + 12);
            header.bitsPerSample = U16(fmt + 14);
            // For the extensible form, the sub-format code replaces format. An unknown sub-format
            // still passes here and is refused later by the decoder.
            if (header.format == WavHeader::FormatExtensible) {
                if (claimed < ExtensibleFmtBytes || available < ExtensibleFmtBytes)
                    return std::nullopt;
                header.format = U16(fmt + SubFormatOffset);
            }
            haveFormat = true;
        } else if (IdIs(chunk, "data") && !haveData) {
            header.dataOffset = body;
            // A data chunk that claims more than the file holds keeps only the bytes present.
            header.dataLength = claimed < available ? claimed : available;
            haveData = true;
        }
        // Chunks are padded to an even length; a chunk that runs past the end ends the scan.
        const std::size_t padded = claimed + (claimed & 1);
        // A padded size equal to what remains also stops, since no chunk could follow. A chunk
        // that overruns ends the scan even before both chunks are found, and the checks below then
        // refuse the file.
        if (padded >= available)
            break;
        pos = body + padded;
    }
    if (!haveFormat || !haveData || header.channels == 0 || header.bitsPerSample == 0 ||
        header.sampleRate < WavHeader::LowestRate || header.sampleRate > WavHeader::HighestRate)
        return std::nullopt;
    // Example: 2 channels of 16 bits at 44100 Hz give FrameBytes 4, so blockAlign must be 4 and
    // byteRate 176400.
    const std::uint64_t bytesPerSecond = std::uint64_t(header.sampleRate) * header.FrameBytes();
    if (header.blockAlign != header.FrameBytes() || header.byteRate != bytesPerSecond)
        return std::nullopt;

    // Drops a trailing partial frame: 10 data bytes with 4-byte frames keep 8.
    header.dataLength -= header.dataLength % header.FrameBytes();
    if (header.dataLength == 0)
        return std::nullopt;
    // Rounded up: 8 bytes at 176400 bytes per second give 1 ms.
    header.durationMs =
        (std::uint64_t(header.dataLength) * 1000 + bytesPerSecond - 1) / bytesPerSecond;
    return header;
}
