import QtQuick
import Courtmark

// One game's score, rally by rally, as two step lines in the sides' colours, drawn from the
// game's point trails (" 1 2 - 3" and " - - 1 -": one entry a rally, the winner's new score
// or "-"). The interval is marked at the entry the core names, and the end at the last rally.
// Plain rectangles and texts only, so it draws the same in every renderer.
Item {
    id: graph

    property string trailA
    property string trailB
    // The trail entry (from 1) that brought the interval; 0 for none.
    property int intervalEntry: 0
    property color colourA: Theme.team1
    property color colourB: Theme.team2
    property real lineWidth: 3
    property int labelSize: 12
    // The rows above and below the plot that hold its interval and end labels.
    readonly property int labelRow: Math.ceil(labelSize * 1.4)

    // Each side's score after each entry, from 0 before the first.
    readonly property var steps: scores(trailA, trailB)
    readonly property int rallies: steps.a.length - 1
    readonly property int highest: Math.max(1, Math.max.apply(null, steps.a.concat(steps.b)))

    function scores(a, b) {
        const ta = a.split(" ").filter(t => t !== "")
        const tb = b.split(" ").filter(t => t !== "")
        const n = Math.max(ta.length, tb.length)
        const sa = [0], sb = [0]
        for (let i = 0; i < n; ++i) {
            const va = parseInt(ta[i])
            const vb = parseInt(tb[i])
            sa.push(isNaN(va) ? sa[i] : va)
            sb.push(isNaN(vb) ? sb[i] : vb)
        }
        return { a: sa, b: sb }
    }
    function xAt(entry) { return entry * plot.width / Math.max(1, rallies) }
    function yAt(score) { return plot.height - score * plot.height / highest }

    implicitHeight: 150

    // The scale: the highest score at the top, nil at the foot.
    Text {
        id: topLabel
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

        // Per rally: each side's level over it and its rise at its end.
        Repeater {
            model: graph.rallies
            Item {
                required property int index
                readonly property real x0: graph.xAt(index)
                readonly property real x1: graph.xAt(index + 1)
                Repeater {
                    model: [{ s: graph.steps.a, c: graph.colourA, o: 0 },
                            { s: graph.steps.b, c: graph.colourB, o: graph.lineWidth / 2 }]
                    Item {
                        required property var modelData
                        readonly property real y0: graph.yAt(modelData.s[parent.index]) + modelData.o
                        readonly property real y1: graph.yAt(modelData.s[parent.index + 1]) + modelData.o
                        Rectangle {
                            x: parent.parent.x0
                            y: parent.y0 - graph.lineWidth / 2
                            width: parent.parent.x1 - parent.parent.x0 + graph.lineWidth / 2
                            height: graph.lineWidth
                            color: parent.modelData.c
                        }
                        Rectangle {
                            visible: parent.y1 !== parent.y0
                            x: parent.parent.x1 - graph.lineWidth / 2
                            y: Math.min(parent.y0, parent.y1) - graph.lineWidth / 2
                            width: graph.lineWidth
                            height: Math.abs(parent.y1 - parent.y0) + graph.lineWidth
                            color: parent.modelData.c
                        }
                    }
                }
            }
        }

        // The interval: a gold rule at its rally, named at the top.
        Rectangle {
            id: intervalRule
            visible: graph.intervalEntry > 0 && graph.intervalEntry <= graph.rallies
            x: graph.xAt(graph.intervalEntry) - width / 2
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
        Repeater {
            model: graph.rallies > 0 ? [{ s: graph.steps.a, c: graph.colourA },
                                        { s: graph.steps.b, c: graph.colourB }] : []
            Rectangle {
                required property var modelData
                readonly property real size: graph.lineWidth * 3
                x: plot.width - size / 2
                y: graph.yAt(modelData.s[graph.rallies]) - size / 2
                width: size
                height: size
                radius: size / 2
                color: modelData.c
            }
        }
    }
}
