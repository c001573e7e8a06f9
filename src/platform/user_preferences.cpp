#include "platform/user_preferences.h"

#include <string>

namespace courtmark {

bool UserPreferences::read(std::string_view key, bool byDefault) const {
    switch (store_.readInt(key)) {
        case 1:
            return true;
        case 2:
            return false;
        default:
            return byDefault;
    }
}

Look UserPreferences::look() const {
    const int value = store_.readInt(kLook);
    return value == 1 ? Look::Light : value == 2 ? Look::Dark : Look::System;
}

std::string UserPreferences::language() const {
    std::string code = store_.readText(kLanguage);
    for (const Language& known : kLanguages)
        if (code == known.code) return code;
    return {};
}

bool UserPreferences::setLanguage(std::string_view code) {
    if (!code.empty()) {
        bool known = false;
        for (const Language& language : kLanguages) known = known || code == language.code;
        if (!known) return false;
    }
    store_.writeText(kLanguage, code);
    return true;
}

bool UserPreferences::setByName(std::string_view name, std::string_view value) {
    if (name == "language") return setLanguage(value == "system" ? std::string_view() : value);
    if (name == "look") {
        if (value == "system")
            setLook(Look::System);
        else if (value == "light")
            setLook(Look::Light);
        else if (value == "dark")
            setLook(Look::Dark);
        else
            return false;
        return true;
    }
    const std::string key = "pref." + std::string(name);
    for (std::string_view known : {kLiveBroker, kLiveHall, kLiveCourt, kLiveUser}) {
        if (key == known) {
            setLiveText(known, value);
            return true;
        }
    }
    if (value != "on" && value != "off") return false;
    for (std::string_view known :
         {kMusic, kSounds, kScoreCalls, kKeepScreenOn, kLiveScore, kVolumeKeys, kCallsInLanguage}) {
        if (key == known) {
            write(known, value == "on");
            return true;
        }
    }
    return false;
}

}  // namespace courtmark
