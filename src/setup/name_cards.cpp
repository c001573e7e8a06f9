#include "setup/name_cards.h"

#include "setup/setup_rules.h"
#include "text/name_case.h"

namespace courtmark {

void NameCards::edited(Element& field, bool& empty) {
    // A pasted line break or direction override would follow the name into every label and
    // sentence that shows it; it goes, whatever the length.
    field.setText(cleanName(field.text()));
    if (utf16Length(field.text()) > setup::kNameLimit) return;
    field.setText(upperCaseName(field.text()));
    empty = field.text().empty();
}

void NameCards::fill(const std::array<std::string, 2>& sides,
                     const std::array<std::string, 2>& partnersOf) {
    const auto fillField = [](Element& field, bool& empty, const std::string& name) {
        field.setText(name);
        empty = name.empty();
    };
    for (std::size_t i = 0; i < 2; ++i) fillField(*fields[i], fieldEmpty[i], sides[i]);
    for (std::size_t i = 0; i < 2; ++i) fillField(*partners[i], partnerEmpty[i], partnersOf[i]);
}

void NameCards::showOkOnceNamed() const {
    if (partnersNamed()) partnersOk->show();
}

}  // namespace courtmark
