import QtQuick
import Courtmark

// The notice shown while the phone has no network. It lies over the foot of the screen and
// takes no touches but its own: the wizard beneath goes on working, so a match can be set up
// in a hall without signal.
CmPanel {
    id: notice

    property string okName: ""

    implicitHeight: card.height

    CmCard {
        id: card
        width: parent.width
        color: Theme.ink
        spacing: Theme.spacing

        Row {
            width: parent.width
            spacing: 14

            // No signal: three arcs of a signal, struck through.
            Item {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6 + index * 7
                        width: 34 - index * 11
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 3
                        border.color: Theme.shuttle
                        opacity: 0.55
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 44
                    height: 3.5
                    radius: 2
                    rotation: -45
                    color: Theme.shuttle
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - glyph.width - parent.spacing
                spacing: 2
                Text {
                    width: parent.width
                    text: "No internet connection"
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    font.weight: Font.Bold
                    color: Theme.inkOnCourt
                }
                Text {
                    width: parent.width
                    text: "You can still set up and score a match."
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.courtLight
                }
            }
        }
        CmButton {
            name: notice.okName
            anchors.right: parent.right
            variant: "filled"
            fill: Theme.shuttle
            ink: Theme.ink
            text: "OK"
        }
    }
}
