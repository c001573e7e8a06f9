import QtQuick
import Courtmark

// The break between games, in the place of the sets and trails: the time left, the change of
// ends and, in a double match, a swap of each side's two players before the first serve. It
// covers no control of the board: the plus buttons stay in reach, and the first rally ends it.
CmPanel {
    id: card

    // On a narrow card the buttons stand one under another.
    readonly property bool narrow: width < 300
    // The whole seconds left, as the scoreboard's model reads them.
    property int secondsLeft

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.shuttleLight
        border.width: 2
        border.color: Theme.shuttle
    }

    Column {
        x: 12
        y: 10
        width: parent.width - 24
        spacing: 8

        // The time left as minutes and seconds, and the change of ends; on a narrow card one
        // under the other.
        Flow {
            width: parent.width
            spacing: 12
            Text {
                id: clock
                text: Math.floor(card.secondsLeft / 60) + ":" + String(card.secondsLeft % 60).padStart(2, "0")
                textFormat: Text.PlainText
                font.family: "DejaVu Sans Mono"
                font.pixelSize: card.narrow ? Theme.fontTitle : Theme.fontHeadline
                font.weight: Font.Bold
                color: Theme.ink
            }
            Column {
                width: card.narrow ? parent.width : parent.width - clock.width - parent.spacing
                // Beside the clock on a card of little width it takes a second line.
                Text {
                    visible: !card.narrow
                    width: parent.width
                    text: qsTr("Break between games")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    lineHeight: 0.9
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                CmLabel {
                    name: "gameBreak.changeEndsTxt"
                    width: parent.width
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    font.pixelSize: card.narrow ? Theme.fontBody : Theme.fontSmall
                    font.weight: card.narrow ? Font.Bold : Font.Normal
                    color: card.narrow ? Theme.ink : Theme.inkSoft
                }
            }
            // The element itself, whose seconds the clock shows as minutes and seconds.
            CmLabel {
                name: "gameBreak.timeLeftTxt"
                visible: false
            }
        }

        // A swap for each double side, in its colour, and the start of the game: side by side,
        // or on a narrow card the swaps in a row above the start.
        Flow {
            width: parent.width
            spacing: 8
            readonly property real third: (width - 2 * spacing) / 3
            readonly property real half: (width - spacing) / 2
            CmButton {
                name: "gameBreak.team1Swap"
                width: card.narrow ? parent.half : parent.third
                variant: "tonal"
                fill: Theme.team1
                leftPadding: 8
                rightPadding: 8
                fontSize: Theme.fontSmall
                wrap: true
                text: card.narrow ? qsTr("Swap") : qsTr("Swap %1").arg(Core.element("gamePlayManager.team1Name").text)
                Accessible.name: qsTr("Swap the players of %1").arg(Core.element("gamePlayManager.team1Name").text)
            }
            CmButton {
                name: "gameBreak.team2Swap"
                width: card.narrow ? parent.half : parent.third
                variant: "tonal"
                fill: Theme.team2
                leftPadding: 8
                rightPadding: 8
                fontSize: Theme.fontSmall
                wrap: true
                text: card.narrow ? qsTr("Swap") : qsTr("Swap %1").arg(Core.element("gamePlayManager.team2Name").text)
                Accessible.name: qsTr("Swap the players of %1").arg(Core.element("gamePlayManager.team2Name").text)
            }
            CmButton {
                name: "gameBreak.startGame"
                width: card.narrow ? parent.width : parent.third
                leftPadding: 8
                rightPadding: 8
                fontSize: Theme.fontSmall
                wrap: true
                text: qsTr("Start the game")
            }
        }
    }
}
