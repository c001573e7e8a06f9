#pragma once

#include <string>
#include <string_view>

namespace courtmark {

// What a link may be handed to where the app runs: a desktop opens web links only, a phone
// also the store's own `market:` links.
enum class LinkTarget { Desktop, Phone };

// Whether a link from a settings file may be handed to the URL opener: an absolute http or
// https link (or, on a phone, a `market:` link) with a host, written in the characters a link
// may hold (no blanks, no controls, every % followed by two hex digits). Anything else (a
// relative path, another scheme, a text that a program would read as an option) is refused.
bool acceptedLink(std::string_view link, LinkTarget target);

// What the app does not fix in code: the ad placement and the six links. Read from the
// settings file shipped with the app, which a user's own file of the same form overrides.
struct Settings {
    std::string adPlacementId;
    std::string storePageLink;
    std::string storeSearchLink;
    std::string facebookLink;
    std::string twitterLink;
    std::string googlePlusLink;
    std::string instagramLink;

    // The values shipped with the app.
    static Settings shipped();
    // Overrides the values that an INI-style text ("key = value" lines) names; unknown keys,
    // sections and comments are ignored, and so is a link that `acceptedLink` refuses: the
    // value before it stays.
    void apply(std::string_view iniText, LinkTarget target);
};

}  // namespace courtmark
