/*
 * Plays at most one voice at a time, with one more queued behind it. Start and Stop only mark the
 * current voice as fading and set or clear next_. Fill makes every switch, frame by frame: it
 * drops a fading voice once its ramp reaches zero, lets the queued voice take over in that same
 * frame, and reports both changes in the returned Events.
 */
#include "sound_mixer.h"

#include <cmath>

void SoundMixer::FadeOutCurrent() {
    // A voice that is already fading keeps its ramp, so repeated Starts neither restart the fade
    // nor lengthen it.
    if (current_ && !fading_) {
        fading_ = true;
        rampLeft_ = RampFrames;
    }
}

void SoundMixer::Start(std::shared_ptr<const DecodedSound> sound, bool loop, std::uint64_t id) {
    FadeOutCurrent();
    if (sound && sound->Frames() > 0)
        next_ = Voice{std::move(sound), loop, id, 0};
    else
        next_.reset();
}

void SoundMixer::Stop() {
    FadeOutCurrent();
    next_.reset();
}

void SoundMixer::Reset() {
    current_.reset();
    next_.reset();
    fading_ = false;
    rampLeft_ = 0;
}

SoundMixer::Events SoundMixer::Fill(std::int16_t* out, std::size_t frames) {
    Events events;
    constexpr std::size_t channels = DecodedSound::OutputChannels;
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = out + f * channels;
        // The ramp has run out, so the faded voice ends here, before the queued voice can start in
        // this same frame.
        if (current_ && fading_ && rampLeft_ == 0) {
            events.ended = current_->id;
            current_.reset();
            fading_ = false;
        }
        if (!current_ && next_) {
            current_ = std::move(next_);
            next_.reset();
            events.started = current_->id;
        }
        if (!current_) {
            for (std::size_t c = 0; c < channels; ++c)
                frame[c] = 0;
            continue;
        }
        const std::int16_t* source = current_->sound->samples.data() + current_->position * channels;
        // Dividing by RampFrames + 1 makes the fade begin just below full level. With RampFrames
        // 220, gain runs from 220/221 down to 1/221.
        const double gain = fading_ ? double(rampLeft_) / double(RampFrames + 1) : 1.0;
        for (std::size_t c = 0; c < channels; ++c)
            frame[c] = static_cast<std::int16_t>(std::lround(source[c] * gain));
        if (fading_)
            --rampLeft_;
        // When two voices end within one Fill, ended keeps only the later id, since each end
        // overwrites it.
        if (++current_->position == current_->sound->Frames()) {
            if (current_->loop) {
                current_->position = 0;
            } else {
                events.ended = current_->id;
                current_.reset();
                fading_ = false;
            }
        }
    }
    return events;
}
