#pragma once

#include "sound_output.h"

#include <QStringList>

// A sound device that only writes down what it was asked to play.
class FakeSoundOutput : public SoundOutput {
public:
    bool HasDevice() override { return true; }
    bool IsPlaying() override { return false; }
    void PlayInBackground(const QString& path, bool) override { Background << path; }
    void PlayToEnd(const QString& path) override { ToEnd << path; }

    QStringList Background;
    QStringList ToEnd;
};
