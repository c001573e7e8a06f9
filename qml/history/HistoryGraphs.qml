import QtQuick
import Courtmark

// The score graphs of a match of the history, as its summary shows them.
SummaryGraphs {
    team1Name: "matchHistory.team1Name"
    team2Name: "matchHistory.team2Name"
    sets: [
        { set: "matchHistory.set1", title: "Set 1", score: "matchHistory.scoreShare1",
          a: "matchHistory.finalSet1AScore", b: "matchHistory.finalSet1BScore",
          interval: "matchHistory.graphInterval1" },
        { set: "matchHistory.set2", title: "Set 2", score: "matchHistory.scoreShare2",
          a: "matchHistory.finalSet2AScore", b: "matchHistory.finalSet2BScore",
          interval: "matchHistory.graphInterval2" },
        { set: "matchHistory.set3", title: "Set 3", score: "matchHistory.scoreShare3",
          a: "matchHistory.finalSet3AScore", b: "matchHistory.finalSet3BScore",
          interval: "matchHistory.graphInterval3" }
    ]
}
