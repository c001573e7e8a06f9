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
        text: qsTr("Score graph")
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
        color: Theme.ink
    }

    SideKey {
        width: parent.width
        names: graphs.names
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
