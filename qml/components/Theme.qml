pragma Singleton
import QtQuick

// The app's look in one place: colours, type and sizes. Flat colours only, so a screen looks
// the same under the software renderer as on a phone's GPU.
QtObject {
    // The dark look, for dim halls, as the user's settings choose it. On it the scores keep at
    // least 7:1 contrast against their side's card.
    readonly property bool dark: typeof preferences !== "undefined" && preferences !== null
                                 && preferences.dark

    // Colours: a court green with a shuttle-cork gold, the two sides in blue and red.
    readonly property color court: dark ? "#17603F" : "#1E7A55"
    readonly property color courtDark: dark ? "#0E4029" : "#135C3F"
    // Text and marks on the court green.
    readonly property color courtLight: dark ? "#C4E0D0" : "#DDEFE5"
    // Green text and marks on a card or the background: the court green itself is too dark
    // to read on the dark look's surfaces.
    readonly property color courtInk: dark ? "#7FD3A6" : "#1E7A55"
    // A chosen option's fill, and selected text.
    readonly property color courtTint: dark ? "#1F3B2E" : "#DDEFE5"
    readonly property color shuttle: dark ? "#F2B53A" : "#F2B53A"
    readonly property color shuttleLight: dark ? "#4A3A14" : "#FCEBC4"
    readonly property color background: dark ? "#0E1411" : "#F2F5F1"
    readonly property color surface: dark ? "#18211C" : "#FFFFFF"
    readonly property color surfaceSunk: dark ? "#121915" : "#E8EDE9"
    readonly property color ink: dark ? "#E9F0EB" : "#17211C"
    readonly property color inkSoft: dark ? "#AAB9B1" : "#56665E"
    readonly property color inkOnCourt: dark ? "#FFFFFF" : "#FFFFFF"
    readonly property color line: dark ? "#33403A" : "#D3DCD6"
    readonly property color shadow: dark ? "#66000000" : "#1F0B2A1C"
    readonly property color scrim: dark ? "#B3000000" : "#8C0E1A14"
    readonly property color team1: dark ? "#A9C6FF" : "#2760C6"
    readonly property color team1Light: dark ? "#15213A" : "#DCE7FA"
    readonly property color team2: dark ? "#FFB2A8" : "#D0463A"
    readonly property color team2Light: dark ? "#3A1714" : "#F9DFDC"
    readonly property color disabled: dark ? "#36413C" : "#CBD3CE"
    readonly property color inkDisabled: dark ? "#87958E" : "#7B8882"
    readonly property color danger: dark ? "#F0715F" : "#C0392B"

    // Type. The score is meant to be read from three metres.
    readonly property string fontFamily: Qt.application.font.family
    readonly property int fontSmall: 14
    readonly property int fontBody: 17
    readonly property int fontButton: 18
    readonly property int fontTitle: 22
    readonly property int fontHeadline: 30
    readonly property int fontDisplay: 44
    readonly property int fontScore: 132

    // Sizes, in logical pixels.
    readonly property int touch: 56
    readonly property int touchLarge: 96
    readonly property int radius: 18
    readonly property int radiusSmall: 12
    readonly property int spacing: 12
    readonly property int margin: 20
    readonly property int cardPadding: 20

    // Motion.
    readonly property int fadeMs: 350
    readonly property int pressMs: 90

    // The app's own drawings, by name (assets/icons/NAME.svg).
    // The drawings with dark lines have light ones for the dark look.
    readonly property var lightIcons: ["back", "racket"]
    function icon(name) {
        const light = dark && lightIcons.indexOf(name) >= 0
        return "qrc:/courtmark/icons/" + name + (light ? "-light" : "") + ".svg"
    }
}
