#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "matchlog/match_log.h"
#include "platform/memory_store.h"
#include "platform/platform.h"

namespace courtmark {

// What the app asked of the platform.
struct PlatformEvent {
    std::int64_t micros = 0;  // frame time when asked
    std::string kind;  // click, splash, music, silence, ad, url, share, capture, android, quit,
                       // wake, say, sheet, kept
    std::string text;
};

// A platform that plays a script: inputs are set by the test, and every request is recorded.
class ScriptedPlatform final : SoundPlayer,
                               KeyInput,
                               DateClock,
                               NetworkStatus,
                               AppControl,
                               ScreenCapture,
                               PngEncoder,
                               Files,
                               ShareSheet,
                               AndroidBridge,
                               UrlOpener,
                               InterstitialAds,
                               Speech,
                               ScreenWake,
                               ScoreSheetWriter,
                               Worker {
  public:
    explicit ScriptedPlatform(Settings settings = Settings::shipped());
    // Keeps the record and the rally log in the stores given instead of in memory.
    ScriptedPlatform(PreferenceStore& store, MatchLog& matches,
                     Settings settings = Settings::shipped());
    // ... and the user's settings too.
    ScriptedPlatform(PreferenceStore& store, MatchLog& matches, PreferenceStore& preferences,
                     Settings settings = Settings::shipped());

    Platform& platform() { return platform_; }
    // The rally log: memory, or the one given. A host is lent it for the screens.
    MatchLog& matches() { return matches_; }
    // The record's store: memory, or the one given.
    PreferenceStore& store() { return platform_.store; }
    // The user's settings, a store apart from the match record.
    PreferenceStore& preferences() { return platform_.preferences; }

    // Inputs.
    void setClock(std::function<std::int64_t()> now) { now_ = std::move(now); }
    void setBackHeld(bool held) { backHeld_ = held; }
    // A key pressed and let go, seen in the next frame.
    void pressKey(Key key) { presses_.push_back(key); }
    void setReachable(bool reachable) { reachable_ = reachable; }
    void setDate(LocalDate date) { date_ = date; }
    void setOnDevice(bool onDevice) { onDevice_ = onDevice; }
    void setScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    // The catalogue the app's texts are shown through, instead of English (a test's own
    // translation); it must outlive the platform's use of it.
    void setTexts(const Texts& texts) { texts_.shown = &texts; }
    // Failures: the screen cannot be read (an empty picture), or no file can be written.
    void setCaptureFails(bool fails) { captureFails_ = fails; }
    void setWriteFails(bool fails) { writeFails_ = fails; }
    // The score sheet cannot be drawn.
    void setSheetFails(bool fails) { sheetFails_ = fails; }

    // What was asked.
    const std::vector<PlatformEvent>& events() const { return events_; }
    std::size_t count(std::string_view kind) const;
    const PlatformEvent* last(std::string_view kind) const;
    // Every score sheet drawn, oldest first.
    const std::vector<ScoreSheet>& sheets() const { return sheets_; }
    // Every request to the share sheet, oldest first.
    const std::vector<ShareRequest>& shareRequests() const { return shares_; }
    // Files written, by path.
    const std::map<std::string, std::vector<std::uint8_t>, std::less<>>& files() const {
        return written_;
    }
    bool quitRequested() const { return quit_; }
    // An event of the tool's own making (the live score's publishes), in the same list.
    void note(std::string kind, std::string text) { record(std::move(kind), std::move(text)); }

  private:
    // English until a test gives another catalogue.
    struct ChosenTexts final : Texts {
        const Texts* shown = &englishTexts();
        std::string pattern(TextId id) const override { return shown->pattern(id); }
    };

    void record(std::string kind, std::string text = {});

    void playClick() override { record("click"); }
    void playSplash() override { record("splash"); }
    void startMusic() override { record("music"); }
    void stopMusic() override { record("silence"); }
    void say(std::string_view words) override { record("say", std::string(words)); }
    void setKeptOn(bool on) override { record("wake", on ? "on" : "off"); }
    bool backHeld() const override { return backHeld_; }
    std::vector<Key> takePresses() override { return std::exchange(presses_, {}); }
    bool pressesWaiting() const override { return !presses_.empty(); }
    LocalDate today() const override { return date_; }
    std::int64_t nowMillis() const override;
    bool reachable() const override { return reachable_; }
    void quit() override;
    bool onDevice() const override { return onDevice_; }
    RgbImage capture() override;
    std::vector<std::uint8_t> encode(const RgbImage& image) override;
    std::string cacheDirectory() override { return "cache"; }
    std::string join(std::string_view directory, std::string_view name) const override;
    bool write(std::string_view path, const std::vector<std::uint8_t>& bytes) override;
    // A file this run wrote, else the file on disk.
    std::optional<std::vector<std::uint8_t>> read(std::string_view path) override;
    std::unique_ptr<Sink> writeStream(std::string_view path) override;
    std::optional<Source> readStream(std::string_view path) override;
    std::string documentsDirectory() override { return "documents"; }
    bool announceKept(std::string_view path, std::string_view) override {
        record("kept", std::string(path));
        return true;
    }
    // A script waits for nothing: the job runs before run() returns.
    void run(std::function<void()> job) override { job(); }
    void share(const ShareRequest& request) override;
    void newIntent() override;
    void setAction(std::string_view intentField) override;
    void putExtraFile(std::string_view intentField, std::string_view path) override;
    void setType(std::string_view mimeType) override;
    void putExtraText(std::string_view intentField, std::string_view text) override;
    void startChooser(std::string_view title) override;
    void open(std::string_view url) override { record("url", std::string(url)); }
    void show() override { record("ad"); }
    std::vector<std::uint8_t> pdf(const ScoreSheet& sheet) override;
    std::string keep(std::string_view name, const std::vector<std::uint8_t>& pdf) override;

    Settings settings_;
    MemoryStore store_;
    MemoryStore preferences_;
    MatchLog memoryLog_{":memory:"};
    MatchLog& matches_;
    ChosenTexts texts_;
    Platform platform_;
    std::function<std::int64_t()> now_;
    std::vector<PlatformEvent> events_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> written_;
    std::vector<ShareRequest> shares_;
    std::vector<ScoreSheet> sheets_;
    std::string lastCapturePath_;
    bool backHeld_ = false;
    std::vector<Key> presses_;
    bool reachable_ = true;
    bool onDevice_ = false;
    bool quit_ = false;
    bool captureFails_ = false;
    bool writeFails_ = false;
    bool sheetFails_ = false;
    LocalDate date_{22, 12, 2026};
    int width_ = 1080;
    int height_ = 2400;
};

}  // namespace courtmark
