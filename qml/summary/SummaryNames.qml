import QtQml

// The elements a screen's summary shows, by name: the scoreboard's and the history's layouts
// each have their own (GameSummaryNames, HistorySummaryNames); the summary's view and the
// shared picture are one for both.
QtObject {
    property string panel
    property string setAndDate
    property string finalResult
    property string matchBetween
    property string matchSingleOrDouble
    property string finalResultScreen
    property string tossOwnBy
    property string team1Name
    property string team2Name
    // Per set: its panel, score and duration, the two point-trail labels and the label of its
    // graph's interval.
    property var sets: []
    // Over the band, under the trophy.
    property string headline
}
