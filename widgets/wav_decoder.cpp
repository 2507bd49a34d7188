/*
 * Turns a WAV file's bytes into the fixed output format. The header is read, and a reader chosen
 * by format maps each sample to a double in -1..1. Frames are then linearly resampled to
 * OutputRate as 16-bit stereo, and the last EndRampFrames frames are scaled down to zero. A mono
 * file feeds both output channels from its one channel; a file with more channels keeps only the
 * first two.
 */
#include "wav_decoder.h"

#include "wav_header.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Long enough to take the step out of a sound cut in the middle, short enough not to be heard as
// a fade.
constexpr std::size_t EndRampFrames = DecodedSound::OutputRate * 3 / 1000;

// Joins three little-endian bytes and sign-extends bit 23: bytes FF FF FF give 0xFFFFFF, which
// becomes -1.
std::int32_t Signed24(const unsigned char* p) {
    const std::int32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
    return (v & 0x800000) ? v - 0x1000000 : v;
}

// G.711 expansions, to the range of a 16-bit sample.
double ALaw(unsigned char code) {
    code ^= 0x55;
    const int exponent = (code >> 4) & 7;
    int magnitude = ((code & 0x0F) << 4) + 8;
    if (exponent != 0)
        magnitude = (magnitude + 0x100) << (exponent - 1);
    // Divided by 32768 so that the expansion lands on the same -1..1 scale as the PCM readers.
    return ((code & 0x80) ? magnitude : -magnitude) / 32768.0;
}

double MuLaw(unsigned char code) {
    code = static_cast<unsigned char>(~code);
    const int exponent = (code >> 4) & 7;
    const int magnitude = ((((code & 0x0F) << 3) + 0x84) << exponent) - 0x84;
    return ((code & 0x80) ? -magnitude : magnitude) / 32768.0;
}

// One sample of the file as a value in -1..1; ReaderFor gives none for a format not known.
using SampleReader = double (*)(const unsigned char*);

// Each case returns a captureless lambda, which converts to the plain function pointer
// SampleReader. A depth with no case gets nullptr; 12-bit PCM, for example, is refused.
SampleReader ReaderFor(const WavHeader& header) {
    switch (header.format) {
    case WavHeader::FormatPcm:
        switch (header.bitsPerSample) {
        case 8:
            // 8-bit PCM is unsigned with 128 as silence: byte 0 gives -1.0 and byte 255 gives
            // 127/128.
            return [](const unsigned char* p) { return (p[0] - 128) / 128.0; };
        case 16:
            return [](const unsigned char* p) {
                return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0;
            };
        case 24:
            return [](const unsigned char* p) { return Signed24(p) / 8388608.0; };
        case 32:
            return [](const unsigned char* p) {
                std::int32_t v;
                std::memcpy(&v, p, sizeof v);
                return v / 2147483648.0;
            };
        }
        return nullptr;
    case WavHeader::FormatFloat:
        if (header.bitsPerSample == 32)
            return [](const unsigned char* p) {
                float v;
                std::memcpy(&v, p, sizeof v);
                return static_cast<double>(v);
            };
        if (header.bitsPerSample == 64)
            return [](const unsigned char* p) {
                double v;
                std::memcpy(&v, p, sizeof v);
                return v;
            };
        return nullptr;
    case WavHeader::FormatALaw:
        // The cast gives both branches of the conditional the function-pointer type, which the
        // lambda and a bare nullptr would not share.
        return header.bitsPerSample == 8 ? [](const unsigned char* p) { return ALaw(p[0]); }
                                         : SampleReader(nullptr);
    case WavHeader::FormatMuLaw:
        return header.bitsPerSample == 8 ? [](const unsigned char* p) { return MuLaw(p[0]); }
                                         : SampleReader(nullptr);
    }
    return nullptr;
}

// value == value is false only for NaN, which becomes silence. The upper clamp of 32767/32768 maps
// 1.0 to 32767 instead of overflowing to 32768; -1.0 maps to -32768.
std::int16_t ToSample(double value) {
    if (!(value == value)) // not a number
        return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 32767.0 / 32768.0) * 32768));
}

} // namespace

std::optional<DecodedSound> DecodeWav(std::span<const unsigned char> bytes) {
    const std::optional<WavHeader> header = ReadWavHeader(bytes);
    if (!header)
        return std::nullopt;
    const SampleReader read = ReaderFor(*header);
    if (!read)
        return std::nullopt;

    // ReadWavHeader keeps dataOffset plus dataLength inside bytes and trims dataLength to whole
    // frames, so every frame read below stays in the buffer. It also refuses empty data, so
    // inFrames is at least 1 and inFrames - 1 cannot wrap.
    const unsigned char* data = bytes.data() + header->dataOffset;
    const std::size_t frameBytes = header->FrameBytes();
    const std::size_t sampleBytes = frameBytes / header->channels;
    const std::size_t inFrames = header->dataLength / frameBytes;
    // A mono file reads its channel 0 for the right output channel too.
    const std::size_t rightChannel = header->channels > 1 ? 1 : 0;
    // Both rates are at most 192000 and inFrames fits the file, so the products stay in 64 bits.
    const std::uint64_t wanted =
        (std::uint64_t(inFrames) * DecodedSound::OutputRate + header->sampleRate - 1) /
        header->sampleRate;
    // Rounded up: 1000 frames at 48000 Hz give (1000*44100 + 47999)/48000 = 919 output frames. The
    // result is then capped at LongestFrames.
    const std::size_t outFrames = static_cast<std::size_t>(std::min<std::uint64_t>(wanted, DecodedSound::LongestFrames));

    auto channel = [&](std::size_t frame, std::size_t which) {
        return read(data + frame * frameBytes + which * sampleBytes);
    };
    DecodedSound sound;
    sound.samples.resize(outFrames * DecodedSound::OutputChannels);
    const double step = double(header->sampleRate) / DecodedSound::OutputRate;
    for (std::size_t out = 0; out < outFrames; ++out) {
        // Linear interpolation between the two nearest frames of the file.
        const double at = out * step;
        // Rounding outFrames up can put at past the last file frame, and the clamp then repeats
        // that frame. At 48000 Hz with 1000 frames, out 918 gives at ≈ 999.2; first is 999 and
        // second is clamped to 999.
        const std::size_t first = std::min(static_cast<std::size_t>(at), inFrames - 1);
        const std::size_t second = std::min(first + 1, inFrames - 1);
        const double weight = at - double(first);
        for (std::size_t c = 0; c < DecodedSound::OutputChannels; ++c) {
            const std::size_t which = c == 0 ? 0 : rightChannel;
            const double a = channel(first, which);
            const double b = channel(second, which);
            sound.samples[out * DecodedSound::OutputChannels + c] = ToSample(a + (b - a) * weight);
        }
    }
    // ramp is EndRampFrames (132 frames at 44100 Hz), or the whole sound if it is shorter. Gain
    // falls from (ramp-1)/ramp to 0, so the final frame is always silent.
    const std::size_t ramp = std::min(EndRampFrames, outFrames);
    for (std::size_t i = 0; i < ramp; ++i) {
        const std::size_t frame = outFrames - ramp + i;
        const double gain = double(ramp - 1 - i) / double(ramp);
        for (std::size_t c = 0; c < DecodedSound::OutputChannels; ++c) {
            std::int16_t& s = sound.samples[frame * DecodedSound::OutputChannels + c];
            s = static_cast<std::int16_t>(std::lround(s * gain));
        }
    }
    return sound;
}
