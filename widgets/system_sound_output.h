#pragma once

#include "sound_output.h"

#include <QHash>
#include <QPointer>
#include <QSoundEffect>

// The real audio output: Qt Multimedia for sounds in the background, PulseAudio's simple API for
// sounds played to the end. Shared by every WAV player of the program.
class SystemSoundOutput : public SoundOutput {
public:
    static SystemSoundOutput& Instance();

    bool HasDevice() override;
    bool IsPlaying() override;
    void PlayInBackground(const QString& path, bool loop) override;
    void PlayToEnd(const QString& path) override;

private:
    SystemSoundOutput() = default;
    void StopBackground();

    // One loaded effect per file, so that a sound heard again starts without reloading.
    QHash<QString, QPointer<QSoundEffect>> effects_;
    QPointer<QSoundEffect> current_;
};
