#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace courtmark {

// The keys, watched on the app's window. The back key: Escape on a desktop, Back on a phone. A
// press is held until its release or until the window loses the focus, and a press that is
// over before the next frame still counts as held in that frame, so no quick tap of the key is
// lost. The scoreboard's keys (arrows, page keys, track keys, Backspace, and the volume keys
// while they are wanted) are queued as presses, a held key once; they stay the view's while a
// text field has the focus or the view holds them (a sheet is open).
class QtKeyInput final : public QObject, public KeyInput {
  public:
    bool backHeld() const override { return held_ || pressedSinceFrame_; }
    std::vector<Key> takePresses() override { return std::exchange(presses_, {}); }
    bool pressesWaiting() const override { return !presses_.empty(); }
    // Called after every frame.
    void endFrame() { pressedSinceFrame_ = false; }

    // Asked when the key goes down: true when the view takes it for itself.
    void setViewTakesBack(std::function<bool()> take) { viewTakesBack_ = std::move(take); }
    // Asked when one of the scoreboard's keys goes down: true while the view keeps them.
    void setViewHoldsKeys(std::function<bool()> holds) { viewHoldsKeys_ = std::move(holds); }
    // Told when a key goes down or up: the core polls it in its next frame.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Whether the volume keys are the app's now (the user's setting, on a screen that answers
    // keys); otherwise they set the volume as ever. On a phone the system hands them to the app
    // only while it is told so.
    void setVolumeKeysWanted(bool wanted);
    bool volumeKeysWanted() const { return volumeKeys_; }

    // Test hooks, as if the key went down or up.
    void press();
    void release();
    void pressKey(Key key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<bool()> viewTakesBack_;
    std::function<bool()> viewHoldsKeys_;
    std::function<void()> changed_;
    std::vector<Key> presses_;
    bool held_ = false;
    bool pressedSinceFrame_ = false;
    bool volumeKeys_ = false;
};

class QtDateClock final : public DateClock {
  public:
    LocalDate today() const override;
    std::int64_t nowMillis() const override;
    int utcOffsetMinutes(std::int64_t millis) const override;
};

// Reachability from the system's network information; reachable when no backend can tell.
// Reachability from the system's network backend. Loading the backend maps a plugin and the
// libraries it talks to the system with, so the app loads it once it is on screen; until then
// the network counts as reachable, as it does where no backend exists.
// The backend (a plugin of its own, with the platform's network library) is loaded when the
// core first asks, on the first screen that tells of the network, not at the start.
class QtNetworkStatus final : public NetworkStatus {
  public:
    // Loads the backend; later calls do nothing.
    void load() const;
    bool reachable() const override;
    // Told when the reachability changes: the core polls it in its next frame.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  private:
    std::function<void()> changed_;
    mutable bool tried_ = false;
};

class QtAppControl final : public AppControl {
  public:
    // The app ends once the current frame or input is over, never in the middle of a step.
    void quit() override;
    bool onDevice() const override;

    // Replaces what quit() does (UI tests keep the app running and count the requests).
    void setQuitHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    int quitRequests() const { return quitRequests_; }

  private:
    std::function<void()> handler_;
    int quitRequests_ = 0;
};

// Interstitials off the phone: no ad is ever loaded, so a request shows nothing (and would
// start loading one, which never arrives).
class DesktopAds final : public InterstitialAds {
  public:
    explicit DesktopAds(std::string placementId) : placementId_(std::move(placementId)) {}
    void show() override { ++requests_; }

    const std::string& placementId() const { return placementId_; }
    int requests() const { return requests_; }

  private:
    std::string placementId_;
    int requests_ = 0;
};

}  // namespace courtmark
