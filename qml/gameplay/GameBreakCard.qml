import QtQuick
import Courtmark

// The break between games, in the place of the sets and trails: the time left, the change of
// ends and, in a double match, a swap of each side's two players before the first serve. It
// covers no control of the board: the plus buttons stay in reach, and the first rally ends it.
CmPanel {
    id: card

    // On a narrow card the buttons stand one under another.
    readonly property bool narrow: width < 300
    readonly property int secondsLeft: parseInt(timeLeft.text) || 0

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

        Row {
            width: parent.width
            spacing: 12
            // The time left as minutes and seconds; the element holds whole seconds.
            Text {
                id: clock
                anchors.verticalCenter: parent.verticalCenter
                text: Math.floor(card.secondsLeft / 60) + ":" + String(card.secondsLeft % 60).padStart(2, "0")
                textFormat: Text.PlainText
                font.family: "DejaVu Sans Mono"
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                color: Theme.ink
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - clock.width - parent.spacing
                Text {
                    width: parent.width
                    text: "Break between games"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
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
                    font.pixelSize: Theme.fontSmall
                    color: Theme.inkSoft
                }
            }
            // The element itself: the seconds the clock above shows.
            CmLabel {
                id: timeLeft
                name: "gameBreak.timeLeftTxt"
                visible: false
            }
        }

        Grid {
            width: parent.width
            columns: card.narrow ? 1 : 3
            spacing: 8
            readonly property real cell: (width - (columns - 1) * spacing) / columns
            CmButton {
                name: "gameBreak.team1Swap"
                width: parent.cell
                variant: "tonal"
                leftPadding: 8
                rightPadding: 8
                fontSize: Theme.fontSmall
                text: "Swap " + screen.el("gamePlayManager.team1Name").text
            }
            CmButton {
                name: "gameBreak.team2Swap"
                width: parent.cell
                variant: "tonal"
                leftPadding: 8
                rightPadding: 8
                fontSize: Theme.fontSmall
                text: "Swap " + screen.el("gamePlayManager.team2Name").text
            }
            CmButton {
                name: "gameBreak.startGame"
                width: parent.cell
                leftPadding: 8
                rightPadding: 8
                fontSize: Theme.fontSmall
                text: "Start the game"
            }
        }
    }
}
