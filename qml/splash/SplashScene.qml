import QtQuick
import Courtmark

// What the splash shows: a court seen from above in faint chalk under a darkening sky, and the
// four panels the core reveals on it one by one (each hidden at the start): the line above,
// the emblem, the name and the line below. The splash loads it right after its first frame,
// which is the court's plain colour alone, so that none of it (its drawings, its text, and the
// blended fills the raster engine spreads over threads) holds that frame up.
Rectangle {
    id: scene

    // A window on its side: a smaller emblem and name, so the four keep apart.
    readonly property bool low: height < 520

    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.courtDark }
        GradientStop { position: 1.0; color: Theme.court }
    }

    // A doubles court in faint chalk, scaled to the window (13.4 m by 6.1 m).
    Item {
        id: court

        readonly property real metre: Math.min(scene.width * 0.86 / 6.1, scene.height * 0.9 / 13.4)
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

    // The court's lines, each a plain item.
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

    // First: the line above.
    CmPanel {
        id: brought
        name: "SplashScript.brought"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * (scene.low ? 0.05 : 0.1)
        width: parent.width - 2 * Theme.margin
        height: broughtText.implicitHeight
        transform: Rise { shown: brought.visible }

        Text {
            id: broughtText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("COURT-SIDE SCORING")
            textFormat: Text.PlainText
            // A longer language's line is set smaller to stay on the screen.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            font.letterSpacing: 4
            color: Theme.shuttle
        }
    }

    // Third: the emblem, a shuttle crossing a racket in a chalk-white disc.
    CmPanel {
        id: logo
        name: "SplashScript.myLogo"
        width: Math.min(parent.width * 0.56, 240, parent.height * (scene.low ? 0.3 : 1))
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * (scene.low ? 0.34 : 0.42) - height / 2
        transform: Rise { shown: logo.visible }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -10
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.1)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.surface
            border.width: 4
            border.color: Theme.shuttle
        }
        // The racket has just struck: the shuttle flies off, cork first, up and away.
        Image {
            x: parent.width * 0.03
            y: parent.height * 0.3
            width: parent.width * 0.62
            height: width
            rotation: -6
            source: Theme.icon("racket")
            sourceSize.width: width
            sourceSize.height: height
            smooth: true
        }
        // Trails of the flight, one beside the other across its line.
        Repeater {
            model: [-1, 0, 1]
            Rectangle {
                readonly property real along: logo.width * (modelData === 0 ? 0.17 : 0.11)
                width: along
                height: 4
                radius: 2
                x: logo.width * (0.575 + 0.045 * modelData) - width / 2
                y: logo.height * (0.37 + 0.045 * modelData) - height / 2
                rotation: -45
                color: Theme.shuttle
            }
        }
        Image {
            x: parent.width * 0.6
            y: parent.height * 0.07
            width: parent.width * 0.32
            height: width
            rotation: -135
            source: Theme.icon("shuttle")
            sourceSize.width: width
            sourceSize.height: height
            smooth: true
        }
    }

    // Second, with the chime: the name.
    CmPanel {
        id: company
        name: "SplashScript.myCompany"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * (scene.low ? 0.55 : 0.62)
        width: parent.width - 2 * Theme.margin
        height: wordmark.implicitHeight + 18
        transform: Rise { shown: company.visible }

        Text {
            id: wordmark
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Courtmark"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: scene.low ? 40 : 52
            font.weight: Font.Bold
            font.letterSpacing: 1
            color: Theme.inkOnCourt
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 64
            height: 5
            radius: 2.5
            color: Theme.shuttle
        }
    }

    // Fourth: the line below.
    CmPanel {
        id: develop
        name: "SplashScript.develop"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * (scene.low ? 0.04 : 0.08)
        width: parent.width - 2 * Theme.margin
        height: developColumn.implicitHeight
        transform: Rise { shown: develop.visible }

        Column {
            id: developColumn
            width: parent.width
            spacing: 14

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("One tap a rally. Singles and doubles.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Repeater {
                    model: 3
                    Rectangle {
                        width: 8
                        height: 8
                        radius: 4
                        color: index === 1 ? Theme.shuttle : Qt.rgba(1, 1, 1, 0.5)
                    }
                }
            }
        }
    }

    // Panels rise a little as they fade in.
    component Rise: Translate {
        property bool shown
        y: shown ? 0 : 14
        Behavior on y {
            NumberAnimation { duration: Theme.fadeMs; easing.type: Easing.OutCubic }
        }
    }
}
