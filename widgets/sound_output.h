#pragma once

#include <QString>

// The sound device as the WAV player needs it. There is one sound at a time in the whole
// program: starting a sound cuts off the one that plays.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Whether the system has an audio output now.
    virtual bool HasDevice() = 0;
    // Whether a sound started by PlayInBackground still sounds.
    virtual bool IsPlaying() = 0;
    // Starts the WAV file and returns at once; loop repeats it until another sound replaces it.
    virtual void PlayInBackground(const QString& path, bool loop) = 0;
    // Plays the WAV file and returns when it has ended, without handling window events; never
    // holds the caller much longer than the sound's own length.
    virtual void PlayToEnd(const QString& path) = 0;
};
