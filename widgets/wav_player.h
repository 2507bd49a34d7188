#pragma once

#include "sound_output.h"

#include <QObject>
#include <QString>

enum class TSoundType {
    stAsynchronous, // returns at once; a later sound cuts this one off
    stSynchronous,  // returns when the sound has ended
    stLoop,         // repeats until another sound replaces it
    stAsyncNoInt,   // as stAsynchronous, but plays nothing while a sound plays
    stSyncNoInt,    // as stSynchronous, but plays nothing while a sound plays
    stLoopNoInt,    // as stLoop, but plays nothing while a sound plays
};

// Plays one WAV file in one of the six modes. Plays nothing, and says nothing, when the file is
// missing or the system has no audio output.
class TWAVPlayer : public QObject {
    Q_OBJECT
public:
    // Plays through the system's audio output.
    explicit TWAVPlayer(QObject* parent = nullptr);
    // Plays through output, which must outlive the player.
    explicit TWAVPlayer(SoundOutput& output, QObject* parent = nullptr);

    QString About; // free text; no behaviour

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    // Whether an audio output existed when last asked.
    bool WAVCapable() const { return wavCapable_; }
    // The value is ignored: the system is asked again.
    void SetWAVCapable(bool ignored);
    TSoundType SoundType() const { return soundType_; }
    void SetSoundType(TSoundType type) { soundType_ = type; }

    void Play();

private:
    SoundOutput& output_;
    QString fileName_;
    bool wavCapable_ = false;
    TSoundType soundType_ = TSoundType::stAsynchronous;
};
