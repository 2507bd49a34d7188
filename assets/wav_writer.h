#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes 16-bit PCM mono WAV files: the canonical 44-byte RIFF header and the samples,
// little-endian whatever the host byte order.
class WavWriter {
public:
    static constexpr int SampleRate = 44100;

    // Returns false when the file cannot be written completely.
    static bool write(const std::string& path, const std::vector<std::int16_t>& samples);
};
