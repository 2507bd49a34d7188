// Plays a scripted sequence of the table's sound effects through the real sound output, the way
// a match plays them, so that what reaches the sound server can be recorded and measured (see
// scripts/record-sounds.sh). Not a test.
//
//   marvole_sound_sequence EXE_DIR STEP...
//     name    plays EXE_DIR/Sons/name.wav and goes on at once (a later sound cuts it off)
//     name!   plays it to its end, as "Cinq" and "cap" are played
//     +N      lets N milliseconds pass
// Prints, for each step, the milliseconds since the output was ready and how long the step held.
#include "sound_effects.h"
#include "system_sound_output.h"
#include "wav_player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

namespace {

// Time for the output to reach the server, and for a new server to settle, before the first
// sound: the game plays none before its splash and rules screen are past.
constexpr int ConnectMs = 4000;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s EXE_DIR STEP...\n", argv[0]);
        return 2;
    }
    TWAVPlayer player(SystemSoundOutput::Instance());
    SoundEffects effects(args[1] + '/', player);
    QThread::msleep(ConnectMs);
    player.SetWAVCapable(true);

    QElapsedTimer clock;
    clock.start();
    for (const QString& step : args.mid(2)) {
        const qint64 at = clock.elapsed();
        if (step.startsWith('+'))
            QThread::msleep(step.mid(1).toULong());
        else if (step.endsWith('!'))
            effects.PlayAndWait(step.chopped(1));
        else
            effects.Play(step);
        std::printf("%6lld ms  %-10s held %lld ms\n", at, qPrintable(step), clock.elapsed() - at);
    }
    std::fflush(stdout);
    SystemSoundOutput::Instance().Shutdown();
    return 0;
}
