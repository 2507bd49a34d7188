#include "sleeper.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace {
bool waitsAborted = false;
}

TSleeper::TSleeper(QObject* parent) : QObject(parent) {
    // A coarse timer may tick up to 5% early; a wait must never end before its interval.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { fired_ = true; });
}

void TSleeper::SetInterval(int ms) {
    timer_.setInterval(ms < 0 ? 0 : ms);
}

void TSleeper::WaitFor(int ms) {
    if (ms != timer_.interval()) {
        SetInterval(ms);
    }
    Wait();
}

void TSleeper::Wait() {
    if (timer_.interval() <= 0 || waitsAborted) {
        return;
    }
    if (!QCoreApplication::instance()) {
        // No event loop exists, so there is nothing to keep alive: a plain pause.
        std::this_thread::sleep_for(std::chrono::milliseconds(timer_.interval()));
        return;
    }
    fired_ = false;
    timer_.start();
    // processEvents with WaitForMoreEvents blocks until something arrives and returns after
    // handling it, so the loop sleeps between events and sees the tick (or an abort) at once.
    // Unlike QEventLoop::exec it still waits after the application has been asked to quit.
    while (!fired_ && !waitsAborted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    timer_.stop();
}

void TSleeper::AbortAllWaits() {
    waitsAborted = true;
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

void TSleeper::ResumeWaits() {
    waitsAborted = false;
}

bool TSleeper::WaitsAborted() {
    return waitsAborted;
}
