pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// A summary's score graphs: who is drawn in which colour, then each game played as its
// score rally by rally, from the summary's rows of each set.
CmCard {
    id: graphs

    property SummaryNames names
    property MatchSummary summary

    objectName: "scoreGraphs"
    spacing: 10

    Text {
        text: "Score graph"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
        color: Theme.ink
    }

    // The sides' colours, with their names and partners.
    Repeater {
        model: [{ name: graphs.names.team1Name, colour: Theme.team1 },
                { name: graphs.names.team2Name, colour: Theme.team2 }]
        Row {
            id: side
            required property var modelData
            width: parent.width
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 4
                color: side.modelData.colour
            }
            Text {
                width: parent.width - 26
                text: Core.element(side.modelData.name).text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
                color: Theme.inkSoft
            }
        }
    }

    Repeater {
        model: graphs.names.sets
        Column {
            id: game
            required property var modelData
            required property int index
            readonly property string score: Core.element(modelData.score).text
            visible: Core.element(modelData.set).visible && score !== ""
            width: parent.width
            spacing: 2

            Text {
                text: game.modelData.title + "   " + game.score
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                color: Theme.ink
            }
            ScoreGraph {
                width: parent.width
                steps: graphs.summary.trail(game.index + 1)
            }
            // The interval's rally comes with the set's rows; its label stays unseen.
            CmLabel {
                name: game.modelData.interval
                visible: false
            }
        }
    }
}
