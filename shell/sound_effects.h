#pragma once

#include "wav_player.h"

#include <QString>
#include <QStringList>

// The table's named sound effects: name "X" plays ExeDir + "Sons/X.wav", exactly as written,
// through the window's WAV player, and nothing at all while sound is off.
class SoundEffects {
public:
    SoundEffects(const QString& exeDir, TWAVPlayer& player);

    // The fourteen effects the game plays; it plays "Cinq" and "cap" through PlayAndWait.
    static const QStringList& Names();

    void SetWantSound(bool on) { wantSound_ = on; }
    bool WantSound() const { return wantSound_; }

    // Returns at once; a new effect cuts off the one playing.
    void Play(const QString& name);
    // Returns when the effect has ended, handling no window events meanwhile.
    void PlayAndWait(const QString& name);
    QString FileOf(const QString& name) const;

private:
    QString exeDir_;
    TWAVPlayer& player_;
    bool wantSound_ = true;
};
