#pragma once

#include "wav_decoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

// Turns "play this sound now" into the samples the output asks for. One sound at a time: a new
// one, or a stop, ramps the sounding one down over RampFrames before the new one begins, so that a
// cut never clicks. Not thread-safe: the feeding thread owns it.
class SoundMixer {
public:
    static constexpr std::size_t RampFrames = DecodedSound::OutputRate * 5 / 1000;

    // Sounds that began or ended (played out or cut off) during one Fill; 0 for none.
    struct Events {
        std::uint64_t started = 0;
        std::uint64_t ended = 0;
    };

    // id names the sound in the Events; loop repeats it until another sound or a stop.
    void Start(std::shared_ptr<const DecodedSound> sound, bool loop, std::uint64_t id);
    void Stop();
    // Drops every sound at once, for an output that has lost its device.
    void Reset();
    bool Sounding() const { return current_.has_value() || next_.has_value(); }

    // Writes frames interleaved output frames, silence where no sound plays.
    Events Fill(std::int16_t* out, std::size_t frames);

private:
    struct Voice {
        std::shared_ptr<const DecodedSound> sound;
        bool loop = false;
        std::uint64_t id = 0;
        std::size_t position = 0;
    };
    void FadeOutCurrent();

    std::optional<Voice> current_;
    std::optional<Voice> next_;
    // Frames left of the current sound's ramp-down; 0 while it plays at full level.
    std::size_t rampLeft_ = 0;
    bool fading_ = false;
};
