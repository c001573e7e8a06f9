import Courtmark

// The elements of the summary of a match of the history.
SummaryNames {
    panel: "matchHistory.summaryScreen"
    setAndDate: "matchHistory.setAndDate"
    finalResult: "matchHistory.finalResult"
    matchBetween: "matchHistory.matchBetween"
    matchSingleOrDouble: "matchHistory.matchSingleOrDouble"
    finalResultScreen: "matchHistory.finalResultScreen"
    tossOwnBy: "matchHistory.tossOwnBy"
    team1Name: "matchHistory.team1Name"
    team2Name: "matchHistory.team2Name"
    headline: ""
    sets: [
        { set: "matchHistory.set1", title: "Set 1", score: "matchHistory.scoreShare1",
          time: "matchHistory.TimeDisplaySet1", interval: "matchHistory.graphInterval1",
          a: "matchHistory.finalSet1AScore", b: "matchHistory.finalSet1BScore" },
        { set: "matchHistory.set2", title: "Set 2", score: "matchHistory.scoreShare2",
          time: "matchHistory.TimeDisplaySet2", interval: "matchHistory.graphInterval2",
          a: "matchHistory.finalSet2AScore", b: "matchHistory.finalSet2BScore" },
        { set: "matchHistory.set3", title: "Set 3", score: "matchHistory.scoreShare3",
          time: "matchHistory.TimeDisplaySet3", interval: "matchHistory.graphInterval3",
          a: "matchHistory.finalSet3AScore", b: "matchHistory.finalSet3BScore" }
    ]
}
