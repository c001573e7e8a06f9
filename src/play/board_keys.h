#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/texts.h"
#include "platform/services.h"

namespace courtmark {

// What a key does on the scoreboard. The sides are those of the court drawing, which turns
// round when the sides change ends: "left" is the side the drawing shows on the left, the one
// at the umpire's left.
enum class KeyAction { RallyLeft, RallyRight, TakeBack };

struct BoardKey {
    Key key;
    std::string_view scriptName;  // as a scenario's `key` line names it
    TextId shownName;             // as the settings sheet names it
    KeyAction action;
    // A phone's volume key: it scores only while the user's setting asks for it.
    bool volume = false;
};

// Every key the scoreboard answers, grouped by what it does.
std::span<const BoardKey> boardKeys();
std::optional<Key> keyNamed(std::string_view scriptName);
// What the key does now: nothing for a volume key while the setting is off.
std::optional<KeyAction> keyAction(Key key, bool volumeKeys);
// The settings sheet's list, a line for each action: "Left arrow, Up arrow, Page up, Previous
// track: a rally to the side on the left of the court drawing". The volume keys are named only
// where there are any (on a phone). In the catalogue's language.
std::vector<std::string> keyList(bool withVolumeKeys, const Texts& texts);

}  // namespace courtmark
