#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "shell/sequence.h"

namespace courtmark {

class Host;

// Calls the core once a frame. In real time a precise ~60 Hz timer measures each step; in
// manual mode (UI tests) nothing runs by itself and the caller steps virtual time.
class FrameDriver : public QObject {
  public:
    // `viewSync` is installed as the host's view sync; `afterFrame` runs after every frame
    // (releasing a latched back key, saving the record).
    FrameDriver(Host& host, std::function<void()> viewSync, std::function<void()> afterFrame);
    ~FrameDriver() override;

    void startRealTime();
    void stop();
    bool running() const { return timer_.isActive(); }

    // One frame of the given length.
    void step(Micros dt);
    // Frames of `dt` until at least `seconds` of frame time have passed, with Qt's events
    // handled after each one, as the real loop would.
    void advance(double seconds, Micros dt = kTestStep);

    static constexpr Micros kTestStep = 20'000;

  private:
    void tick();

    Host& host_;
    std::function<void()> afterFrame_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNanos_ = 0;
};

}  // namespace courtmark
