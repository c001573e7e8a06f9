import QtQuick
import Courtmark

// The summary's score graphs: who is drawn in which colour, then each game played as its
// score rally by rally. Shown on the summary and in the shared picture alike.
CmCard {
    id: graphs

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
        model: [{ name: "gamePlayManager.team1Name", colour: Theme.team1 },
                { name: "gamePlayManager.team2Name", colour: Theme.team2 }]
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
                text: core.element(modelData.name).text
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
        model: [
            { set: "gamePlayManager.set1", title: "Set 1", score: "gamePlayManager.scoreShare1",
              a: "gamePlayManager.finalSet1AScore", b: "gamePlayManager.finalSet1BScore",
              interval: "gamePlayManager.graphInterval1" },
            { set: "gamePlayManager.set2", title: "Set 2", score: "gamePlayManager.scoreShare2",
              a: "gamePlayManager.finalSet2AScore", b: "gamePlayManager.finalSet2BScore",
              interval: "gamePlayManager.graphInterval2" },
            { set: "gamePlayManager.set3", title: "Set 3", score: "gamePlayManager.scoreShare3",
              a: "gamePlayManager.finalSet3AScore", b: "gamePlayManager.finalSet3BScore",
              interval: "gamePlayManager.graphInterval3" }
        ]
        Column {
            id: game
            required property var modelData
            readonly property string score: core.element(modelData.score).text
            visible: core.element(modelData.set).visible && score !== ""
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
                trailA: core.element(game.modelData.a).text
                trailB: core.element(game.modelData.b).text
                intervalEntry: parseInt(core.element(game.modelData.interval).text) || 0
            }
        }
    }
}
