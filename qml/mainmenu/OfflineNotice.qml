import QtQuick
import QtQuick.Shapes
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
        padding: 16

        Row {
            width: parent.width
            spacing: 14

            // No signal: the arcs of a wireless signal, struck through.
            Shape {
                id: glyph
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                antialiasing: true
                ShapePath {
                    strokeColor: Theme.shuttle
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    startX: 12.3
                    startY: 24.3
                    PathArc {
                        x: 23.7
                        y: 24.3
                        radiusX: 8
                        radiusY: 8
                    }
                }
                ShapePath {
                    strokeColor: Theme.shuttle
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    startX: 6.7
                    startY: 18.7
                    PathArc {
                        x: 29.3
                        y: 18.7
                        radiusX: 16
                        radiusY: 16
                    }
                }
                ShapePath {
                    strokeColor: Theme.shuttle
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    startX: 1.0
                    startY: 13.0
                    PathArc {
                        x: 35.0
                        y: 13.0
                        radiusX: 24
                        radiusY: 24
                    }
                }
                ShapePath {
                    strokeColor: Theme.shuttle
                    strokeWidth: 3.5
                    capStyle: ShapePath.RoundCap
                    startX: 4
                    startY: 4
                    PathLine { x: 32; y: 34 }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - glyph.width - ok.width - 2 * parent.spacing
                spacing: 2
                Text {
                    width: parent.width
                    text: qsTr("No internet connection")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    font.weight: Font.Bold
                    color: Theme.inkOnCourt
                }
                Text {
                    width: parent.width
                    text: qsTr("You can still set up and score a match.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.courtLight
                }
            }
            CmButton {
                id: ok
                name: notice.okName
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                leftPadding: 0
                rightPadding: 0
                fill: Theme.shuttle
                ink: Theme.ink
                text: qsTr("OK")
            }
        }
    }
}
