pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// The shared picture of a finished match: the summary's content whole, laid out at half the
// picture's width and drawn twice the size, so it reads as the summary does on a phone. The
// capture sets `pictureScale` for the screen's density and sizes the picture to
// `pictureHeight` pixels. It is never on screen and nothing in it can be pressed.
Item {
    id: picture

    property real pictureScale: 1
    readonly property int layoutWidth: 540
    readonly property real pictureHeight: Math.ceil(content.height * 2)

    // The summary of the screen that shares: the scoreboard's, or a match of the history.
    readonly property bool history: Core.screen === "History"
    readonly property SummaryNames names: history ? picture.historyNames : picture.gameNames
    readonly property SummaryNames gameNames: GameSummaryNames {}
    readonly property SummaryNames historyNames: HistorySummaryNames {}
    readonly property MatchSummary matchSummary: MatchSummary {}

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        id: content
        width: picture.layoutWidth
        scale: 2 * picture.pictureScale
        transformOrigin: Item.TopLeft

        Rectangle {
            width: parent.width
            height: 176
            color: Theme.court

            Text {
                x: Theme.margin
                y: 18
                text: "Courtmark"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
                color: Theme.courtLight
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                y: 18
                text: Core.element(picture.names.setAndDate).text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.courtLight
            }
            Image {
                id: trophy
                anchors.horizontalCenter: parent.horizontalCenter
                y: 52
                source: Theme.icon("trophy")
                // Drawn at the picture's pixels, not blown up from the view's.
                sourceSize.width: 128
                sourceSize.height: 128
                width: 64
                height: 64
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 128
                text: "MATCH OVER"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                font.letterSpacing: 3
                color: Theme.shuttle
            }
        }

        Item {
            width: parent.width
            height: Theme.spacing + 4
        }

        SummaryContent {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            names: picture.names
            summary: picture.matchSummary
            showsTrails: false
        }

        Item {
            width: parent.width
            height: Theme.margin
        }
    }
}
