pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// One game's score, rally by rally, as two step lines in the sides' colours, drawn from the
// game's rows (`steps`): a rally is one row, and a row drawn once stays as it is until the
// scale changes. The interval is marked at the row the model names, and the end at the last
// rally. Plain rectangles and texts only, so it draws the same in every renderer.
Item {
    id: graph

    property TrailModel steps
    property color colourA: Theme.team1
    property color colourB: Theme.team2
    property real lineWidth: 3
    property int labelSize: 12
    // The rows above and below the plot that hold its interval and end labels.
    readonly property int labelRow: Math.ceil(labelSize * 1.4)

    readonly property int rallies: steps ? steps.count : 0
    readonly property int highest: steps ? steps.highest : 1
    readonly property int intervalEntry: steps ? steps.intervalEntry : 0
    readonly property real stepWidth: plot.width / Math.max(1, rallies)

    function yAt(score: int): real { return plot.height - score * plot.height / highest }

    implicitHeight: 150

    // The scale: the highest score at the top, nil at the foot.
    Text {
        anchors.right: plot.left
        anchors.rightMargin: 6
        y: plot.y - height / 2
        text: graph.highest
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: graph.labelSize
        color: Theme.inkSoft
    }
    Text {
        anchors.right: plot.left
        anchors.rightMargin: 6
        y: plot.y + plot.height - height / 2
        text: "0"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: graph.labelSize
        color: Theme.inkSoft
    }

    // One side's level over a rally and its rise at the rally's end.
    component Step: Item {
        required property real x0
        required property real x1
        required property int before
        required property int after
        required property color colour
        required property real offset
        readonly property real y0: graph.yAt(before) + offset
        readonly property real y1: graph.yAt(after) + offset
        Rectangle {
            x: parent.x0
            y: parent.y0 - graph.lineWidth / 2
            width: parent.x1 - parent.x0 + graph.lineWidth / 2
            height: graph.lineWidth
            color: parent.colour
        }
        Rectangle {
            visible: parent.y1 !== parent.y0
            x: parent.x1 - graph.lineWidth / 2
            y: Math.min(parent.y0, parent.y1) - graph.lineWidth / 2
            width: graph.lineWidth
            height: Math.abs(parent.y1 - parent.y0) + graph.lineWidth
            color: parent.colour
        }
    }

    // Each side's final score, dotted at the end.
    component EndDot: Rectangle {
        required property int score
        readonly property real size: graph.lineWidth * 3
        visible: endRule.visible
        x: plot.width - size / 2
        y: graph.yAt(score) - size / 2
        width: size
        height: size
        radius: size / 2
    }

    Item {
        id: plot
        x: graph.labelSize * 2.5
        y: graph.labelRow
        width: parent.width - x - graph.lineWidth
        height: parent.height - 2 * graph.labelRow

        Rectangle {
            width: parent.width
            height: 1
            y: parent.height
            color: Theme.line
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.line
        }

        Repeater {
            model: graph.steps
            Item {
                id: rally
                required property int index
                required property int beforeA
                required property int beforeB
                required property int scoreA
                required property int scoreB
                readonly property real x0: index * graph.stepWidth
                readonly property real x1: (index + 1) * graph.stepWidth
                Step {
                    x0: rally.x0
                    x1: rally.x1
                    before: rally.beforeA
                    after: rally.scoreA
                    colour: graph.colourA
                    offset: 0
                }
                Step {
                    x0: rally.x0
                    x1: rally.x1
                    before: rally.beforeB
                    after: rally.scoreB
                    colour: graph.colourB
                    offset: graph.lineWidth / 2
                }
            }
        }

        // The interval: a gold rule at its rally, named at the top.
        Rectangle {
            id: intervalRule
            visible: graph.intervalEntry > 0 && graph.intervalEntry <= graph.rallies
            x: graph.intervalEntry * graph.stepWidth - width / 2
            y: -graph.labelRow
            width: 2
            height: parent.height + graph.labelRow
            color: Theme.shuttle
        }
        Text {
            visible: intervalRule.visible
            x: Math.min(intervalRule.x + 6, plot.width - width)
            y: -graph.labelRow
            text: "Interval"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: graph.labelSize
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }

        // The end: a rule at the last rally, named at the foot, each side's final score dotted.
        Rectangle {
            id: endRule
            visible: graph.rallies > 0
            x: parent.width - width / 2
            width: 2
            height: parent.height + graph.labelRow
            color: Theme.ink
        }
        Text {
            visible: endRule.visible
            x: plot.width - width - 6
            y: plot.height + 1
            text: "End"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: graph.labelSize
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
        EndDot {
            score: graph.steps ? graph.steps.finalA : 0
            color: graph.colourA
        }
        EndDot {
            score: graph.steps ? graph.steps.finalB : 0
            color: graph.colourB
        }
    }
}
