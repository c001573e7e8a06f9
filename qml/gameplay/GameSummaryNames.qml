import Courtmark

// The scoreboard summary's elements.
SummaryNames {
    panel: "gamePlayManager.shareScreen"
    setAndDate: "gamePlayManager.setAndDate"
    finalResult: "gamePlayManager.finalResult"
    matchBetween: "gamePlayManager.matchBetween"
    matchSingleOrDouble: "gamePlayManager.matchSingleOrDouble"
    finalResultScreen: "gamePlayManager.finalResultScreen"
    tossOwnBy: "gamePlayManager.tossOwnBy"
    team1Name: "gamePlayManager.team1Name"
    team2Name: "gamePlayManager.team2Name"
    headline: "MATCH OVER"
    sets: [
        { set: "gamePlayManager.set1", title: "Set 1", score: "gamePlayManager.scoreShare1",
          time: "gamePlayManager.TimeDisplaySet1", interval: "gamePlayManager.graphInterval1",
          a: "gamePlayManager.finalSet1AScore", b: "gamePlayManager.finalSet1BScore" },
        { set: "gamePlayManager.set2", title: "Set 2", score: "gamePlayManager.scoreShare2",
          time: "gamePlayManager.TimeDisplaySet2", interval: "gamePlayManager.graphInterval2",
          a: "gamePlayManager.finalSet2AScore", b: "gamePlayManager.finalSet2BScore" },
        { set: "gamePlayManager.set3", title: "Set 3", score: "gamePlayManager.scoreShare3",
          time: "gamePlayManager.TimeDisplaySet3", interval: "gamePlayManager.graphInterval3",
          a: "gamePlayManager.finalSet3AScore", b: "gamePlayManager.finalSet3BScore" }
    ]
}
