#include "system_sound_output.h"

#include "wav_header.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pulse/simple.h>
#include <thread>
#include <vector>

namespace {

// A sound played to the end holds the whole game without repainting: anything longer would look
// like a hang, so it is cut there.
constexpr std::uint64_t kLongestSoundToEndMs = 10000;
// Time granted beyond the sound's own length for the device to start and drain.
constexpr std::uint64_t kSoundToEndMarginMs = 750;
// Samples are written in pieces of this length, so that a late sound can be stopped between them.
constexpr std::uint64_t kWritePieceMs = 50;
// The buffering asked of the sound server: without a request it may buffer two seconds, which
// would hold the game that much longer after the sound.
constexpr std::uint64_t kDeviceLatencyMs = 100;
// Larger files are not sound effects; they are not read at all.
constexpr qint64 kLargestWavBytes = 64 * 1024 * 1024;

struct PlaybackJob {
    pa_sample_spec sampleFormat{};
    pa_buffer_attr buffering{};
    std::vector<unsigned char> samples;
    std::size_t pieceBytes = 0;
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};

std::optional<pa_sample_format_t> PulseFormat(const WavHeader& header) {
    switch (header.format) {
    case WavHeader::FormatPcm:
        switch (header.bitsPerSample) {
        case 8:
            return PA_SAMPLE_U8;
        case 16:
            return PA_SAMPLE_S16LE;
        case 24:
            return PA_SAMPLE_S24LE;
        case 32:
            return PA_SAMPLE_S32LE;
        }
        return std::nullopt;
    case WavHeader::FormatFloat:
        return header.bitsPerSample == 32 ? std::optional(PA_SAMPLE_FLOAT32LE) : std::nullopt;
    case WavHeader::FormatALaw:
        return header.bitsPerSample == 8 ? std::optional(PA_SAMPLE_ALAW) : std::nullopt;
    case WavHeader::FormatMuLaw:
        return header.bitsPerSample == 8 ? std::optional(PA_SAMPLE_ULAW) : std::nullopt;
    }
    return std::nullopt;
}

// Runs on its own thread, because the simple API blocks without a time limit; the caller waits for
// it only as long as the sound lasts.
void Play(const std::shared_ptr<PlaybackJob>& job) {
    int error = 0;
    if (pa_simple* stream = pa_simple_new(nullptr, "Marvole", PA_STREAM_PLAYBACK, nullptr, "effect",
                                          &job->sampleFormat, nullptr, &job->buffering, &error)) {
        std::size_t written = 0;
        bool failed = false;
        while (written < job->samples.size() && !job->cancelled && !failed) {
            const std::size_t piece = std::min(job->pieceBytes, job->samples.size() - written);
            failed = pa_simple_write(stream, job->samples.data() + written, piece, &error) < 0;
            written += piece;
        }
        if (job->cancelled || failed)
            pa_simple_flush(stream, &error);
        else
            pa_simple_drain(stream, &error);
        pa_simple_free(stream);
    }
    std::lock_guard lock(job->mutex);
    job->done = true;
    job->finished.notify_all();
}

} // namespace

SystemSoundOutput& SystemSoundOutput::Instance() {
    static SystemSoundOutput output;
    return output;
}

bool SystemSoundOutput::HasDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool SystemSoundOutput::IsPlaying() {
    return current_ && current_->isPlaying();
}

void SystemSoundOutput::StopBackground() {
    if (current_)
        current_->stop();
    current_ = nullptr;
}

void SystemSoundOutput::PlayInBackground(const QString& path, bool loop) {
    StopBackground();
    QPointer<QSoundEffect>& effect = effects_[path];
    if (!effect) {
        // Owned by the application, so that the effects go before the audio system does.
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    effect->play();
    current_ = effect;
}

void SystemSoundOutput::PlayToEnd(const QString& path) {
    StopBackground();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestWavBytes)
        return;
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::optional<WavHeader> header =
        ReadWavHeader({data, static_cast<std::size_t>(bytes.size())});
    if (!header)
        return;
    const std::optional<pa_sample_format_t> format = PulseFormat(*header);
    if (!format)
        return;

    auto job = std::make_shared<PlaybackJob>();
    job->sampleFormat.format = *format;
    job->sampleFormat.rate = header->sampleRate;
    job->sampleFormat.channels =
        static_cast<std::uint8_t>(std::min<std::uint16_t>(header->channels, 255));
    if (header->channels > PA_CHANNELS_MAX || !pa_sample_spec_valid(&job->sampleFormat))
        return;
    const std::uint64_t bytesPerSecond = std::uint64_t(header->sampleRate) * header->FrameBytes();
    const std::uint64_t playedMs = std::min(header->durationMs, kLongestSoundToEndMs);
    std::uint64_t playedBytes = bytesPerSecond * playedMs / 1000;
    playedBytes = std::min<std::uint64_t>(playedBytes - playedBytes % header->FrameBytes(),
                                          header->dataLength);
    job->samples.assign(data + header->dataOffset, data + header->dataOffset + playedBytes);
    const auto unset = static_cast<std::uint32_t>(-1);
    job->buffering = {unset, static_cast<std::uint32_t>(bytesPerSecond * kDeviceLatencyMs / 1000),
                      unset, unset, unset};
    job->pieceBytes = std::max<std::uint64_t>(header->FrameBytes(),
                                              bytesPerSecond * kWritePieceMs / 1000 /
                                                  header->FrameBytes() * header->FrameBytes());

    std::thread(Play, job).detach();
    std::unique_lock lock(job->mutex);
    job->finished.wait_for(lock, std::chrono::milliseconds(playedMs + kSoundToEndMarginMs),
                           [&] { return job->done; });
    job->cancelled = true;
}
