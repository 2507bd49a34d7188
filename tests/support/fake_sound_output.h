#pragma once

#include "sound_output.h"

#include <QStringList>

// A sound device that only writes down what it was asked to play.
class FakeSoundOutput : public SoundOutput {
public:
    bool HasDevice() override { return Device; }
    bool IsPlaying() override { return Playing; }
    void PlayInBackground(const QString& path, bool loop) override {
        Calls << (loop ? "loop " : "background ") + path;
        Background << path;
    }
    void PlayToEnd(const QString& path) override {
        Calls << "to end " + path;
        ToEnd << path;
    }

    bool Device = true;   // what HasDevice answers
    bool Playing = false; // what IsPlaying answers
    QStringList Calls;      // every request in order: "background X", "loop X" or "to end X"
    QStringList Background; // the files started in the background, looped or not
    QStringList ToEnd;      // the files played to their end
};
