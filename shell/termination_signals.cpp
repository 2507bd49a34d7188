/*
 * A signal handler for SIGTERM and SIGHUP writes the signal's number as one byte into one end of a
 * local socket pair. A QSocketNotifier on the other end wakes the event loop, and ReadPending
 * drains the bytes, emitting Received once per byte. The socket ends and the saved earlier
 * dispositions are file-scope statics shared by the handler, the constructor and the destructor.
 */
#include "termination_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 2> Handled{SIGTERM, SIGHUP};

// The handler may only write to a descriptor; the event loop reads the other end.
int pipeEnds[2] = {-1, -1};
struct sigaction previous[Handled.size()];

extern "C" void OnTerminationSignal(int signalNumber) {
    // Saved and restored so that code interrupted by the signal still sees its own errno after
    // write.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking: a write to a full buffer is dropped rather than stalling the handler, and a
    // read on an empty one ends the read loop. On failure no handler is installed and notifier_
    // stays null.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPending);
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed only once the notifier is connected; each earlier disposition is kept at the same
    // index for the destructor.
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        ::sigaction(Handled[i], &action, &previous[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    // Restored before the sockets close, so the handler never writes to a closed descriptor.
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        ::sigaction(Handled[i], &previous[i], nullptr);
    }
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::ReadPending() {
    unsigned char number = 0;
    // Several signals arriving before one wakeup each give a Received; the loop stops when read
    // returns -1 on the emptied socket.
    while (::read(pipeEnds[1], &number, 1) == 1) {
        emit Received(number);
    }
}
