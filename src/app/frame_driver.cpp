#include "frame_driver.h"

#include <QCoreApplication>
#include <algorithm>

#include "shell/host.h"

namespace courtmark {

FrameDriver::FrameDriver(Host& host, std::function<void()> viewSync,
                         std::function<void()> afterFrame, std::function<void()> atRest)
    : host_(host), afterFrame_(std::move(afterFrame)), atRest_(std::move(atRest)) {
    host_.setViewSync(std::move(viewSync));
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::tick);
}

FrameDriver::~FrameDriver() {
    host_.setViewSync({});
}

void FrameDriver::startRealTime() {
    clock_.start();
    lastNanos_ = 0;
    realTime_ = true;
    paused_ = false;
    scheduleNext();
}

void FrameDriver::stop() {
    realTime_ = false;
    timer_.stop();
}

void FrameDriver::pause() {
    if (!realTime_ || paused_) return;
    paused_ = true;
    timer_.stop();
}

void FrameDriver::resume() {
    if (!realTime_ || !paused_) return;
    paused_ = false;
    realFrame();
    scheduleNext();
}

void FrameDriver::wake() {
    if (!realTime_ || paused_) return;
    scheduleNext();
}

void FrameDriver::catchUp() {
    if (!realTime_ || paused_ || sinceLastFrame() < kFrameInterval) return;
    realFrame();
}

Micros FrameDriver::sinceLastFrame() const {
    return (clock_.nsecsElapsed() - lastNanos_) / 1000;
}

void FrameDriver::tick() {
    if (!realTime_ || paused_) return;
    realFrame();
    scheduleNext();
}

void FrameDriver::realFrame() {
    // Whole microseconds, carrying the remainder, so no time is lost to rounding.
    const Micros dt = sinceLastFrame();
    if (dt <= 0) return;
    lastNanos_ += dt * 1000;
    ++realTimeFrames_;
    step(dt);
}

// The host's frame time stands where the last frame left it; real time has gone on since.
void FrameDriver::scheduleNext() {
    const Micros due = host_.frameDue();
    if (due == kNever) {
        timer_.stop();
        if (!resting_) {
            resting_ = true;
            ++rests_;
            if (atRest_) atRest_();
        }
        return;
    }
    resting_ = false;
    const Micros since = sinceLastFrame();
    const Micros wanted = std::max(due - host_.time(), kFrameInterval);
    const Micros delay = std::max<Micros>(wanted - since, 0);
    // Rounded up: a frame a little late is harmless, one too early finds nothing due.
    timer_.start(static_cast<int>(std::min<Micros>((delay + 999) / 1000, 24 * 3600 * 1000)));
}

void FrameDriver::step(Micros dt) {
    host_.frame(dt);
    if (afterFrame_) afterFrame_();
}

void FrameDriver::advance(double seconds, Micros dt) {
    const Micros until = host_.time() + toMicros(seconds);
    while (host_.time() < until) {
        step(dt);
        QCoreApplication::processEvents();
        // Views a screen switch replaced are deleted later, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace courtmark
