#pragma once

#include <array>
#include <string>
#include <string_view>

#include "i18n/texts.h"
#include "platform/preference_store.h"

namespace courtmark {

// The look of the app: the platform's own where it tells one, or light or dark.
enum class Look { System = 0, Light = 1, Dark = 2 };

// The user's choices of the settings sheet, read and written through a preference store of
// their own: the match record lives in another store, whose reset (which deletes everything
// in it) never reaches these. A switch is kept as 1 (on) or 2 (off); a missing key, which
// reads 0, gives the switch's default, so a fresh install needs no writes.
class UserPreferences {
  public:
    static constexpr std::string_view kMusic = "pref.music";
    static constexpr std::string_view kSounds = "pref.sounds";
    static constexpr std::string_view kScoreCalls = "pref.scoreCalls";
    static constexpr std::string_view kKeepScreenOn = "pref.keepScreenOn";
    static constexpr std::string_view kLook = "pref.look";
    // The language of the app's texts: a code of kLanguages, or empty for the system's (the
    // first of its languages the app has, English if none). The score calls stay in English,
    // the Laws' own words, unless the user has them follow the language.
    static constexpr std::string_view kLanguage = "pref.language";
    static constexpr std::string_view kCallsInLanguage = "pref.callsInLanguage";
    // The languages the app speaks, each named in itself, as the settings offer them. English
    // first: the language of the sources, and of a system the app has no words for.
    struct Language {
        std::string_view code;
        std::string_view name;
    };
    static constexpr std::array<Language, 6> kLanguages{{{"en", "English"},
                                                         {"de", "Deutsch"},
                                                         {"fr", "Français"},
                                                         {"es", "Español"},
                                                         {"da", "Dansk"},
                                                         {"id", "Bahasa Indonesia"}}};
    // A phone's volume keys score rallies on the scoreboard instead of setting the volume.
    static constexpr std::string_view kVolumeKeys = "pref.volumeKeys";
    // Live score: the switch (off by default), the broker's address, the hall's and the
    // court's names and the user at the broker. The password is kept elsewhere, by the
    // platform's own means for secrets.
    static constexpr std::string_view kLiveScore = "pref.liveScore";
    static constexpr std::string_view kLiveBroker = "pref.liveBroker";
    static constexpr std::string_view kLiveHall = "pref.liveHall";
    static constexpr std::string_view kLiveCourt = "pref.liveCourt";
    static constexpr std::string_view kLiveUser = "pref.liveUser";

    explicit UserPreferences(PreferenceStore& store) : store_(store) {}

    bool music() const { return read(kMusic, true); }
    bool sounds() const { return read(kSounds, true); }
    bool scoreCalls() const { return read(kScoreCalls, false); }
    bool keepScreenOn() const { return read(kKeepScreenOn, true); }
    Look look() const;
    // A code of kLanguages, or empty: the system's.
    std::string language() const;
    bool callsInLanguage() const { return read(kCallsInLanguage, false); }
    // The catalogue the calls are spoken through: the one shown, or English.
    const Texts& callTexts(const Texts& shown) const {
        return callsInLanguage() ? shown : englishTexts();
    }
    bool volumeKeys() const { return read(kVolumeKeys, false); }
    bool liveScore() const { return read(kLiveScore, false); }
    std::string liveBroker() const { return store_.readText(kLiveBroker); }
    std::string liveHall() const { return store_.readText(kLiveHall); }
    std::string liveCourt() const { return store_.readText(kLiveCourt); }
    std::string liveUser() const { return store_.readText(kLiveUser); }

    void setMusic(bool on) { write(kMusic, on); }
    void setSounds(bool on) { write(kSounds, on); }
    void setScoreCalls(bool on) { write(kScoreCalls, on); }
    void setKeepScreenOn(bool on) { write(kKeepScreenOn, on); }
    void setLook(Look look) { store_.writeInt(kLook, static_cast<int>(look)); }
    // False, and nothing kept, for a language the app does not have.
    bool setLanguage(std::string_view code);
    void setCallsInLanguage(bool on) { write(kCallsInLanguage, on); }
    void setVolumeKeys(bool on) { write(kVolumeKeys, on); }
    void setLiveScore(bool on) { write(kLiveScore, on); }
    void setLiveText(std::string_view key, std::string_view text) { store_.writeText(key, text); }

    // Sets a switch or the look by its name (the key without "pref.": "music", "sounds",
    // "scoreCalls", "keepScreenOn", "liveScore", "volumeKeys", "callsInLanguage"; "look" takes
    // "system", "light" or "dark"; "language" takes "system" or a code of kLanguages;
    // "liveBroker", "liveHall", "liveCourt" and "liveUser" take any text, checked by the
    // live score's own rules where they are used), as a script names it. False for an unknown
    // name or value.
    bool setByName(std::string_view name, std::string_view value);

  private:
    bool read(std::string_view key, bool byDefault) const;
    void write(std::string_view key, bool on) { store_.writeInt(key, on ? 1 : 2); }

    PreferenceStore& store_;
};

}  // namespace courtmark
