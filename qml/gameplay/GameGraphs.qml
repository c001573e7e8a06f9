import QtQuick
import Courtmark

// The scoreboard summary's score graphs.
SummaryGraphs {
    team1Name: "gamePlayManager.team1Name"
    team2Name: "gamePlayManager.team2Name"
    sets: [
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
}
