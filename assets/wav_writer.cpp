/*
 * Builds the whole file in one string, header fields through the byte helpers and then each
 * sample, and only then opens the path for a single write that truncates any earlier file.
 */
#include "wav_writer.h"

#include <fstream>

namespace {

// Writes the low byte first. Only the low 16 bits of v reach the output.
void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

bool WavWriter::write(const std::string& path, const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size counts every byte after this field. For example, 1000 samples make 2000 data
    // bytes, so this field is 2036 and the file is 2044 bytes.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, 1); // PCM
    put16(bytes, channels);
    put32(bytes, SampleRate);
    put32(bytes, SampleRate * blockAlign);
    put16(bytes, blockAlign);
    put16(bytes, bitsPerSample);
    bytes += "data";
    put32(bytes, dataBytes);
    for (std::int16_t s : samples) {
        put16(bytes, static_cast<std::uint16_t>(s));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
