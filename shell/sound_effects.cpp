/*
 * Turns an effect name into the path of a WAV file under the executable's folder and plays it
 * through the shared player, doing nothing while sound is off.
 */
#include "sound_effects.h"

SoundEffects::SoundEffects(const QString& exeDir, TWAVPlayer& player)
    : exeDir_(exeDir), player_(player) {}

const QStringList& SoundEffects::Names() {
    static const QStringList names{"start",   "go",     "clicdom", "bad",     "piochej",
                                   "piocheo", "passej", "passeo",  "abandon", "Cinq",
                                   "cap",     "winj",   "wino",    "bloq"};
    return names;
}

QString SoundEffects::FileOf(const QString& name) const {
    // exeDir_ is joined exactly as given, so it must end with a separator: "/opt/m/" and "go" give
    // "/opt/m/Sons/go.wav".
    return exeDir_ + QStringLiteral("Sons/") + name + QStringLiteral(".wav");
}

void SoundEffects::Play(const QString& name) {
    if (!wantSound_) {
        return;
    }
    player_.SetFileName(FileOf(name));
    player_.Play();
}

void SoundEffects::PlayAndWait(const QString& name) {
    if (!wantSound_) {
        return;
    }
    player_.SetFileName(FileOf(name));
    player_.SetSoundType(TSoundType::stSynchronous);
    player_.Play();
    // The player goes back to asynchronous afterwards, so later Play calls return at once again.
    player_.SetSoundType(TSoundType::stAsynchronous);
}
