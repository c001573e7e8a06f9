pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// One set's record: its score and duration, and its point trail as two lines of entries, one
// column a rally, lined up whatever the number of digits. The trail is drawn from the set's
// rows (`steps`): a rally adds one column, a take-back removes one. On the board the newest
// rally stays in view and older ones scroll off to the left; in a summary (`wraps`) the
// columns wrap onto rows, for a picture where nothing scrolls.
Item {
    id: record

    property string name
    property string title
    property string scoreName
    property string durationName
    property string trailAName
    property string trailBName
    property TrailModel steps
    // The labels of the two sides' names.
    property string team1Name
    property string team2Name
    // False for a second showing of the same set elsewhere: the names stay with the first.
    property bool bindsNames: true
    property bool wraps: false

    readonly property ElementBinding view: ElementBinding { name: record.name }
    readonly property ElementBinding trailA: ElementBinding { name: record.trailAName }
    readonly property ElementBinding trailB: ElementBinding { name: record.trailBName }
    readonly property bool played: Core.element(scoreName).text !== ""
    readonly property int rallies: steps ? steps.count : 0
    readonly property real columnChar: mono.advanceWidth

    TextMetrics {
        id: mono
        font.family: "DejaVu Sans Mono"
        font.pixelSize: 14
        text: "0"
    }

    // One rally of a wrapped trail: each side's entry, right-aligned in a column as wide as the
    // wider of the two.
    component StepColumn: Item {
        required property string entryA
        required property string entryB
        required property int chars
        width: (chars + 1) * record.columnChar
        // Wrapped rows of the two lines stand apart.
        height: record.wraps ? 44 : 40
        Text {
            width: parent.width
            height: 20
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: parent.entryA
            textFormat: Text.PlainText
            font: mono.font
            color: Theme.team1
        }
        Text {
            y: 20
            width: parent.width
            height: 20
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: parent.entryB
            textFormat: Text.PlainText
            font: mono.font
            color: Theme.team2
        }
    }

    // One side's whole line of a trail on the board.
    component LineText: Text {
        height: 20
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font: mono.font
    }

    // Where a side's line is drawn, named after the element that holds its text.
    component TrailLine: Item {
        property ElementBinding trail
        property color color
        readonly property string text: trail.text
        visible: trail.visible && record.rallies > 0
        height: 20
    }

    objectName: bindsNames ? name : ""
    visible: view.visible
    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 4

        Row {
            spacing: 10
            Text {
                text: record.title
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                color: Theme.ink
            }
            CmLabel {
                name: record.scoreName
                objectName: record.bindsNames ? name : ""
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                color: Theme.courtInk
            }
            // An unplayed set's duration is only its separators.
            CmLabel {
                name: record.durationName
                objectName: record.bindsNames ? name : ""
                visible: view.visible && record.played
                wrapMode: Text.NoWrap
                font.family: "DejaVu Sans Mono"
                font.pixelSize: Theme.fontSmall - 1
                color: Theme.inkSoft
            }
        }

        Item {
            width: parent.width
            // The last wrapped row needs no room below it.
            height: record.wraps ? Math.max(40, wrapped.height - 4) : 40

            // Who is who, fixed at the left.
            Column {
                id: tags
                width: 68
                Repeater {
                    model: [{ name: record.team1Name, colour: Theme.team1 },
                            { name: record.team2Name, colour: Theme.team2 }]
                    Row {
                        id: tag
                        required property var modelData
                        height: 20
                        spacing: 5
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: tag.modelData.colour
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: tags.width - 13
                            text: Core.element(tag.modelData.name).text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: Theme.inkSoft
                        }
                    }
                }
            }

            Text {
                visible: record.rallies === 0
                anchors.left: tags.right
                anchors.leftMargin: 6
                height: 40
                verticalAlignment: Text.AlignVCenter
                text: qsTr("No rallies yet")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.italic: true
                color: Theme.inkSoft
            }

            // Each line is the set's trail as two texts, its head and its tail, a column a
            // rally (TrailModel's, in the columns' type): a rally lays out a few columns and
            // makes no item. The view follows the newest column unless a finger holds it.
            Flickable {
                id: lines
                visible: !record.wraps
                anchors.left: tags.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                height: 40
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: Math.max(headA.implicitWidth + tailA.implicitWidth,
                                       headB.implicitWidth + tailB.implicitWidth)
                contentHeight: height
                function toEnd() {
                    if (!moving) contentX = Math.max(0, contentWidth - width)
                }
                onContentWidthChanged: toEnd()
                onWidthChanged: toEnd()
                // A summary wraps the columns instead and lays out none of these.
                readonly property TrailModel shown: record.wraps ? null : record.steps
                LineText {
                    id: headA
                    text: lines.shown ? lines.shown.headA : ""
                    color: Theme.team1
                }
                LineText {
                    id: tailA
                    x: headA.implicitWidth
                    text: lines.shown ? lines.shown.tailA : ""
                    color: Theme.team1
                }
                LineText {
                    id: headB
                    y: 20
                    text: lines.shown ? lines.shown.headB : ""
                    color: Theme.team2
                }
                LineText {
                    id: tailB
                    x: headB.implicitWidth
                    y: 20
                    text: lines.shown ? lines.shown.tailB : ""
                    color: Theme.team2
                }
            }
            TrailLine {
                objectName: record.bindsNames ? record.trailAName : ""
                trail: record.trailA
                color: Theme.team1
                x: lines.x
                width: Math.min(lines.width, lines.contentWidth)
            }
            TrailLine {
                objectName: record.bindsNames ? record.trailBName : ""
                trail: record.trailB
                color: Theme.team2
                x: lines.x
                y: 20
                width: Math.min(lines.width, lines.contentWidth)
            }

            Flow {
                id: wrapped
                visible: record.wraps
                anchors.left: tags.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                spacing: 0
                Repeater {
                    model: record.wraps ? record.steps : null
                    delegate: StepColumn {}
                }
            }
        }
    }
}
