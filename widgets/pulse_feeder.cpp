/*
 * Feeds mixed sound to one PulseAudio playback stream from a thread that runs the PulseAudio main
 * loop. On each pass the thread connects or retries with doubling pauses, gives up on a server
 * that does not answer or stops asking, and marks ended sounds as heard. Callers queue sounds with
 * Start under mutex_. When the server asks for bytes (OnWriteRequest, then Feed), the thread takes
 * that queue, hands it to the mixer, writes the mixed frames and records which sound started and
 * which ended. WaitUntilHeard waits on changed_ for those records, and Stop sets quit_, wakes the
 * loop and waits for finished_.
 */
#include "pulse_feeder.h"

#include <algorithm>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

using namespace std::chrono_literals;

namespace {

constexpr char ClientName[] = "Marvole";
constexpr char StreamName[] = "Effets sonores";
// What the server keeps buffered ahead of the speaker, and the piece it asks for at a time. The
// buffer starts small, so that a cut is heard at once, and grows each time the server runs dry
// on a busy machine (PulseFeeder::LongestBufferAhead at most).
constexpr std::chrono::milliseconds LeastBufferAhead = 120ms;
constexpr std::chrono::milliseconds RequestPiece = 20ms;
// Underflows within this time after the stream becomes ready do not grow the buffer.
constexpr std::chrono::milliseconds SettlingTime = 3000ms;
// How often the feeding thread looks at its clocks when nothing else wakes it.
constexpr std::chrono::milliseconds Tick = 20ms;
// A server that has not answered, or asked for samples, for this long counts as gone or frozen (a
// new stream may wait almost two seconds for its second request while the server settles).
constexpr std::chrono::milliseconds ConnectBound = 2000ms;
constexpr std::chrono::milliseconds StallBound = 2500ms;
// Pauses between attempts to reach a server, doubling after each failure.
constexpr std::chrono::milliseconds FirstRetryPause = 250ms;
// Pauses run 250, 500, 1000, 2000, 2000 ms…, back to 250 once a stream becomes ready.
constexpr std::chrono::milliseconds LongestRetryPause = 2000ms;

// One 16-bit sample per output channel.
constexpr std::size_t FrameBytes = DecodedSound::OutputChannels * sizeof(std::int16_t);

std::uint32_t BytesOf(std::chrono::milliseconds length) {
    // Rate times milliseconds is divided by 1000 before FrameBytes, so the result is always a
    // whole number of frames: at a rate of 44100, 20 ms gives 882 frames.
    return static_cast<std::uint32_t>(DecodedSound::OutputRate * length.count() / 1000 *
                                      FrameBytes);
}

} // namespace

// Without a main loop no thread starts, so Ready stays false and Start returns 0 for every sound.
PulseFeeder::PulseFeeder() : retryPause_(FirstRetryPause) {
    loop_ = pa_mainloop_new();
    if (loop_)
        thread_ = std::thread(&PulseFeeder::Run, this);
}

PulseFeeder::~PulseFeeder() {
    // With a bound of 0 Stop does not return false: it waits without limit for the thread to
    // finish, so the destructor frees the loop only after the thread is done.
    Stop(0ms);
    if (thread_.joinable())
        thread_.join();
    if (loop_)
        pa_mainloop_free(loop_);
}

bool PulseFeeder::Ready() const {
    std::lock_guard lock(mutex_);
    return ready_ && !quit_;
}

bool PulseFeeder::Sounding() const {
    std::lock_guard lock(mutex_);
    return sounding_;
}

std::uint64_t PulseFeeder::Start(std::shared_ptr<const DecodedSound> sound, bool loop) {
    std::lock_guard lock(mutex_);
    if (!ready_ || quit_)
        return 0;
    // Ids start at 1, leaving 0 free to mean "nothing will play".
    const std::uint64_t id = ++lastId_;
    requests_.push_back({std::move(sound), loop, id});
    // Set at once, so Sounding is true before the thread has taken the request; Feed recomputes it
    // only when the queue is empty.
    sounding_ = true;
    return id;
}

void PulseFeeder::WaitUntilHeard(std::uint64_t id, std::chrono::milliseconds length) {
    std::unique_lock lock(mutex_);
    // Given up when the output is gone, quitting, or this id or a later one is already heard.
    auto givenUp = [&] { return !ready_ || quit_ || heardId_ >= id; };
    if (id == 0 ||
        !changed_.wait_for(lock, FirstSamplesBound, [&] { return givenUp() || startedId_ >= id; }))
        return;
    // Another sound started first: waiting for 5 while 6 has started returns here.
    if (givenUp() || startedId_ != id)
        return;
    // A 1000 ms sound started at t holds the caller until at most t + 1500 ms, since EndMargin is
    // 500 ms.
    changed_.wait_until(lock, startedAt_ + length + EndMargin, givenUp);
}

bool PulseFeeder::Stop(std::chrono::milliseconds bound) {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        ready_ = false;
    }
    changed_.notify_all();
    if (!thread_.joinable())
        return true;
    // Breaks the thread out of its poll, so it sees quit_ without waiting out its Tick.
    pa_mainloop_wakeup(loop_);
    std::unique_lock lock(mutex_);
    // A positive bound that runs out returns false with the thread still running and not joined.
    if (!changed_.wait_for(lock, bound, [&] { return finished_; }) && bound > 0ms)
        return false;
    if (!finished_)
        changed_.wait(lock, [&] { return finished_; });
    lock.unlock();
    thread_.join();
    return true;
}

void PulseFeeder::Publish(bool ready) {
    {
        std::lock_guard lock(mutex_);
        // Once quit_ is set, readiness can never return; losing it wakes every waiter, whose
        // givenUp then holds.
        ready_ = ready && !quit_;
        if (!ready)
            sounding_ = false;
    }
    changed_.notify_all();
}

void PulseFeeder::RetryLater(Clock::time_point now) {
    // With a pause of 250 ms, the next attempt comes at now + 250 and the following pause is 500.
    retryAt_ = now + retryPause_;
    retryPause_ = std::min(retryPause_ * 2, LongestRetryPause);
}

void PulseFeeder::Connect(Clock::time_point now) {
    broken_ = false;
    streamReady_ = false;
    // Starts the ConnectBound clock that Run checks until the stream is ready.
    connectedAt_ = now;
    context_ = pa_context_new(pa_mainloop_get_api(loop_), ClientName);
    if (!context_) {
        RetryLater(now);
        return;
    }
    pa_context_set_state_callback(context_, &PulseFeeder::OnContextState, this);
    // Never start a server of our own: the player's session provides one, or there is none.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Disconnect();
        RetryLater(now);
    }
}

void PulseFeeder::Disconnect() {
    if (stream_) {
        // Callbacks are cleared first, so nothing reaches this object from a stream or context
        // being released.
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    streamReady_ = false;
    // A pending end is dropped: its waiters return through Publish(false) instead of a heard id.
    endingId_ = 0;
    mixer_.Reset();
    {
        std::lock_guard lock(mutex_);
        // Sounds queued since the last Feed are dropped with the connection.
        requests_.clear();
    }
    Publish(false);
}

void PulseFeeder::OpenStream() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, DecodedSound::OutputRate,
                                static_cast<std::uint8_t>(DecodedSound::OutputChannels)};
    stream_ = pa_stream_new(context_, StreamName, &format, nullptr);
    if (!stream_) {
        broken_ = true;
        return;
    }
    pa_stream_set_state_callback(stream_, &PulseFeeder::OnStreamState, this);
    pa_stream_set_write_callback(stream_, &PulseFeeder::OnWriteRequest, this);
    pa_stream_set_underflow_callback(stream_, &PulseFeeder::OnUnderflow, this);
    // -1 leaves that buffer attribute to the server.
    const auto unset = static_cast<std::uint32_t>(-1);
    bufferAhead_ = LeastBufferAhead;
    // The fields are maxlength, tlength, prebuf, minreq and fragsize: only the target length
    // (bufferAhead_) and the minimum request (RequestPiece) are set.
    const pa_buffer_attr buffering{unset, BytesOf(bufferAhead_), unset, BytesOf(RequestPiece),
                                   unset};
    const auto flags = static_cast<pa_stream_flags_t>(
        PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream_, nullptr, &buffering, flags, nullptr, nullptr) < 0)
        broken_ = true;
}

// Runs on the feeding thread inside pa_mainloop_dispatch, so it uses the thread's own fields
// without the mutex.
void PulseFeeder::OnContextState(pa_context* context, void* self) {
    auto* feeder = static_cast<PulseFeeder*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // One stream per context.
        if (!feeder->stream_)
            feeder->OpenStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        feeder->broken_ = true;
        break;
    default:
        break;
    }
}

void PulseFeeder::OnStreamState(pa_stream* stream, void* self) {
    auto* feeder = static_cast<PulseFeeder*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        feeder->streamReady_ = true;
        feeder->retryPause_ = FirstRetryPause;
        // Starts the stall clock and the settling time together.
        feeder->lastRequestAt_ = feeder->readyAt_ = Clock::now();
        feeder->Publish(true);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        feeder->broken_ = true;
        break;
    default:
        break;
    }
}

void PulseFeeder::OnUnderflow(pa_stream* stream, void* self) {
    auto* feeder = static_cast<PulseFeeder*>(self);
    // A new stream runs dry once while the server settles its own latency; that says nothing of
    // this machine's load.
    if (feeder->bufferAhead_ >= LongestBufferAhead ||
        Clock::now() - feeder->readyAt_ < SettlingTime)
        return;
    // 120 ms becomes 240, then 400 at the cap, so the buffer grows at most twice per stream.
    feeder->bufferAhead_ = std::min(feeder->bufferAhead_ * 2, LongestBufferAhead);
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffering{unset, BytesOf(feeder->bufferAhead_), unset,
                                   BytesOf(RequestPiece), unset};
    // The outcome is not waited for; only the operation's reference is released.
    if (pa_operation* asked = pa_stream_set_buffer_attr(stream, &buffering, nullptr, nullptr))
        pa_operation_unref(asked);
}

void PulseFeeder::OnWriteRequest(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseFeeder*>(self)->Feed(bytes);
}

void PulseFeeder::Feed(std::size_t bytes) {
    const Clock::time_point now = Clock::now();
    if (now - lastRequestAt_ > StallBound)
        Publish(true); // the server asks again after a stall
    lastRequestAt_ = now;
    std::vector<Request> requests;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole queue in one swap and leaves requests_ empty, so the mixer works without
        // the lock.
        requests.swap(requests_);
    }
    for (Request& request : requests) {
        if (request.sound)
            mixer_.Start(std::move(request.sound), request.loop, request.id);
        else
            mixer_.Stop();
    }

    // A partial frame is not filled: with 4-byte frames, 10 bytes give 2 frames.
    const std::size_t frames = bytes / FrameBytes;
    if (frames == 0)
        return;
    buffer_.resize(frames * DecodedSound::OutputChannels);
    const SoundMixer::Events events = mixer_.Fill(buffer_.data(), frames);
    if (pa_stream_write(stream_, buffer_.data(), frames * FrameBytes, nullptr, 0,
                        PA_SEEK_RELATIVE) < 0) {
        broken_ = true;
        return;
    }
    if (events.ended) {
        // Heard once what the server holds ahead of the speaker has played.
        pa_usec_t latency = 0;
        int negative = 0;
        // The server's own latency when it is known and not negative; otherwise the requested
        // buffer length.
        const auto ahead = pa_stream_get_latency(stream_, &latency, &negative) == 0 && !negative
                               ? std::chrono::microseconds(latency)
                               : std::chrono::microseconds(bufferAhead_);
        // Only one end is tracked: a later end replaces one not yet heard.
        endingId_ = events.ended;
        endHeardAt_ = now + std::min<std::chrono::microseconds>(ahead, StallBound);
    }
    {
        std::lock_guard lock(mutex_);
        if (events.started) {
            startedId_ = events.started;
            // WaitUntilHeard counts the sound's length from the time its first samples were
            // written.
            startedAt_ = now;
        }
        // A Start that came in after the swap keeps sounding_ true until the next Feed.
        if (requests_.empty())
            sounding_ = mixer_.Sounding();
    }
    // Starts are announced here; ends are announced from Run once they are heard.
    if (events.started)
        changed_.notify_all();
}

void PulseFeeder::Run() {
    // The first connection is tried at once.
    retryAt_ = Clock::now();
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (quit_)
                break;
        }
        const Clock::time_point now = Clock::now();
        if (!context_ && now >= retryAt_)
            Connect(now);
        // A context whose stream is not ready within ConnectBound is given up and retried.
        if (context_ && !streamReady_ && now - connectedAt_ > ConnectBound)
            broken_ = true;
        // Ready() takes the mutex itself, and once false it keeps this from publishing again.
        if (streamReady_ && now - lastRequestAt_ > StallBound && Ready()) {
            // A frozen server: new sounds are dropped, and nobody waits on them, until it asks
            // again.
            Publish(false);
        }
        if (broken_ && context_) {
            Disconnect();
            RetryLater(now);
        }
        // Ends are marked heard at most one Tick late.
        if (endingId_ && now >= endHeardAt_) {
            {
                std::lock_guard lock(mutex_);
                heardId_ = endingId_;
            }
            endingId_ = 0;
            changed_.notify_all();
        }
        // The poll waits at most Tick (20000 µs), so each step above runs again at least that
        // often.
        if (pa_mainloop_prepare(loop_, static_cast<int>(std::chrono::microseconds(Tick).count())) <
                0 ||
            pa_mainloop_poll(loop_) < 0 || pa_mainloop_dispatch(loop_) < 0) {
            // Only a quit request ends the loop; anything else is a broken connection.
            broken_ = true;
        }
    }
    // Disconnects before setting finished_, so Stop returns only after the connection is released.
    Disconnect();
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}
