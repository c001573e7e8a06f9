pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// A finished match's summary over the whole screen: the band with the date, the summary's
// content to scroll, and the screen's own buttons beneath it (its children). The scoreboard
// and the history each load it only while their summary panel is shown.
Item {
    id: view

    property SummaryNames names
    // The buttons' room at the foot.
    property real buttonsHeight: Theme.touch
    default property alias buttons: buttonArea.data
    // On its side the band is shorter: the trophy beside the words, not above them.
    readonly property bool wide: width > height * 1.3

    anchors.fill: parent

    readonly property MatchSummary matchSummary: MatchSummary {}

    // Nothing beneath can be pressed.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: band
        width: parent.width
        height: view.wide ? 112 : view.names.headline !== "" ? 200 : 150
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
        CmLabel {
            name: view.names.setAndDate
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 18
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontBody
            color: Theme.courtLight
        }
        Image {
            id: trophy
            readonly property real beside: headline.visible ? headline.width + 12 : 0
            x: view.wide ? (parent.width - width - beside) / 2 : (parent.width - width) / 2
            y: view.wide ? 12 : 56
            source: Theme.icon("trophy")
            sourceSize.width: view.wide ? 44 : 64
            sourceSize.height: view.wide ? 44 : 64
        }
        Text {
            id: headline
            visible: text !== ""
            x: view.wide ? trophy.x + trophy.width + 12 : (parent.width - width) / 2
            y: view.wide ? trophy.y + (trophy.height - height) / 2 : 132
            text: view.names.headline
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
            font.letterSpacing: 3
            color: Theme.shuttle
        }
    }

    Flickable {
        anchors.top: band.bottom
        anchors.topMargin: -36
        anchors.bottom: buttonArea.top
        anchors.bottomMargin: Theme.spacing
        width: parent.width
        contentHeight: content.height + 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        SummaryContent {
            id: content
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            names: view.names
            summary: view.matchSummary
        }
    }

    Item {
        id: buttonArea
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: view.buttonsHeight
    }
}
