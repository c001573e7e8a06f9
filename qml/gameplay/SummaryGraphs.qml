import QtQuick
import Courtmark

// A summary's score graphs: who is drawn in which colour, then each game played as its
// score rally by rally. The screen's own summary names its elements (GameGraphs,
// HistoryGraphs); the shared picture draws the same.
CmCard {
    id: graphs

    // The labels of the two sides' names, and per game its panel, title, score, the two point
    // trails and the trail entry of its interval.
    property string team1Name
    property string team2Name
    property var sets: []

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
        model: [{ name: graphs.team1Name, colour: Theme.team1 },
                { name: graphs.team2Name, colour: Theme.team2 }]
        Row {
            required property var modelData
            width: parent.width
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 4
                color: modelData.colour
            }
            Text {
                width: parent.width - 26
                text: Core.element(modelData.name).text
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
        model: graphs.sets
        Column {
            id: game
            required property var modelData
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
                trailA: Core.element(game.modelData.a).text
                trailB: Core.element(game.modelData.b).text
                intervalEntry: parseInt(Core.element(game.modelData.interval).text) || 0
            }
        }
    }
}
