#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// What a RIFF/WAVE file says about its sound, as far as the file's own bytes bear it out.
struct WavHeader {
    // The format code of the "fmt " chunk; for WAVE_FORMAT_EXTENSIBLE, the code of its sub-format.
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    // What the "fmt " chunk says of one second and of one frame; a reader of the samples relies on
    // them agreeing with channels and bits per sample.
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    // Where the samples start, and how many bytes of them the file really holds (a "data" chunk
    // that claims more than the file has is cut at the end of the file).
    std::size_t dataOffset = 0;
    std::size_t dataLength = 0;
    // Playing time of dataLength bytes, rounded up to whole milliseconds.
    std::uint64_t durationMs = 0;

    static constexpr std::uint16_t FormatPcm = 1;
    static constexpr std::uint16_t FormatFloat = 3;
    static constexpr std::uint16_t FormatALaw = 6;
    static constexpr std::uint16_t FormatMuLaw = 7;
    static constexpr std::uint16_t FormatExtensible = 0xFFFE;

    // The sample rates a sound file of this program may have.
    static constexpr std::uint32_t LowestRate = 8000;
    static constexpr std::uint32_t HighestRate = 192000;

    // Bytes of one sample frame (all channels), from channels and bits per sample.
    std::uint64_t FrameBytes() const {
        return std::uint64_t(channels) * ((std::uint64_t(bitsPerSample) + 7) / 8);
    }
};

// Reads the header of a WAV file held in bytes. Never reads outside bytes, whatever they say.
// Empty when the bytes are not a RIFF/WAVE file with a "fmt " and a non-empty "data" chunk, or
// when the header contradicts itself: no channels or bits per sample, a sample rate outside
// LowestRate..HighestRate, or a block align or byte rate that does not follow from channels, bits
// and rate. A "data" chunk longer than the file is cut at the end of the file, so a truncated file
// keeps the samples it holds.
std::optional<WavHeader> ReadWavHeader(std::span<const unsigned char> bytes);
