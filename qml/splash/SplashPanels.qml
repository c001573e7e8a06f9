import QtQuick
import Courtmark

// The splash's four panels, each hidden until the core reveals it: the line above, the emblem,
// the name and the line below. The splash loads them once its first frame (the court alone)
// is out, so that their text and drawings do not hold that frame up.
Item {
    // First: the line above.
    CmPanel {
        id: brought
        name: "SplashScript.brought"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        width: parent.width - 2 * Theme.margin
        height: broughtText.implicitHeight
        transform: Rise { shown: brought.visible }

        Text {
            id: broughtText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "COURT-SIDE SCORING"
            textFormat: Text.PlainText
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
        width: Math.min(parent.width * 0.56, 240)
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.42 - height / 2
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
        y: parent.height * 0.62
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
            font.pixelSize: 52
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
        anchors.bottomMargin: parent.height * 0.08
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
                text: "One tap a rally. Singles and doubles."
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
