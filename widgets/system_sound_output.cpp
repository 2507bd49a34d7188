#include "system_sound_output.h"

#include "pulse_feeder.h"

#include <QFile>
#include <chrono>

namespace {

// Larger files are not sound effects; they are not read at all.
constexpr qint64 LargestWavBytes = 64 * 1024 * 1024;
// The program ends within a second of its window closing, whatever the sound server does.
constexpr std::chrono::milliseconds ShutdownBound{500};

} // namespace

SystemSoundOutput& SystemSoundOutput::Instance() {
    static SystemSoundOutput output;
    return output;
}

SystemSoundOutput::SystemSoundOutput() : feeder_(std::make_unique<PulseFeeder>()) {}

SystemSoundOutput::~SystemSoundOutput() {
    Shutdown();
}

void SystemSoundOutput::Shutdown() {
    if (feeder_ && !feeder_->Stop(ShutdownBound))
        (void)feeder_.release(); // its thread still runs; the process's exit ends it
    feeder_.reset();
    sounds_.clear();
}

bool SystemSoundOutput::HasDevice() {
    return feeder_ != nullptr;
}

bool SystemSoundOutput::IsPlaying() {
    return feeder_ && feeder_->Sounding();
}

std::shared_ptr<const DecodedSound> SystemSoundOutput::SoundOf(const QString& path) {
    const auto known = sounds_.constFind(path);
    if (known != sounds_.constEnd())
        return *known;
    std::shared_ptr<const DecodedSound> sound;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= LargestWavBytes) {
        const QByteArray bytes = file.readAll();
        std::optional<DecodedSound> decoded =
            DecodeWav({reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size())});
        if (decoded)
            sound = std::make_shared<const DecodedSound>(std::move(*decoded));
    }
    // A refused file is remembered too, so that it is not read again at every play.
    sounds_.insert(path, sound);
    return sound;
}

void SystemSoundOutput::PlayInBackground(const QString& path, bool loop) {
    if (!feeder_ || !feeder_->Ready())
        return;
    if (std::shared_ptr<const DecodedSound> sound = SoundOf(path))
        feeder_->Start(std::move(sound), loop);
}

void SystemSoundOutput::PlayToEnd(const QString& path) {
    if (!feeder_ || !feeder_->Ready())
        return;
    std::shared_ptr<const DecodedSound> sound = SoundOf(path);
    if (!sound)
        return;
    const std::chrono::milliseconds length(sound->DurationMs());
    feeder_->WaitUntilHeard(feeder_->Start(std::move(sound), false), length);
}
