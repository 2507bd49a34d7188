/*
 * Maps each sound mode onto the shared SoundOutput. Asynchronous and loop modes go to
 * PlayInBackground and synchronous modes to PlayToEnd. The NoInt variants first ask the output
 * whether anything plays, and give up if it does.
 */
#include "wav_player.h"

#include "system_sound_output.h"

#include <QFileInfo>

TWAVPlayer::TWAVPlayer(QObject* parent) : TWAVPlayer(SystemSoundOutput::Instance(), parent) {}

TWAVPlayer::TWAVPlayer(SoundOutput& output, QObject* parent)
    : QObject(parent), output_(output), wavCapable_(output.HasDevice()) {}

// The value passed in is ignored: capability is read again from the output.
void TWAVPlayer::SetWAVCapable(bool) {
    wavCapable_ = output_.HasDevice();
}

void TWAVPlayer::Play() {
    // A missing path, or one that names a directory, plays nothing.
    if (!wavCapable_ || fileName_.isEmpty() || !QFileInfo(fileName_).isFile()) {
        return;
    }
    const bool noInterrupt = soundType_ == TSoundType::stAsyncNoInt ||
                             soundType_ == TSoundType::stSyncNoInt ||
                             soundType_ == TSoundType::stLoopNoInt;
    if (noInterrupt && output_.IsPlaying()) {
        return;
    }
    switch (soundType_) {
    case TSoundType::stAsynchronous:
    case TSoundType::stAsyncNoInt:
        output_.PlayInBackground(fileName_, false);
        break;
    case TSoundType::stLoop:
    case TSoundType::stLoopNoInt:
        output_.PlayInBackground(fileName_, true);
        break;
    case TSoundType::stSynchronous:
    case TSoundType::stSyncNoInt:
        output_.PlayToEnd(fileName_);
        break;
    }
}
