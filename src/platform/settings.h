#pragma once

#include <string>
#include <string_view>

namespace courtmark {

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
    // sections and comments are ignored.
    void apply(std::string_view iniText);
};

}  // namespace courtmark
