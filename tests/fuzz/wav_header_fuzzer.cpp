// ReadWavHeader on any bytes: never reads outside them, and what it returns stays inside them.
#include "fuzz_check.h"
#include "wav_header.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto header = ReadWavHeader({data, size});
    if (!header) {
        return 0;
    }
    FuzzCheck(header->channels > 0 && header->sampleRate > 0 && header->bitsPerSample > 0,
              "a header without channels, rate or sample size");
    FuzzCheck(header->dataOffset <= size && header->dataLength <= size - header->dataOffset,
              "samples outside the bytes");
    FuzzCheck(header->dataLength % header->FrameBytes() == 0, "samples cut inside a frame");
    return 0;
}
