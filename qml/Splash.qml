import QtQuick
import Courtmark

// The splash: a court seen from above, on which the core reveals four panels one by one —
// the line above, the emblem, the name and the line below.
Rectangle {
    id: splash

    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.courtDark }
        GradientStop { position: 1.0; color: Theme.court }
    }

    // A doubles court in faint chalk, scaled to the window (13.4 m by 6.1 m).
    Item {
        id: court

        readonly property real metre: Math.min(splash.width * 0.86 / 6.1, splash.height * 0.9 / 13.4)
        readonly property color chalk: Qt.rgba(1, 1, 1, 0.13)

        width: 6.1 * metre
        height: 13.4 * metre
        anchors.centerIn: parent

        // Outer (doubles) boundary.
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: court.chalk
        }
        // Singles side lines (metres from the left).
        SideLine { at: 0.46 }
        SideLine { at: 6.1 - 0.46 }
        // Doubles long service lines and short service lines (metres from the top).
        CrossLine { at: 0.76 }
        CrossLine { at: 13.4 / 2 - 1.98 }
        CrossLine { at: 13.4 / 2 + 1.98 }
        CrossLine { at: 13.4 - 0.76 }
        // The net.
        Rectangle {
            y: court.height / 2 - 2
            x: -8
            width: court.width + 16
            height: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.22)
        }
        // Centre lines, from each short service line to the back.
        CentreLine { at: 0 }
        CentreLine { at: 13.4 / 2 + 1.98 }
    }

    // The court's lines are plain items, not a model's: the court is the first frame's whole
    // picture, and a model and its delegates would cost that frame more than the lines do.
    component SideLine: Rectangle {
        property real at
        x: at * court.metre - 1
        width: 2
        height: court.height
        color: court.chalk
    }
    component CrossLine: Rectangle {
        property real at
        y: at * court.metre - 1
        width: court.width
        height: 2
        color: court.chalk
    }
    component CentreLine: Rectangle {
        property real at
        x: court.width / 2 - 1
        y: at * court.metre
        width: 2
        height: (13.4 / 2 - 1.98) * court.metre
        color: court.chalk
    }

    // The panels, every one hidden at the start, come right after the first frame.
    Loader {
        id: panels
        anchors.fill: parent
        active: false
        function load() { active = true }
        sourceComponent: Component {
            SplashPanels {}
        }
        Connections {
            target: splash.Window.window
            enabled: !panels.active
            // Once the frame's own work is over, not inside it.
            function onFrameSwapped() {
                Qt.callLater(panels.load)
            }
        }
    }
}
