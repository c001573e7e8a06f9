// Screenshot sharing: what reaches the share sheet and the Android bridge, and when the
// picture is taken. The scenario scripts under scenarios/share cover the user-visible flow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "share/share_layout.h"
#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {
namespace {

// Remembers what the screen looked like, as far as the view knows it, when it was captured.
class CaptureProbe : public ScreenCapture {
  public:
    explicit CaptureProbe(ScreenCapture& inner) : inner_(inner) {}
    RgbImage capture() override {
        syncsAtCapture.push_back(syncs);
        panelVisibleAtCapture.push_back(panel != nullptr && panel->visible());
        return inner_.capture();
    }
    RgbImage captureSummary() override {
        ++summaries;
        return capture();
    }

    int summaries = 0;
    int syncs = 0;
    const Element* panel = nullptr;
    std::vector<int> syncsAtCapture;
    std::vector<bool> panelVisibleAtCapture;

  private:
    ScreenCapture& inner_;
};

Platform withCapture(const Platform& p, ScreenCapture& capture) {
    return Platform{p.store,       p.sound,  p.keys,       p.clock,   p.network, p.app, capture,
                    p.png,         p.files,  p.shareSheet, p.android, p.urls,    p.ads, p.settings,
                    p.preferences, p.speech, p.wake,       p.sheets,  p.worker};
}

// A summary with its two buttons and a hidden share-details panel.
struct ShareTest : ::testing::Test {
    ShareTest()
        : probe(scripted.platform().capture),
          platform(withCapture(scripted.platform(), probe)),
          host(platform, {{"Summary", [this](ScreenBuilder& b) { build(b); }}}) {
        scripted.setClock([this] { return host.time(); });
        host.setViewSync([this] { ++probe.syncs; });
        host.start("Summary");
    }

    void build(ScreenBuilder& b) {
        Element& root = b.root();
        mainMenuBtn = b.panel(root);
        shareBtn = b.panel(root);
        shareDetails = b.panel(root, false);
        attachShareAppScore(b, *shareDetails, *mainMenuBtn, *shareBtn);
        probe.panel = shareDetails;
    }

    // What the summary's share button does: hide the two buttons, show the panel.
    void pressShare() {
        mainMenuBtn->hide();
        shareBtn->hide();
        shareDetails->show();
    }

    void wait(double s) {
        const Micros end = host.time() + toMicros(s);
        while (host.time() < end) host.frame(20000);
    }

    std::vector<std::string> androidCalls() const {
        std::vector<std::string> calls;
        for (const PlatformEvent& e : scripted.events())
            if (e.kind == "android") calls.push_back(e.text);
        return calls;
    }

    ScriptedPlatform scripted;
    CaptureProbe probe;
    Platform platform;
    Host host;
    Element* mainMenuBtn = nullptr;
    Element* shareBtn = nullptr;
    Element* shareDetails = nullptr;
};

const std::string kMessage =
    "\nDownload the app 'Courtmark' on play store at \n" + Settings::shipped().storePageLink;

TEST_F(ShareTest, TheShareSheetGetsTheCachedFileTheSubjectAndTheMessage) {
    pressShare();
    host.frame(20000);
    ASSERT_EQ(scripted.shareRequests().size(), 1u);
    const ShareRequest& request = scripted.shareRequests()[0];
    EXPECT_EQ(request.filePath, "cache/shared img.png");
    EXPECT_EQ(request.subject, "Vuv uda daziza");
    EXPECT_EQ(request.text, kMessage);
    EXPECT_EQ(scripted.files().count("cache/shared img.png"), 1u);
}

TEST_F(ShareTest, ThePictureIsTakenOnceAtTheEndOfTheFrameThatShowsThePanel) {
    pressShare();
    EXPECT_TRUE(probe.syncsAtCapture.empty()) << "captured before the frame was drawn";
    host.frame(20000);
    // After the view has taken in the frame's changes, with the panel on screen.
    EXPECT_EQ(probe.syncsAtCapture, std::vector<int>{probe.syncs});
    EXPECT_EQ(probe.panelVisibleAtCapture, std::vector<bool>{true});
    // The summary drawn whole, not the screen.
    EXPECT_EQ(probe.summaries, 1);
    wait(2.0);
    EXPECT_EQ(probe.syncsAtCapture.size(), 1u);
}

// The Android chooser follows 0.5 s after the share sheet, on the phone only.
struct AndroidCase {
    bool onDevice;
    std::vector<std::string> calls;
};

class AndroidStepTest : public ShareTest, public ::testing::WithParamInterface<AndroidCase> {};

TEST_P(AndroidStepTest, MakesTheChooserCallsInOrderHalfASecondAfterTheShareSheet) {
    scripted.setOnDevice(GetParam().onDevice);
    pressShare();
    host.frame(20000);
    wait(0.48);
    EXPECT_TRUE(androidCalls().empty());
    wait(0.02);
    EXPECT_EQ(androidCalls(), GetParam().calls);
    wait(2.0);
    EXPECT_EQ(androidCalls(), GetParam().calls);
    EXPECT_EQ(scripted.count("share"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, AndroidStepTest,
    ::testing::Values(AndroidCase{false, {}},
                      AndroidCase{true,
                                  {"new Intent", "setAction ACTION_SEND",
                                   "putExtra EXTRA_STREAM cache/shared img.png",
                                   "setType image/png", "putExtra EXTRA_SUBJECT Courtmark App",
                                   "putExtra EXTRA_TEXT " + kMessage,
                                   "startActivity createChooser Share your high score"}}),
    [](const ::testing::TestParamInfo<AndroidCase>& info) {
        return info.param.onDevice ? std::string("Device") : std::string("DevelopmentRun");
    });

TEST_F(ShareTest, EveryShowingAfterTheCloseRewritesTheOneFile) {
    for (int share = 1; share <= 3; ++share) {
        pressShare();
        host.frame(20000);
        host.focusChanged(false);
        wait(0.1);
        ASSERT_FALSE(shareDetails->shown());
        EXPECT_TRUE(mainMenuBtn->shown());
        EXPECT_TRUE(shareBtn->shown());
        EXPECT_EQ(scripted.count("capture"), static_cast<std::size_t>(share));
        EXPECT_EQ(scripted.shareRequests().size(), static_cast<std::size_t>(share));
    }
    EXPECT_EQ(scripted.files().size(), 1u);
}

// A picture that cannot be taken or written is not shared: the panel says so, takes no
// Android step, and closes by itself; the next share starts clean.
struct FailureCase {
    const char* name;
    void (ScriptedPlatform::*fail)(bool);
};

class SaveFailure : public ShareTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, IsShownOnThePanelAndNothingIsShared) {
    Element* notice = host.scene().findController("shareAppScore")->field("saveFailed");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Could not save the picture");
    scripted.setOnDevice(true);
    (scripted.*GetParam().fail)(true);
    pressShare();
    host.frame(20000);
    EXPECT_TRUE(notice->visible());
    EXPECT_EQ(scripted.count("share"), 0u);
    EXPECT_EQ(scripted.count("capture"), 0u);
    EXPECT_TRUE(scripted.files().empty());
    wait(1.0);
    EXPECT_TRUE(androidCalls().empty());
    EXPECT_TRUE(notice->visible());
    wait(2.0);
    EXPECT_FALSE(shareDetails->shown());
    EXPECT_FALSE(notice->shown());
    EXPECT_TRUE(mainMenuBtn->shown());
    EXPECT_TRUE(shareBtn->shown());

    (scripted.*GetParam().fail)(false);
    pressShare();
    EXPECT_FALSE(notice->visible());
    host.frame(20000);
    EXPECT_EQ(scripted.count("share"), 1u);
    EXPECT_FALSE(notice->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFailure,
    ::testing::Values(FailureCase{"Capture", &ScriptedPlatform::setCaptureFails},
                      FailureCase{"Write", &ScriptedPlatform::setWriteFails}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace courtmark
