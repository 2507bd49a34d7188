/*
 * Stands in for SoundOutput in tests: device and playing answer the two queries, and each play
 * request is appended to calls as its kind followed by the path.
 */
#pragma once

#include "sound_output.h"

#include <QStringList>

// Records what the player asked of the sound device.
class FakeSoundOutput : public SoundOutput {
public:
    bool HasDevice() override { return device; }
    bool IsPlaying() override { return playing; }
    void PlayInBackground(const QString& path, bool loop) override {
        calls << (loop ? "loop " : "background ") + path;
    }
    void PlayToEnd(const QString& path) override { calls << "to end " + path; }

    bool device = true;
    bool playing = false;
    QStringList calls;
};
