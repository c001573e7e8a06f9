#include "play/board_keys.h"

#include <algorithm>
#include <array>

namespace courtmark {

namespace {

// The arrows and page keys follow the drawing as a reader sees it, the earlier key (up, page
// up, previous track, volume up) for the left side, the later for the right.
constexpr std::array kKeys = {
    BoardKey{Key::Left, "left", "Left arrow", KeyAction::RallyLeft},
    BoardKey{Key::Up, "up", "Up arrow", KeyAction::RallyLeft},
    BoardKey{Key::PageUp, "pageUp", "Page up", KeyAction::RallyLeft},
    BoardKey{Key::PreviousTrack, "previousTrack", "Previous track", KeyAction::RallyLeft},
    BoardKey{Key::VolumeUp, "volumeUp", "Volume up", KeyAction::RallyLeft, true},
    BoardKey{Key::Right, "right", "Right arrow", KeyAction::RallyRight},
    BoardKey{Key::Down, "down", "Down arrow", KeyAction::RallyRight},
    BoardKey{Key::PageDown, "pageDown", "Page down", KeyAction::RallyRight},
    BoardKey{Key::NextTrack, "nextTrack", "Next track", KeyAction::RallyRight},
    BoardKey{Key::VolumeDown, "volumeDown", "Volume down", KeyAction::RallyRight, true},
    BoardKey{Key::Backspace, "backspace", "Backspace", KeyAction::TakeBack},
};

std::string_view whatItDoes(KeyAction action) {
    switch (action) {
        case KeyAction::RallyLeft:
            return "a rally to the side on the left of the court drawing";
        case KeyAction::RallyRight:
            return "a rally to the side on the right of the court drawing";
        case KeyAction::TakeBack:
            return "takes back the last rally";
    }
    return {};
}

}  // namespace

std::span<const BoardKey> boardKeys() {
    return kKeys;
}

std::optional<Key> keyNamed(std::string_view scriptName) {
    const auto it = std::find_if(kKeys.begin(), kKeys.end(),
                                 [&](const BoardKey& k) { return k.scriptName == scriptName; });
    if (it == kKeys.end()) return std::nullopt;
    return it->key;
}

std::optional<KeyAction> keyAction(Key key, bool volumeKeys) {
    for (const BoardKey& k : kKeys)
        if (k.key == key) {
            if (k.volume && !volumeKeys) return std::nullopt;
            return k.action;
        }
    return std::nullopt;
}

std::vector<std::string> keyList(bool withVolumeKeys) {
    std::vector<std::string> lines;
    for (const KeyAction action : {KeyAction::RallyLeft, KeyAction::RallyRight, KeyAction::TakeBack}) {
        std::string names;
        for (const BoardKey& k : kKeys) {
            if (k.action != action || (k.volume && !withVolumeKeys)) continue;
            if (!names.empty()) names += ", ";
            names += k.shownName;
        }
        lines.push_back(names + ": " + std::string(whatItDoes(action)));
    }
    return lines;
}

}  // namespace courtmark
