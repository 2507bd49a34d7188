#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The fourteen sound effects of the game, synthesised from sine partials, filtered noise and
// envelopes. Every effect starts and ends on silence (raised-cosine fades) and is brought to the
// same loudest momentary loudness (K-weighted, 400 ms), its peaks held at or under -3 dBFS.
class SoundBank {
public:
    struct Effect {
        std::string name; // file name without ".wav", case as the game asks for it
        std::vector<std::int16_t> samples;
    };

    // The two effects that hold the game while they play stay below this length.
    static constexpr double BlockingEffectMaxSeconds = 0.8;
    static constexpr double EffectMaxSeconds = 1.5;
    static constexpr double PeakDbfs = -3.0;
    static constexpr double LoudnessLufs = -13.5;

    static std::vector<Effect> all();
};
