#include "platform/settings.h"

#include <utility>

namespace courtmark {

extern const char* const kShippedSettings;  // generated from settings/courtmark.ini

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

}  // namespace

Settings Settings::shipped() {
    Settings settings;
    settings.apply(kShippedSettings);
    return settings;
}

void Settings::apply(std::string_view iniText) {
    const std::pair<std::string_view, std::string Settings::*> keys[] = {
        {"adPlacementId", &Settings::adPlacementId},
        {"storePageLink", &Settings::storePageLink},
        {"storeSearchLink", &Settings::storeSearchLink},
        {"facebookLink", &Settings::facebookLink},
        {"twitterLink", &Settings::twitterLink},
        {"googlePlusLink", &Settings::googlePlusLink},
        {"instagramLink", &Settings::instagramLink},
    };
    while (!iniText.empty()) {
        const auto end = iniText.find('\n');
        std::string_view line = trim(iniText.substr(0, end));
        iniText = end == std::string_view::npos ? std::string_view{} : iniText.substr(end + 1);
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        for (const auto& [name, member] : keys) {
            if (key == name) this->*member = std::string(value);
        }
    }
}

}  // namespace courtmark
