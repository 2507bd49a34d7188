#pragma once

#include "sound_mixer.h"
#include "wav_decoder.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

// One playback stream to the PulseAudio server, opened once and kept, fed from a thread of its
// own with the asynchronous API: no call of the caller's thread ever waits on the server. The
// feeding thread connects, and reconnects with a growing pause after a failure, a lost server or
// a server that stops asking for samples. The caller's side and the feeding thread share only a
// few fields under a mutex that neither holds across a call to the server.
class PulseFeeder {
public:
    using Clock = std::chrono::steady_clock;

    PulseFeeder();
    ~PulseFeeder();
    PulseFeeder(const PulseFeeder&) = delete;
    PulseFeeder& operator=(const PulseFeeder&) = delete;

    // Whether a server takes samples now; sounds given while it does not are dropped.
    bool Ready() const;
    // Whether a sound started here still sounds (or is about to).
    bool Sounding() const;
    // Starts sound after a short ramp-down of the one playing; returns its id, or 0 when the
    // output is not ready and nothing will play.
    std::uint64_t Start(std::shared_ptr<const DecodedSound> sound, bool loop);
    // Holds the caller until sound id has been heard to its end: at most FirstSamplesBound for its
    // first samples to reach the server, then at most its own length plus EndMargin from then.
    // Returns at once when the output is not ready, and as soon as it stops being ready.
    void WaitUntilHeard(std::uint64_t id, std::chrono::milliseconds length);
    // Ends the feeding thread and the connection; waits at most bound for that. False when the
    // thread did not end in time: it is then left to the process's exit, and this object must
    // not be destroyed.
    bool Stop(std::chrono::milliseconds bound);

    // The most the server is asked to hold ahead of the speaker.
    static constexpr std::chrono::milliseconds LongestBufferAhead{400};
    static constexpr std::chrono::milliseconds FirstSamplesBound{300};
    static constexpr std::chrono::milliseconds EndMargin = LongestBufferAhead + std::chrono::milliseconds{100};

private:
    void Run();
    void Connect(Clock::time_point now);
    void Disconnect();
    void RetryLater(Clock::time_point now);
    void OpenStream();
    void Feed(std::size_t bytes);
    void Publish(bool ready);
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnUnderflow(pa_stream* stream, void* self);
    static void OnWriteRequest(pa_stream* stream, std::size_t bytes, void* self);

    // Shared with the caller's thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool quit_ = false;
    bool finished_ = false;
    bool ready_ = false;
    bool sounding_ = false;
    std::uint64_t lastId_ = 0;
    struct Request {
        std::shared_ptr<const DecodedSound> sound; // empty: stop
        bool loop = false;
        std::uint64_t id = 0;
    };
    std::vector<Request> requests_;
    std::uint64_t startedId_ = 0;
    Clock::time_point startedAt_;
    std::uint64_t heardId_ = 0;

    // The feeding thread's own.
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool broken_ = false;
    bool streamReady_ = false;
    Clock::time_point connectedAt_;
    Clock::time_point retryAt_;
    std::chrono::milliseconds retryPause_;
    Clock::time_point lastRequestAt_;
    Clock::time_point readyAt_;
    std::chrono::milliseconds bufferAhead_{0};
    std::uint64_t endingId_ = 0;
    Clock::time_point endHeardAt_;
    SoundMixer mixer_;
    std::vector<std::int16_t> buffer_;

    std::thread thread_;
};
