// The scheduler's guards: a wait begun in a frame does not resume in that frame, a step never
// runs while its controller is hidden, a sequence never outlives the showing it started in,
// and a sequence destroyed while it waits leaves nothing queued.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {
namespace {

// Logs when a sequence's frame is destroyed, however it ends.
struct FrameTrace {
    std::vector<std::string>* log;
    ~FrameTrace() { log->push_back("frame gone"); }
};

// Hands the waiting sequence's handle to the test and carries on at once.
struct HandleOf {
    SequenceHandle* out;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(SequenceHandle handle) noexcept {
        *out = handle;
        return false;
    }
    void await_resume() const noexcept {}
};

class Probe : public Controller {
  public:
    explicit Probe(std::vector<std::string>* log) : Controller("probe"), log_(log) {}

    // Starts `startInFrame` once, from the frame routine.
    void onFrame(float) override {
        ++frames;
        if (startInFrame) {
            auto start = startInFrame;
            startInFrame = nullptr;
            (this->*start)();
        }
    }

    Sequence zeroSeconds() {
        co_await seconds(0.0);
        resumedInFrame = frames;
    }
    Sequence untilTrue() {
        co_await until([] { return true; });
        resumedInFrame = frames;
    }
    Sequence waitSeconds(double s) {
        co_await seconds(s);
        log_->push_back("ran");
    }
    // A step that hides the controller's own element and then waits again, after a first
    // wait or before any.
    Sequence hideThenWait(double before) {
        FrameTrace trace{log_};
        if (before > 0) co_await seconds(before);
        element().hide();
        log_->push_back("hid itself");
        co_await seconds(0.5);
        log_->push_back("resumed after its own hide");
    }
    Sequence grabbedThenWait(SequenceHandle* out) {
        FrameTrace trace{log_};
        co_await HandleOf{out};
        co_await seconds(1.0);
        log_->push_back("ran");
    }

    Sequence (Probe::*startInFrame)() = nullptr;
    int frames = 0;
    int resumedInFrame = -1;

  private:
    std::vector<std::string>* log_;
};

struct SchedulerTest : ::testing::Test {
    SchedulerTest()
        : host(platform.platform(), {{"screen", [this](ScreenBuilder& b) {
                                          panel = b.panel(b.root(), true);
                                          probe = &b.controller<Probe>(*panel, &log);
                                      }}}) {
        host.start("screen");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) host.frame(20000);
    }

    std::vector<std::string> log;
    ScriptedPlatform platform;
    Host host;
    Element* panel = nullptr;
    Probe* probe = nullptr;
};

class WaitBegunInAFrame : public SchedulerTest,
                          public ::testing::WithParamInterface<Sequence (Probe::*)()> {};

TEST_P(WaitBegunInAFrame, ResumesInTheNextFrameNotInTheSame) {
    probe->startInFrame = GetParam();
    frames(1);
    EXPECT_EQ(probe->resumedInFrame, -1) << "resumed in the frame that began the wait";
    frames(1);
    EXPECT_EQ(probe->resumedInFrame, 2);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitBegunInAFrame,
                         ::testing::Values(&Probe::zeroSeconds, &Probe::untilTrue),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("ZeroSeconds")
                                                    : std::string("UntilTrue");
                         });

TEST_F(SchedulerTest, AStepNeverRunsWhileItsControllerIsHidden) {
    panel->hide();
    probe->waitSeconds(0.2);
    frames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.scheduler().waitingCount(), 0u);
}

class OwnHide : public SchedulerTest, public ::testing::WithParamInterface<double> {};

// The element is shown again before the second wait would end: the sequence belonged to the
// showing that ended, and stays ended.
TEST_P(OwnHide, EndsTheSequenceAtItsNextWaitForGood) {
    probe->hideThenWait(GetParam());
    while (log.empty()) frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hid itself", "frame gone"}));
    EXPECT_EQ(host.scheduler().waitingCount(), 0u);
    frames(5);
    panel->show();
    frames(50);
    EXPECT_EQ(log, (std::vector<std::string>{"hid itself", "frame gone"}));
}

INSTANTIATE_TEST_SUITE_P(Steps, OwnHide, ::testing::Values(0.1, 0.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param > 0 ? std::string("AfterAWait")
                                                   : std::string("BeforeAnyWait");
                         });

TEST_F(SchedulerTest, ASequenceDestroyedWhileItWaitsLeavesNothingQueued) {
    SequenceHandle handle;
    probe->grabbedThenWait(&handle);
    ASSERT_EQ(host.scheduler().waitingCount(), 1u);
    handle.destroy();
    EXPECT_EQ(log, std::vector<std::string>{"frame gone"});
    EXPECT_EQ(host.scheduler().waitingCount(), 0u);
    frames(60);
    EXPECT_EQ(log, std::vector<std::string>{"frame gone"});
}

}  // namespace
}  // namespace courtmark
