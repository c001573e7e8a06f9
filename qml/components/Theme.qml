pragma Singleton
import QtQuick

// The app's look in one place: colours, type and sizes. Flat colours only, so a screen looks
// the same under the software renderer as on a phone's GPU.
QtObject {
    // Colours: a court green with a shuttle-cork gold, the two sides in blue and red.
    readonly property color court: "#1E7A55"
    readonly property color courtDark: "#135C3F"
    readonly property color courtLight: "#DDEFE5"
    readonly property color shuttle: "#F2B53A"
    readonly property color shuttleLight: "#FCEBC4"
    readonly property color background: "#F2F5F1"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceSunk: "#E8EDE9"
    readonly property color ink: "#17211C"
    readonly property color inkSoft: "#56665E"
    readonly property color inkOnCourt: "#FFFFFF"
    readonly property color line: "#D3DCD6"
    readonly property color shadow: "#1F0B2A1C"
    readonly property color scrim: "#8C0E1A14"
    readonly property color team1: "#2760C6"
    readonly property color team1Light: "#DCE7FA"
    readonly property color team2: "#D0463A"
    readonly property color team2Light: "#F9DFDC"
    readonly property color disabled: "#CBD3CE"
    readonly property color inkDisabled: "#7B8882"
    readonly property color danger: "#C0392B"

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
    function icon(name) {
        return "qrc:/courtmark/icons/" + name + ".svg"
    }
}
