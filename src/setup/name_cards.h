#pragma once

#include <array>
#include <string>

#include "scene/element.h"

namespace courtmark {

// The names card and, in a double match, the partners card: the four name fields and whether
// each is empty, the offer of the last match's sides ("Same players again") and what Start
// plays.
struct NameCards {
    Element* screen = nullptr;
    // Each side's name, or in a double match its first-named player's.
    std::array<Element*, 2> fields{};
    // The last match's sides and the panel of the button that fills them in.
    Element* samePlayers = nullptr;
    Element* samePlayersText = nullptr;
    // The match kind and format Start plays.
    Element* startFormat = nullptr;
    Element* partnersScreen = nullptr;
    std::array<Element*, 2> partners{};
    // Shown once both partners are named, and never hidden again.
    Element* partnersOk = nullptr;
    // Set while the matching field is known to be empty.
    std::array<bool, 2> fieldEmpty{true, true};
    std::array<bool, 2> partnerEmpty{true, true};

    // The field as the user left it: cleaned of what would follow a name into every label,
    // upper-cased, and its flag kept, unless the name is longer than a field takes.
    static void edited(Element& field, bool& empty);
    // The fields hold these names as if they had been typed.
    void fill(const std::array<std::string, 2>& names, const std::array<std::string, 2>& partners);
    bool partnersNamed() const { return !partnerEmpty[0] && !partnerEmpty[1]; }
    void showOkOnceNamed() const;
};

}  // namespace courtmark
