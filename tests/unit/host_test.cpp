// The shell's mechanisms: waits, delayed actions, dropping sequences, switches, taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "shell/ad_wait.h"
#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {
namespace {

// A controller with one delayed action, a sequence that switches screens mid-step, and a
// record of what ran.
class Probe : public Controller {
  public:
    explicit Probe(std::vector<std::string>* log) : Controller("probe"), log_(log) {
        handles("press", &Probe::press);
        handles("leave", &Probe::leave);
        handles("advert", &Probe::advert);
    }

    void onActivate() override { log_->push_back("activate " + element().text()); }
    void onFrame(float) override {
        ++frames;
        if (askIn > 0) host().frameDueIn(askIn);
    }
    void onFocus(bool gained) override { log_->push_back(gained ? "focus+" : "focus-"); }

    void press() {
        playSound(*btnClickSound);
        waitForpressClick();
    }
    void leave() { waitForleaveClick(); }
    void advert() { adWait(*this, inter, 3.0); }

    Sequence waitForpressClick() {
        co_await seconds(0.5);
        ++worked;
        log_->push_back("work at " + std::to_string(host().time()));
    }
    Sequence waitForleaveClick() {
        co_await seconds(0.5);
        host().requestSwitch("second");
        // Written after the request, still seen by the next screen.
        host().record().set(key::currentSet, 7);
    }
    Sequence waitSeconds(double s) {
        co_await seconds(s);
        log_->push_back("waited at " + std::to_string(host().time()));
    }
    Sequence waitFor(const bool* flag) {
        co_await until([flag] { return *flag; });
        log_->push_back("until at " + std::to_string(host().time()));
    }
    Sequence captureAtEnd() {
        co_await endOfFrame();
        log_->push_back("end of frame " + std::to_string(host().frameCount()));
    }

    Element* btnClickSound = nullptr;
    Element* inter = nullptr;
    int frames = 0;
    int worked = 0;
    // When set, every frame asks for the next one this long after it, as a clock does.
    Micros askIn = 0;

  private:
    std::vector<std::string>* log_;
};

struct HostTest : ::testing::Test {
    HostTest() : host(platform.platform(), screens()) {
        platform.setClock([this] { return host.time(); });
        host.start("first");
    }

    ScreenRegistry screens() {
        auto layout = [this](ScreenBuilder& b) {
            Element& root = b.root();
            root.setText(b.scene().name());
            Probe& top = b.controller<Probe>(root, &log);
            CM_FIELD(top, btnClickSound, b.sound(root));
            CM_FIELD(top, inter, b.ads(root));
            panel = b.panel(root, true);
            panel->setText("panel");
            Probe& inner = b.controller<Probe>(*panel, &log);
            inner.btnClickSound = top.btnClickSound;
            button = b.button(root, top, "press");
            modal = b.panel(root, false);
            modal->setModal(true);
            modalButton = b.button(*modal, top, "press");
            probe = &top;
            panelProbe = &inner;
        };
        return {{"first", layout}, {"second", layout}};
    }

    void frames(int n, Micros dt = 20000) {
        for (int i = 0; i < n; ++i) host.frame(dt);
    }

    std::vector<std::string> log;
    ScriptedPlatform platform;
    Host host;
    Probe* probe = nullptr;
    Probe* panelProbe = nullptr;
    Element* panel = nullptr;
    Element* button = nullptr;
    Element* modal = nullptr;
    Element* modalButton = nullptr;
};

TEST_F(HostTest, ActivatesVisibleControllersInTreeOrderAtStart) {
    EXPECT_EQ(log, (std::vector<std::string>{"activate first", "activate panel"}));
}

// A wait resumes in the first frame in which at least its length has passed, whatever the
// frame steps are.
struct WaitCase {
    double length;
    std::vector<Micros> steps;
    std::size_t resumesAfterFrame;  // 1-based
};

class WaitTest : public HostTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, ResumesInFirstFrameAtOrPastItsEnd) {
    const WaitCase& c = GetParam();
    log.clear();
    probe->waitSeconds(c.length);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        host.frame(c.steps[i]);
        const bool done = !log.empty();
        EXPECT_EQ(done, i + 1 >= c.resumesAfterFrame) << "after frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WaitTest,
    ::testing::Values(WaitCase{0.5, std::vector<Micros>(30, 20000), 25},  // exactly 0.5 s
                      WaitCase{0.5, {300000, 199999, 1, 5}, 3},           // lands on it
                      WaitCase{0.5, {100000, 600000, 10}, 2},             // one long frame
                      WaitCase{1.0, {333333, 333333, 333333, 1, 1}, 4},   // uneven thirds
                      WaitCase{0.0, {0, 0}, 1}),                          // next frame
    [](const ::testing::TestParamInfo<WaitCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST_F(HostTest, TwoPressesWithinTheWaitDoTheWorkTwiceEachWithItsClick) {
    ASSERT_EQ(host.tap(*button), TapResult::Accepted);
    frames(10);
    ASSERT_EQ(host.tap(*button), TapResult::Accepted);
    EXPECT_EQ(platform.count("click"), 2u);
    frames(15);
    EXPECT_EQ(probe->worked, 1);
    frames(10);
    EXPECT_EQ(probe->worked, 2);
}

TEST_F(HostTest, HidingAnElementDropsItsControllersSequencesAndFrames) {
    const int before = panelProbe->frames;
    panelProbe->waitForpressClick();
    frames(5);
    panel->hide();
    frames(40);
    EXPECT_EQ(panelProbe->worked, 0);
    EXPECT_EQ(panelProbe->frames, before + 5);
    // Shown again: activated again, frames resume, the dropped sequence stays dropped.
    log.clear();
    panel->show();
    EXPECT_EQ(log, (std::vector<std::string>{"activate panel"}));
    frames(1);
    EXPECT_EQ(panelProbe->frames, before + 6);
    EXPECT_EQ(panelProbe->worked, 0);
}

TEST_F(HostTest, HidingAnAncestorDropsTheSequencesBeneathIt) {
    probe->waitForpressClick();
    panelProbe->waitForpressClick();
    ASSERT_EQ(host.scheduler().waitingCount(), 2u);
    host.scene().root().hide();
    EXPECT_EQ(host.scheduler().waitingCount(), 0u);
}

TEST_F(HostTest, LeavingAScreenDropsItsSequencesAndAdWaits) {
    probe->waitForpressClick();
    host.call(*probe, "advert");
    host.call(*probe, "leave");
    frames(25);  // the switch happens at 0.5 s
    EXPECT_EQ(host.scene().name(), "second");
    frames(200);
    EXPECT_EQ(platform.count("ad"), 0u);
    EXPECT_EQ(probe->worked, 0);  // the new screen's probe never pressed
}

TEST_F(HostTest, AnAdWaitAsksForOneInterstitialAfterItsDelay) {
    host.call(*probe, "advert");
    frames(149);
    EXPECT_EQ(platform.count("ad"), 0u);
    frames(1);
    EXPECT_EQ(platform.count("ad"), 1u);
    frames(300);
    EXPECT_EQ(platform.count("ad"), 1u);
}

TEST_F(HostTest, ASwitchRequestedMidStepHappensAfterTheStepWithItsLaterWrites) {
    int seenOnArrival = 0;
    host.setScreenChanged([&] { seenOnArrival = host.record().get(key::currentSet); });
    host.call(*probe, "leave");
    frames(25);
    EXPECT_EQ(host.scene().name(), "second");
    EXPECT_EQ(seenOnArrival, 7);
}

TEST_F(HostTest, TapsFollowAFinger) {
    EXPECT_EQ(host.tap(*modalButton), TapResult::NotVisible);
    button->setInteractable(false);
    EXPECT_EQ(host.tap(*button), TapResult::NotInteractable);
    button->setInteractable(true);
    EXPECT_EQ(host.tap(*panel), TapResult::NoHandler);
    modal->show();
    EXPECT_EQ(host.tap(*button), TapResult::OutsideModal);
    EXPECT_EQ(host.tap(*modalButton), TapResult::Accepted);
    EXPECT_EQ(platform.count("click"), 1u);
}

TEST_F(HostTest, EndOfFrameSequencesRunAfterTheViewSync) {
    std::vector<std::string> order;
    host.setViewSync([&] { order.push_back("sync"); });
    log.clear();
    probe->captureAtEnd();
    host.frame(20000);
    order.insert(order.end(), log.begin(), log.end());
    EXPECT_EQ(order, (std::vector<std::string>{"sync", "end of frame 1"}));
}

TEST_F(HostTest, FocusReachesOnlyVisibleControllers) {
    panel->hide();
    log.clear();
    host.focusChanged(false);
    EXPECT_EQ(log, (std::vector<std::string>{"focus-"}));
}

// What a driver that runs frames only when due is told: the next frame after anything that
// changed, the earliest wait, a routine's own request, and nothing at rest.
TEST_F(HostTest, AFrameIsDueOnlyWhenSomethingIs) {
    EXPECT_EQ(host.frameDue(), host.time()) << "a new screen's routines have not run";
    frames(1);
    EXPECT_EQ(host.frameDue(), kNever) << "at rest";

    ASSERT_EQ(host.tap(*button), TapResult::Accepted);
    const Micros pressed = host.time();
    EXPECT_EQ(host.frameDue(), pressed) << "after an input";
    frames(1);
    EXPECT_EQ(host.frameDue(), pressed + 500000) << "the press's wait";
    host.frame(470000);
    EXPECT_EQ(host.frameDue(), pressed + 500000);
    host.frame(30000);
    EXPECT_EQ(probe->worked, 1);
    EXPECT_EQ(host.frameDue(), host.time()) << "the routines see what the step wrote";
    frames(1);
    EXPECT_EQ(host.frameDue(), kNever);

    probe->captureAtEnd();
    EXPECT_EQ(host.frameDue(), host.time()) << "a wait for the end of the next frame";
    frames(2);
    EXPECT_EQ(host.frameDue(), kNever);

    // A step that changes the screen: the routines look at it in the frame after.
    host.call(*probe, "leave");
    host.frame(500000);
    EXPECT_EQ(host.scene().name(), "second");
    EXPECT_EQ(host.frameDue(), host.time());
    frames(1);
    EXPECT_EQ(host.frameDue(), kNever);

    probe->askIn = 250000;
    frames(1);
    EXPECT_EQ(host.frameDue(), host.time() + 250000) << "a routine's request";
    probe->waitSeconds(0.1);
    frames(1);
    EXPECT_EQ(host.frameDue(), host.time() + 100000 - 20000) << "the earlier of the two";
    probe->askIn = 0;
    host.frame(100000);
    frames(1);
    EXPECT_EQ(host.frameDue(), kNever) << "a request holds for its own frame only";

    host.focusChanged(false);
    EXPECT_EQ(host.frameDue(), host.time()) << "after a change of focus";
    frames(1);

    // A wait for a condition is looked at in every frame while it waits.
    bool ready = false;
    probe->waitFor(&ready);
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_EQ(host.frameDue(), host.time()) << "a condition is polled";
    }
    ready = true;
    frames(2);
    EXPECT_EQ(host.frameDue(), kNever);
}

// A layout that brings a music keeper, twice over.
TEST(MusicKeeper, ASecondKeeperRemovesItselfAndTheMusicDoesNotRestart) {
    ScriptedPlatform platform;
    auto layout = [](ScreenBuilder& b) { b.musicKeeper(); };
    Host host(platform.platform(), {{"a", layout}, {"b", layout}});
    host.start("a");
    MusicPlayer* first = host.musicPlayer();
    ASSERT_NE(first, nullptr);
    host.switchNow("b");
    host.switchNow("a");
    EXPECT_EQ(host.musicPlayer(), first);
    EXPECT_EQ(platform.count("music"), 1u);
}

}  // namespace
}  // namespace courtmark
