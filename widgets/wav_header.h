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

    // Bytes of one sample frame (all channels), from channels and bits per sample.
    std::uint64_t FrameBytes() const {
        return std::uint64_t(channels) * ((std::uint64_t(bitsPerSample) + 7) / 8);
    }
};

// Reads the header of a WAV file held in bytes. Never reads outside bytes, whatever they say.
// Empty when the bytes are not a RIFF/WAVE file with a "fmt " and a "data" chunk, or when the
// format has no channels, no sample rate or no bits per sample.
std::optional<WavHeader> ReadWavHeader(std::span<const unsigned char> bytes);
