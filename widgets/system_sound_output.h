#pragma once

#include "sound_output.h"
#include "wav_decoder.h"

#include <QHash>
#include <memory>

class PulseFeeder;

// The real audio output, shared by every WAV player of the program: each file is read by the
// program's own WAV reader and decoded once, when first played, then played from memory through
// one PulseAudio stream kept open by a thread of its own (PulseFeeder). A file the reader refuses
// counts as missing. Shut it down before the application object goes.
class SystemSoundOutput : public SoundOutput {
public:
    static SystemSoundOutput& Instance();
    ~SystemSoundOutput() override;

    // True while the output runs: it plays as soon as a sound server is there, and reconnects
    // by itself, so a server that comes later is used without asking again.
    bool HasDevice() override;
    bool IsPlaying() override;
    void PlayInBackground(const QString& path, bool loop) override;
    // Holds the caller for the sound's length from when its first samples reach the server, plus
    // a small margin; not at all while no server takes samples.
    void PlayToEnd(const QString& path) override;
    // Stops the sound and closes the connection, within ShutdownBound; plays nothing afterwards.
    void Shutdown();

private:
    SystemSoundOutput();
    std::shared_ptr<const DecodedSound> SoundOf(const QString& path);

    QHash<QString, std::shared_ptr<const DecodedSound>> sounds_;
    std::unique_ptr<PulseFeeder> feeder_;
};
