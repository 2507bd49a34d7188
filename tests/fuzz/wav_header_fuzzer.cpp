// Any bytes, read as the sound output reads a WAV file: the header, then the samples decoded into
// memory. Never reads outside the bytes, and what it returns stays inside them and in bounds.
#include "fuzz_check.h"
#include "wav_decoder.h"
#include "wav_header.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto header = ReadWavHeader({data, size});
    const auto sound = DecodeWav({data, size});
    if (!header) {
        FuzzCheck(!sound, "samples decoded from a refused header");
        return 0;
    }
    FuzzCheck(header->channels > 0 && header->bitsPerSample > 0,
              "a header without channels or sample size");
    FuzzCheck(header->sampleRate >= WavHeader::LowestRate &&
                  header->sampleRate <= WavHeader::HighestRate,
              "a sample rate out of range");
    FuzzCheck(header->dataOffset <= size && header->dataLength <= size - header->dataOffset,
              "samples outside the bytes");
    FuzzCheck(header->dataLength > 0 && header->dataLength % header->FrameBytes() == 0,
              "no samples, or samples cut inside a frame");
    if (sound) {
        FuzzCheck(sound->samples.size() % DecodedSound::OutputChannels == 0 &&
                      sound->Frames() > 0 && sound->Frames() <= DecodedSound::LongestFrames,
                  "a decoded sound of no frames, too many, or a partial frame");
    }
    return 0;
}
