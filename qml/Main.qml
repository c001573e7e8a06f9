import QtQuick
import Courtmark

// The app's window: shows the view of the core's current screen, built afresh at every switch
// as the screen itself is.
Window {
    id: window

    width: 412
    height: 915
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Courtmark"
    color: Theme.background

    Loader {
        id: screenView

        objectName: "screenView"
        anchors.fill: parent
        focus: true

        function reload() {
            source = ""
            if (Core.screen !== "")
                source = Qt.resolvedUrl(Core.screen + ".qml")
        }

        Connections {
            target: Core
            function onSwitchesChanged() {
                screenView.reload()
            }
        }
        Component.onCompleted: reload()
    }

    // Opened from the menus of the set-up screen and the scoreboard.
    SettingsSheet {
        id: settingsSheet
    }

    // Off the phone, where a shared picture was kept. Loaded with the first picture kept.
    Loader {
        anchors.fill: parent
        z: 90
        active: desktopShare !== null && desktopShare.savedCount > 0
        Component.onCompleted: setSource(Qt.resolvedUrl("components/SavedPictureNotice.qml"),
                                         { sheet: desktopShare })
    }
}
