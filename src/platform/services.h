#pragma once

// The small platform services the core reaches. Each has a Qt implementation in the app and
// a scripted one (scripted_platform.h) that records what was asked of it.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/score_sheet.h"

namespace courtmark {

// Click sounds, the splash sound and the looping background music.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void playClick() = 0;
    virtual void playSplash() = 0;
    virtual void startMusic() = 0;
    // Stops the background music at once; nothing happens when none plays.
    virtual void stopMusic() = 0;
};

// The keys besides the back key that the screens answer: a keyboard's, a presenter's clicker's
// (its page keys), a media remote's (its track keys) and a phone's volume keys.
enum class Key : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    PreviousTrack,
    NextTrack,
    Backspace,
    VolumeUp,
    VolumeDown,
};

// The keys: whether the back key (Escape on a desktop, Back on a phone) is held in the current
// frame, and the other keys pressed.
class KeyInput {
  public:
    virtual ~KeyInput() = default;
    virtual bool backHeld() const = 0;
    // The other keys pressed since they were last taken, oldest first: each press is handed
    // out once.
    virtual std::vector<Key> takePresses() { return {}; }
    virtual bool pressesWaiting() const { return false; }
};

struct LocalDate {
    int day = 1;
    int month = 1;
    int year = 2000;
};

class DateClock {
  public:
    virtual ~DateClock() = default;
    virtual LocalDate today() const = 0;
    // The wall-clock time, milliseconds since 1970 (UTC): when a match began and ended.
    virtual std::int64_t nowMillis() const = 0;
    // How far local time was ahead of UTC at that instant, in minutes. A platform that cannot
    // tell shows UTC.
    virtual int utcOffsetMinutes(std::int64_t millis) const {
        (void)millis;
        return 0;
    }
};

class NetworkStatus {
  public:
    virtual ~NetworkStatus() = default;
    virtual bool reachable() const = 0;
};

class AppControl {
  public:
    virtual ~AppControl() = default;
    virtual void quit() = 0;
    // On the phone rather than in a development run on a desktop.
    virtual bool onDevice() const = 0;
};

// A picture of the screen: three 8-bit channels a pixel, rows top to bottom, no padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class ScreenCapture {
  public:
    virtual ~ScreenCapture() = default;
    // The whole screen as drawn at the end of the current frame, in device pixels.
    virtual RgbImage capture() = 0;
    // The match summary drawn whole as a picture of its own, a fixed width and as tall as its
    // content, whatever the screen shows of it; the screen where no such picture is drawn.
    virtual RgbImage captureSummary() { return capture(); }
};

class PngEncoder {
  public:
    virtual ~PngEncoder() = default;
    virtual std::vector<std::uint8_t> encode(const RgbImage& image) = 0;
};

class Files {
  public:
    virtual ~Files() = default;
    // The app's temporary cache directory, created if missing.
    virtual std::string cacheDirectory() = 0;
    virtual std::string join(std::string_view directory, std::string_view name) const = 0;
    // Creates or replaces the file.
    virtual bool write(std::string_view path, const std::vector<std::uint8_t>& bytes) = 0;
    // The whole file; nothing when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> read(std::string_view path) = 0;

    // A file written piece by piece: commit() puts it in place whole; a sink let go without
    // it leaves whatever was there before.
    class Sink {
      public:
        virtual ~Sink() = default;
        virtual std::ostream& stream() = 0;
        virtual bool commit() = 0;
    };
    virtual std::unique_ptr<Sink> writeStream(std::string_view path);
    // A file read piece by piece, and its size in bytes; nothing when it cannot be read.
    struct Source {
        std::unique_ptr<std::istream> stream;
        std::uint64_t size = 0;
    };
    virtual std::optional<Source> readStream(std::string_view path);
    // Where the files the user keeps go (an export): on a desktop a folder they see.
    virtual std::string documentsDirectory() { return cacheDirectory(); }
    // Off the phone, the views say where a file written for the user went, headed by
    // `headline`, and can show its folder (the notice of every file kept); false where
    // nothing says it.
    virtual bool announceKept(std::string_view /*path*/, std::string_view /*headline*/) {
        return false;
    }
};

// Work that must not hold up the UI thread (an export, an import of a large file): the app
// runs it on a thread of its own, a script at once. The job tells its end itself.
class Worker {
  public:
    virtual ~Worker() = default;
    virtual void run(std::function<void()> job) = 0;
};

struct ShareRequest {
    std::string filePath;
    std::string subject;
    std::string text;
};

// The phone's native share sheet (on a desktop: the nearest equivalent).
class ShareSheet {
  public:
    virtual ~ShareSheet() = default;
    virtual void share(const ShareRequest& request) = 0;
};

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void open(std::string_view url) = 0;
};

// Interstitial advertisements. `show` returns at once: a loaded ad is shown over the screen
// and the next one starts loading; with none loaded nothing is shown and one starts loading.
class InterstitialAds {
  public:
    virtual ~InterstitialAds() = default;
    virtual void show() = 0;
};

// Speaks the umpire's calls. A platform without a speech engine or voice says nothing.
class Speech {
  public:
    virtual ~Speech() = default;
    // Cuts off whatever is still being said: the newest call is the one that counts.
    virtual void say(std::string_view words) = 0;
};

// Keeps the screen from dimming and locking while a match is played. Calls come in turns,
// on then off; where the platform cannot do it nothing happens and nothing fails.
class ScreenWake {
  public:
    virtual ~ScreenWake() = default;
    virtual void setKeptOn(bool on) = 0;
};

// Draws a match's score sheet as a PDF document.
class ScoreSheetWriter {
  public:
    virtual ~ScoreSheetWriter() = default;
    // The document's bytes; nothing when it could not be drawn.
    virtual std::vector<std::uint8_t> pdf(const ScoreSheet& sheet) = 0;
    // Off the phone, where a sheet is kept rather than shared: keeps it among the user's
    // documents under its name (a new name where the folder has that one already), the views
    // saying where. The path kept; empty when it could not be.
    virtual std::string keep(std::string_view name, const std::vector<std::uint8_t>& pdf) = 0;
};

}  // namespace courtmark
