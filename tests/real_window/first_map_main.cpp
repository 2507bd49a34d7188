// Times how long programs take from launch until their first window is mapped on the X display
// in DISPLAY, in runs that take turns (program A, program B, ..., then again), so that a busy
// machine slows every program alike. It watches the root window for the map itself, so the
// figure does not depend on how often anything polls. Each program is ended after its window
// has shown (SIGTERM, then SIGKILL), and the next one starts once it is gone.
//
//   marvole_first_map [--runs N] PROGRAM [PROGRAM...]
//
// Prints each launch, then the median of each program and its ratio to the first program's.
// With MARVOLE_TRACE_START set, the first program is told its launch time (see the program's
// start-up trace), runs for 3 s and its trace goes to the standard error; otherwise the
// programs' output is dropped.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MapTimeoutMs = 20000;
constexpr int EndTimeoutMs = 5000;
// Lets the display and the processor settle between two launches.
constexpr int PauseBetweenMs = 300;
// A traced program runs on past its splash, so that its trace shows the whole start-up.
constexpr int TracedRunMs = 3000;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "first map: %s\n", what.c_str());
    std::exit(1);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long long EpochMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            Fail("no X display in DISPLAY");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Top-level windows are the root's children: their maps are reported to the root's
        // structure watchers (no window manager runs under Xvfb).
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        Sync();
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Drops every event received so far, after a round trip, so that none of an earlier
    // program's events is taken for the next one's.
    void Sync() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            free(event);
        }
    }

    // Waits at most timeoutMs for a window to be mapped; true once one has been.
    bool WaitForMap(int timeoutMs) {
        const Clock::time_point start = Clock::now();
        while (true) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped) {
                    return true;
                }
            }
            const int left = timeoutMs - static_cast<int>(MillisecondsSince(start));
            if (left <= 0 || xcb_connection_has_error(connection_)) {
                return false;
            }
            pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&watched, 1, left);
        }
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

pid_t Launch(const std::string& program, bool traced) {
    const long long launchedAt = EpochMicroseconds();
    const pid_t pid = fork();
    if (pid < 0) {
        Fail("cannot start " + program);
    }
    if (pid == 0) {
        if (traced) {
            setenv("MARVOLE_TRACE_START", std::to_string(launchedAt).c_str(), 1);
        } else {
            unsetenv("MARVOLE_TRACE_START");
        }
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        if (!traced) {
            dup2(quiet, STDERR_FILENO);
        }
        execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Ends the program and waits until it is gone; false if it had already ended by itself.
bool End(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
        return false;
    }
    kill(pid, SIGTERM);
    const Clock::time_point start = Clock::now();
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (MillisecondsSince(start) > EndTimeoutMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            programs.emplace_back(argv[i]);
        }
    }
    if (programs.empty()) {
        std::fprintf(stderr, "usage: marvole_first_map [--runs N] PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const bool traced = std::getenv("MARVOLE_TRACE_START") != nullptr;
    Display display;
    std::vector<std::vector<double>> times(programs.size());
    for (int run = 1; run <= runs; ++run) {
        std::printf("run %d:", run);
        for (size_t p = 0; p < programs.size(); ++p) {
            display.Sync();
            const Clock::time_point start = Clock::now();
            const pid_t pid = Launch(programs[p], traced && p == 0);
            const bool mapped = display.WaitForMap(MapTimeoutMs);
            const double ms = MillisecondsSince(start);
            if (traced && p == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(TracedRunMs));
            }
            const bool stillRunning = End(pid);
            if (!mapped) {
                Fail(programs[p] +
                     (stillRunning ? " showed no window" : " ended without a window"));
            }
            times[p].push_back(ms);
            std::printf(" %s %.1f ms%s", programs[p].c_str(), ms,
                        p + 1 < programs.size() ? "," : "\n");
            std::fflush(stdout);
            std::this_thread::sleep_for(std::chrono::milliseconds(PauseBetweenMs));
        }
    }
    const double first = Median(times[0]);
    std::printf("median of %d runs, launch to the first mapped window:", runs);
    for (size_t p = 0; p < programs.size(); ++p) {
        const double median = Median(times[p]);
        std::printf(" %s %.1f ms", programs[p].c_str(), median);
        if (p > 0) {
            std::printf(" (ratio %.2f)", first / median);
        }
        std::printf(p + 1 < programs.size() ? "," : "\n");
    }
    return 0;
}
