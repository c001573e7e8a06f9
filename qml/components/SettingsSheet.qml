import QtQuick
import Courtmark

// The user's settings, over whichever screen is up: background music, sounds, the spoken score
// calls, keeping the screen on during a match, on a phone the volume keys for scoring, the look,
// the live score for the hall's screens, and what each key does on the scoreboard. Every change
// is kept at once.
// Back or a touch on the shade closes it.
Item {
    id: sheet

    property bool open: false
    onOpenChanged: Core.holdBack(sheet, open)
    Component.onDestruction: Core.holdBack(sheet, false)
    // A new screen starts with the sheet closed.
    Connections {
        target: Core
        function onSwitchesChanged() { sheet.open = false }
    }

    objectName: "settingsSheet"
    anchors.fill: parent
    visible: open
    z: 100

    // The face and its controls (a library and three plugins of their own) are made when the
    // sheet first opens, and kept from then on: a run that never opens it never loads them.
    property bool prepared: false
    Loader {
        anchors.fill: parent
        active: sheet.open || sheet.prepared
        onLoaded: sheet.prepared = true
        Component.onCompleted: setSource(Qt.resolvedUrl("SettingsFace.qml"), { owner: sheet })
    }
}
