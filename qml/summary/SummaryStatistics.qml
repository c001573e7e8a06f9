pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// What the match's log tells beyond its score, one row a figure: each side's value in the
// column under its colour, or the whole match's across both columns. A match where
// nothing was played has none, and no card.
CmCard {
    id: card

    property SummaryNames names
    property MatchSummary summary
    readonly property StatisticsModel rows: summary.statistics
    // On a wide window the figures stay near their labels.
    readonly property real tableWidth: Math.min(width - 2 * padding, 520)
    readonly property real column: Math.min(128, Math.max(64, tableWidth / 4.2))

    objectName: "matchStatistics"
    visible: rows.count > 0
    spacing: 6

    Text {
        text: qsTr("Statistics")
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.weight: Font.Bold
        color: Theme.ink
    }

    SideKey {
        width: parent.width
        names: card.names
    }

    // Each side's column, headed by its colour.
    Item {
        width: card.tableWidth
        height: 14
        Repeater {
            model: [Theme.team1, Theme.team2]
            Rectangle {
                required property color modelData
                required property int index
                objectName: "statisticsSide" + (index + 1)
                x: parent.width - (2 - index) * card.column + (card.column - width) / 2
                anchors.bottom: parent.bottom
                width: Math.min(48, card.column - 16)
                height: 4
                radius: 2
                color: modelData
            }
        }
    }

    Repeater {
        model: card.rows
        Item {
            id: row
            required property int index
            required property string label
            required property string team1
            required property string team2
            required property string match
            readonly property bool whole: match !== ""

            objectName: "statisticsRow" + index
            width: card.tableWidth
            height: Math.max(caption.implicitHeight + 8, 30)

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusSmall / 2
                color: Theme.surfaceSunk
                visible: row.index % 2 === 0
            }
            Text {
                id: caption
                objectName: "statisticsLabel" + row.index
                x: 8
                width: parent.width - 2 * card.column - 16
                anchors.verticalCenter: parent.verticalCenter
                text: row.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.inkSoft
            }
            Repeater {
                model: row.whole ? [row.match] : [row.team1, row.team2]
                Text {
                    id: value
                    required property string modelData
                    required property int index
                    x: row.width - (2 - index) * card.column
                    width: row.whole ? 2 * card.column : card.column
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: value.modelData
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                    color: Theme.ink
                }
            }
        }
    }
}
