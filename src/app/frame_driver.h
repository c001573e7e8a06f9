#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "shell/sequence.h"

namespace courtmark {

class Host;

// Calls the core when a frame is due. In real time it runs a frame about every 16 ms while
// something changes or waits for the next frame, then sleeps until the host's next due time
// (a timed wait, a clock's next second) or until an input wakes it; a screen at rest runs no
// frame at all. In manual mode (UI tests) nothing runs by itself and the caller steps virtual
// time, frame by frame, exactly as before.
class FrameDriver : public QObject {
  public:
    // `viewSync` is installed as the host's view sync; `afterFrame` runs after every frame
    // (releasing a latched back key, saving the record); `atRest` when the driver goes to
    // sleep with nothing due.
    FrameDriver(Host& host, std::function<void()> viewSync, std::function<void()> afterFrame,
                std::function<void()> atRest = {});
    ~FrameDriver() override;

    void startRealTime();
    void stop();
    // Ticking or sleeping until a due time; false at rest, paused, stopped or in manual mode.
    bool running() const { return timer_.isActive(); }
    bool realTime() const { return realTime_; }

    // The app was hidden or suspended: no frame runs until resume(), which catches up on the
    // time that passed in one frame.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    // Something outside the frame loop changed what the core sees (an input, a key, the
    // network): the next frame is brought forward. Nothing in manual mode.
    void wake();
    // An input is about to reach the core: a driver that slept brings the frame time up to
    // now first, in a frame, so that a wait the input begins counts from the moment of the
    // input and not from the last frame before the sleep.
    void catchUp();

    // Frames the real-time driver ran, and the times it went to sleep with nothing due.
    std::uint64_t realTimeFrames() const { return realTimeFrames_; }
    std::uint64_t rests() const { return rests_; }

    // One frame of the given length.
    void step(Micros dt);
    // Frames of `dt` until at least `seconds` of frame time have passed, with Qt's events
    // handled after each one, as the real loop would.
    void advance(double seconds, Micros dt = kTestStep);

    static constexpr Micros kTestStep = 20'000;
    // The cadence while frames follow each other.
    static constexpr Micros kFrameInterval = 16'000;

  private:
    void tick();
    // Runs the frame of the time since the last one.
    void realFrame();
    void scheduleNext();
    Micros sinceLastFrame() const;

    Host& host_;
    std::function<void()> afterFrame_;
    std::function<void()> atRest_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNanos_ = 0;
    bool realTime_ = false;
    bool paused_ = false;
    bool resting_ = false;
    std::uint64_t realTimeFrames_ = 0;
    std::uint64_t rests_ = 0;
};

}  // namespace courtmark
