#include "frame_driver.h"

#include <QCoreApplication>

#include "shell/host.h"

namespace courtmark {

FrameDriver::FrameDriver(Host& host, std::function<void()> viewSync,
                         std::function<void()> afterFrame)
    : host_(host), afterFrame_(std::move(afterFrame)) {
    host_.setViewSync(std::move(viewSync));
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::tick);
}

FrameDriver::~FrameDriver() {
    host_.setViewSync({});
}

void FrameDriver::startRealTime() {
    clock_.start();
    lastNanos_ = 0;
    timer_.start();
}

void FrameDriver::stop() {
    timer_.stop();
}

void FrameDriver::tick() {
    const qint64 now = clock_.nsecsElapsed();
    // Whole microseconds, carrying the remainder, so no time is lost to rounding.
    const Micros dt = (now - lastNanos_) / 1000;
    if (dt <= 0) return;
    lastNanos_ += dt * 1000;
    step(dt);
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
