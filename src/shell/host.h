#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "record/match_record.h"
#include "scene/scene.h"
#include "shell/back_key.h"
#include "shell/navigation.h"
#include "shell/scheduler.h"

namespace courtmark {

class ScreenBuilder;
class MusicPlayer;

// A screen's layout: builds its element tree and its controllers.
using Layout = std::function<void(ScreenBuilder&)>;
using ScreenRegistry = std::map<std::string, Layout, std::less<>>;

// Runs the app: one screen at a time, the frame loop, timed sequences, screen switches and the
// music keeper. Everything happens on the caller's thread.
//
// Each frame: the back key (a fresh press presses the back button of the topmost modal panel,
// if it has one), per-frame routines of the visible controllers in tree order, then the due
// sequences each to its next wait, then the view sync, then the end-of-frame sequences.
// Input (taps, text edits, focus) is handled between frames, at the current frame time.
//
// The screens reach the platform through the host; its key input is the host's BackKey.
class Host : VisibilityListener {
  public:
    Host(Platform& platform, ScreenRegistry screens);
    // ... lending the screens what layers above the shell made for them (the rally log).
    template <class... Lent>
    Host(Platform& platform, ScreenRegistry screens, Lent&... lent)
        : Host(platform, std::move(screens)) {
        (lend(lent), ...);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // Builds the first screen and activates it.
    void start(std::string_view screen);

    void frame(Micros dt);
    void frameSeconds(double dt) { frame(toMicros(dt)); }

    // A finger on an element: refused as a finger would be, otherwise its handler runs.
    TapResult tap(Element& element);
    // Runs a controller's public handler, as a binding would.
    bool call(Controller& controller, std::string_view handler);
    // The user's edit of an input field: sets the text and fires its change handler.
    void edit(Element& field, std::string text);
    void focusChanged(bool gained);

    // Takes effect after the step that asked for it.
    void requestSwitch(std::string_view screen);
    // Switches at once, as between frames.
    void switchNow(std::string_view screen) {
        requestSwitch(screen);
        afterStep();
    }
    bool hasScreen(std::string_view screen) const { return screens_.count(screen) != 0; }

    Scene& scene() { return *scene_; }
    Platform& platform() { return platform_; }
    MatchRecord& record() { return record_; }
    Scheduler& scheduler() { return scheduler_; }
    Navigation& navigation() { return navigation_; }

    Micros time() const { return time_; }
    std::uint64_t frameCount() const { return frame_; }

    // When the next frame is due, in frame time, for a driver that runs frames only when
    // something is due: now (the next frame) after an input or a frame that changed anything,
    // since per-frame routines react to what changed in the frame after; otherwise the
    // earliest wait, or what a per-frame routine asked for. kNever when nothing is due.
    Micros frameDue() const;
    // Asked by a per-frame routine that shows time passing (a clock, a countdown): its next
    // change is due this long from now. The request holds for the frame it is made in, so a
    // routine asks anew in every frame it wants to be followed by another.
    void frameDueIn(Micros delay);

    // The screen's answer to the keys besides the back key: `handler` is asked, in the frame after
    // a press, while `owner` is visible, and tells whether it took the key. Its layout sets it.
    void handleKeys(const Controller& owner, std::function<bool(Key)> handler) {
        keyHandlers_.emplace_back(&owner, std::move(handler));
    }
    // The screen answers keys now (a phone then hands the app its volume keys, if asked to).
    bool answersKeys() const;

    // Called once a frame after the sequences have run, before the end-of-frame ones.
    void setViewSync(std::function<void()> sync) { viewSync_ = std::move(sync); }
    // Called after every screen switch, once the new screen is active.
    void setScreenChanged(std::function<void()> changed) { screenChanged_ = std::move(changed); }

    // An object of a layer above the shell that lives as long as the host, across screens (the
    // match session): made by `make` on first use, the same one afterwards.
    template <class T, class Make>
    T& kept(Make&& make) {
        std::shared_ptr<void>& slot = kept_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<T>(make());
        return *static_cast<T*>(slot.get());
    }

    // An object of a layer above the shell that its maker lends to the screens (the rally log),
    // and keeps alive as long as the host. Lent before the first screen is built.
    template <class T>
    void lend(T& object) {
        kept_[std::type_index(typeid(T))] = std::shared_ptr<void>(&object, [](void*) {});
    }
    // What was lent as a T; asking for what was never lent is a fault of the host's maker.
    template <class T>
    T& lent() const {
        const auto found = kept_.find(std::type_index(typeid(T)));
        if (found == kept_.end()) throw std::logic_error("nothing lent to the host as asked");
        return *static_cast<T*>(found->second.get());
    }

    // The music keeper of this run, if one has been created.
    MusicPlayer* musicPlayer() const { return musicPlayer_; }
    // A layout brings a music keeper: the first one of a run is kept for good and starts the
    // music; every later one removes itself.
    void bringMusicKeeper();

    // The screen asks to keep the display on (the scoreboard while a set is played) or lets it
    // go. The display is kept on while a screen wants it, the user's setting allows it and the
    // app has the focus; every screen switch lets it go unless the new screen asks again.
    void keepScreenOn(bool wanted);
    // A user setting changed: the music starts or stops, the display is kept on or let go.
    void preferencesChanged();
    // The platform's catalogue now shows another language: the screen shows its texts in it.
    void languageChanged();
    // Counts the changes of language, for what keeps texts made in one.
    std::uint64_t languageRevision() const { return languageRevision_; }

  private:
    void becameVisible(Controller& controller) override;
    void becameHidden(Controller& controller) override;

    void build(std::string_view screen);
    // A fresh press of the back key closes the topmost dialog first.
    void backPressed();
    // Each press of another key goes to the first visible handler that takes it.
    void keysPressed();
    // Carries out a pending switch; true when the screen changed.
    bool afterStep();

    BackKey backKey_;
    Navigation navigation_;
    Platform platform_;
    MatchRecord record_;
    // Declared before the scenes, so that screens never outlive what they hold on to.
    std::map<std::type_index, std::shared_ptr<void>> kept_;
    ScreenRegistry screens_;
    Scheduler scheduler_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> keptAcrossSwitches_;
    MusicPlayer* musicPlayer_ = nullptr;
    std::optional<std::string> pendingSwitch_;
    std::function<bool()> stepDone_;
    std::function<void()> viewSync_;
    std::function<void()> screenChanged_;
    std::vector<std::pair<const Controller*, std::function<bool(Key)>>> keyHandlers_;
    void applyScreenWake();

    Micros time_ = 0;
    std::uint64_t frame_ = 0;
    // What frameDue() reads: asked for by a per-frame routine, or left unsettled by an input
    // or a frame that changed something.
    Micros askedDue_ = kNever;
    bool unsettled_ = true;
    std::uint64_t languageRevision_ = 0;
    bool musicPlaying_ = false;
    bool wakeWanted_ = false;
    bool wakeHeld_ = false;
    bool focused_ = true;
};

// Plays a sound source: the click sound of a controller's `btnClickSound`, or the splash sound.
void playSound(const Element& source);

}  // namespace courtmark
