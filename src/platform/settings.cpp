/*
 * Turns INI-style text into settings through one parser, forEachValue, which hands each key and
 * value to a callback. Both shipped and apply look the key up in kEntries and copy the value into
 * the member found there. They differ in trust: shipped takes its text as it is, while apply
 * passes links through acceptedLink first. Call apply on settings that already hold their
 * fallbacks, because a refused link leaves the member untouched.
 */
#include "platform/settings.h"

#include <cctype>
#include <utility>

namespace courtmark {

extern const char* const kShippedSettings;  // generated from settings/courtmark.ini

namespace {

std::string_view trim(std::string_view s) {
    // The carriage return is in the set so that files with Windows line endings leave none at the
    // end of a value.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool startsWithNoCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != start[i]) return false;
    }
    return true;
}

// The characters a link may hold as written: unreserved, reserved and the percent sign.
bool linkCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool hexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Calls `fn(key, value)` for every "key = value" line of an INI-style text.
template <class Fn>
void forEachValue(std::string_view iniText, Fn fn) {
    while (!iniText.empty()) {
        const auto end = iniText.find('\n');
        std::string_view line = trim(iniText.substr(0, end));
        // A last line without a newline empties the view here, which ends the loop.
        iniText = end == std::string_view::npos ? std::string_view{} : iniText.substr(end + 1);
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        // Splitting at the first equals sign keeps later ones in the value, as in a link ending in
        // ?q=a.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        fn(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
}

using Member = std::string Settings::*;

struct Entry {
    std::string_view key;
    Member member;
    bool link;
};

// A new setting needs a row here to be read at all; keys match with exact case, and the flag sends
// a value through the link check.
constexpr Entry kEntries[] = {
    {"adPlacementId", &Settings::adPlacementId, false},
    {"storePageLink", &Settings::storePageLink, true},
    {"storeSearchLink", &Settings::storeSearchLink, true},
    {"facebookLink", &Settings::facebookLink, true},
    {"twitterLink", &Settings::twitterLink, true},
    {"googlePlusLink", &Settings::googlePlusLink, true},
    {"instagramLink", &Settings::instagramLink, true},
};

}  // namespace

bool acceptedLink(std::string_view link, LinkTarget target) {
    std::string_view rest;
    for (std::string_view scheme : {"https://", "http://", "market://"}) {
        if (scheme == "market://" && target != LinkTarget::Phone) continue;
        if (startsWithNoCase(link, scheme)) {
            rest = link.substr(scheme.size());
            break;
        }
    }
    // A link without a host ("https:///path") is read as relative by some openers.
    if (rest.empty() || rest.front() == '/') return false;
    for (std::size_t i = 0; i < link.size(); ++i) {
        if (!linkCharacter(link[i])) return false;
        // Both digits must lie inside the link: one ending in %4 is refused before link[i + 2]
        // could be read past the end.
        if (link[i] == '%' &&
            (i + 2 >= link.size() || !hexDigit(link[i + 1]) || !hexDigit(link[i + 2])))
            return false;
    }
    return true;
}

Settings Settings::shipped() {
    Settings settings;
    // The app's own file is taken as it stands: it is the fallback of every refused value.
    forEachValue(kShippedSettings, [&](std::string_view key, std::string_view value) {
        for (const Entry& e : kEntries) {
            if (key == e.key) settings.*e.member = std::string(value);
        }
    });
    return settings;
}

void Settings::apply(std::string_view iniText, LinkTarget target) {
    forEachValue(iniText, [&](std::string_view key, std::string_view value) {
        for (const Entry& e : kEntries) {
            if (key != e.key) continue;
            // An empty link value fails the check too, so a user's file cannot blank a link,
            // though it can blank the ad placement.
            if (e.link && !acceptedLink(value, target)) continue;
            this->*e.member = std::string(value);
        }
    });
}

}  // namespace courtmark
