#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The one format every sound is played in: interleaved 16-bit stereo frames at OutputRate.
struct DecodedSound {
    static constexpr std::uint32_t OutputRate = 44100;
    static constexpr std::size_t OutputChannels = 2;
    // A sound played to its end holds the whole game: anything longer would look like a hang, so
    // it is cut there.
    static constexpr std::size_t LongestFrames = OutputRate * 10;

    std::vector<std::int16_t> samples;

    std::size_t Frames() const { return samples.size() / OutputChannels; }
    // Playing time, rounded up to whole milliseconds.
    std::uint64_t DurationMs() const {
        return (std::uint64_t(Frames()) * 1000 + OutputRate - 1) / OutputRate;
    }
};

// Decodes the samples of a WAV file held in bytes (as ReadWavHeader reads it) into the output
// format: the first channel, or the first two, resampled to OutputRate, keeping at most
// LongestFrames frames. The last few milliseconds are ramped down, so that a file cut short ends without a
// click. Empty when the header is refused or the sample format is none of 8-, 16-, 24- and 32-bit
// PCM, 32- and 64-bit float, A-law and mu-law.
std::optional<DecodedSound> DecodeWav(std::span<const unsigned char> bytes);
