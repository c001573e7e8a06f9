// The shell's own costs: an idle frame, and a delayed action from press to work.

#include <benchmark/benchmark.h>

#include "platform/scripted_platform.h"
#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {
namespace {

class Idle : public Controller {
  public:
    Idle() : Controller("idle") { handles("press", &Idle::press); }
    void onFrame(float dt) override { elapsed += dt; }
    void press() {
        playSound(*btnClickSound);
        waitForpressClick();
    }
    Sequence waitForpressClick() {
        co_await seconds(0.5);
        ++worked;
    }
    Sequence waitLong() { co_await seconds(1e6); }

    Element* btnClickSound = nullptr;
    float elapsed = 0;
    int worked = 0;
};

// About a hundred elements in a few panels, the shape of a real screen.
void buildIdle(ScreenBuilder& b) {
    Element& root = b.root();
    Idle& idle = b.controller<Idle>(root);
    idle.btnClickSound = b.sound(root);
    for (int p = 0; p < 10; ++p) {
        Element* panel = b.panel(root, p % 2 == 0);
        for (int i = 0; i < 9; ++i) b.label(*panel, "label");
    }
}

// One host on the idle screen.
struct IdleHost {
    IdleHost() : host(platform.platform(), {{"idle", buildIdle}}) { host.start("idle"); }
    Idle& idle() { return *static_cast<Idle*>(host.scene().controllers()[0]); }

    ScriptedPlatform platform;
    Host host;
};

void BM_IdleFrame(benchmark::State& state) {
    IdleHost run;
    run.idle().waitLong();
    for (auto _ : state) run.host.frame(16667);
    benchmark::DoNotOptimize(run.host.time());
}
BENCHMARK(BM_IdleFrame);

// Press, then the frames until the work has run: 0.5 s at 50 frames a second.
void BM_DelayedAction(benchmark::State& state) {
    IdleHost run;
    for (auto _ : state) {
        run.idle().press();
        for (int i = 0; i < 25; ++i) run.host.frame(20000);
    }
    benchmark::DoNotOptimize(run.idle().worked);
}
BENCHMARK(BM_DelayedAction);

// Starting a delayed action and resuming it once, without the idle frames in between.
void BM_DelayedActionStartAndFinish(benchmark::State& state) {
    IdleHost run;
    for (auto _ : state) {
        run.idle().press();
        run.host.frame(500000);
    }
    benchmark::DoNotOptimize(run.idle().worked);
}
BENCHMARK(BM_DelayedActionStartAndFinish);

}  // namespace
}  // namespace courtmark
