#include "play/board_keys.h"

#include <algorithm>
#include <array>

namespace courtmark {

namespace {

// The arrows and page keys follow the drawing as a reader sees it, the earlier key (up, page
// up, previous track, volume up) for the left side, the later for the right.
constexpr std::array kKeys = {
    BoardKey{Key::Left, "left", CM_TEXT("Keys", "Left arrow"), KeyAction::RallyLeft},
    BoardKey{Key::Up, "up", CM_TEXT("Keys", "Up arrow"), KeyAction::RallyLeft},
    BoardKey{Key::PageUp, "pageUp", CM_TEXT("Keys", "Page up"), KeyAction::RallyLeft},
    BoardKey{Key::PreviousTrack, "previousTrack", CM_TEXT("Keys", "Previous track"),
             KeyAction::RallyLeft},
    BoardKey{Key::VolumeUp, "volumeUp", CM_TEXT("Keys", "Volume up"), KeyAction::RallyLeft, true},
    BoardKey{Key::Right, "right", CM_TEXT("Keys", "Right arrow"), KeyAction::RallyRight},
    BoardKey{Key::Down, "down", CM_TEXT("Keys", "Down arrow"), KeyAction::RallyRight},
    BoardKey{Key::PageDown, "pageDown", CM_TEXT("Keys", "Page down"), KeyAction::RallyRight},
    BoardKey{Key::NextTrack, "nextTrack", CM_TEXT("Keys", "Next track"), KeyAction::RallyRight},
    BoardKey{Key::VolumeDown, "volumeDown", CM_TEXT("Keys", "Volume down"), KeyAction::RallyRight,
             true},
    BoardKey{Key::Backspace, "backspace", CM_TEXT("Keys", "Backspace"), KeyAction::TakeBack},
};

// A line of the list: the keys, then what they do.
TextId lineOf(KeyAction action) {
    switch (action) {
        case KeyAction::RallyLeft:
            return CM_TEXT("Keys", "%1: a rally to the side on the left of the court drawing");
        case KeyAction::RallyRight:
            return CM_TEXT("Keys", "%1: a rally to the side on the right of the court drawing");
        case KeyAction::TakeBack:
            break;
    }
    return CM_TEXT("Keys", "%1: takes back the last rally");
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

std::vector<std::string> keyList(bool withVolumeKeys, const Texts& texts) {
    std::vector<std::string> lines;
    for (const KeyAction action :
         {KeyAction::RallyLeft, KeyAction::RallyRight, KeyAction::TakeBack}) {
        std::string names;
        for (const BoardKey& k : kKeys) {
            if (k.action != action || (k.volume && !withVolumeKeys)) continue;
            if (!names.empty()) names += ", ";
            names += texts(Message(k.shownName));
        }
        lines.push_back(texts(Message(lineOf(action), {names})));
    }
    return lines;
}

}  // namespace courtmark
