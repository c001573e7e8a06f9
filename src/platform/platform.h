#pragma once

#include "i18n/texts.h"
#include "platform/android_bridge.h"
#include "platform/preference_store.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace courtmark {

// Everything the core reaches outside itself.
struct Platform {
    PreferenceStore& store;
    SoundPlayer& sound;
    KeyInput& keys;
    DateClock& clock;
    NetworkStatus& network;
    AppControl& app;
    ScreenCapture& capture;
    PngEncoder& png;
    Files& files;
    ShareSheet& shareSheet;
    AndroidBridge& android;
    UrlOpener& urls;
    InterstitialAds& ads;
    const Settings& settings;
    // The user's own choices (user_preferences.h), kept apart from the match record so that a
    // record reset leaves them.
    PreferenceStore& preferences;
    Speech& speech;
    ScreenWake& wake;
    ScoreSheetWriter& sheets;
    Worker& worker;
    // The catalogue of the language the user reads; English where the platform has no other
    // (the script tool, the tests).
    const Texts& texts = englishTexts();
};

}  // namespace courtmark
