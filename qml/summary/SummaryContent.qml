pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// What a finished match's summary says, as the scoreboard, the history and the shared picture
// all show it: who won, the sets with their durations, the format and the toss, a score graph
// of each game, the statistics of its log and, on screen, the match rally by rally.
Column {
    id: content

    property SummaryNames names
    property MatchSummary summary
    // The rally-by-rally card: on screen; the picture keeps to the graphs.
    property bool showsTrails: true

    function el(name: string): ElementView { return Core.element(name) }

    spacing: Theme.spacing + 4

    CmCard {
        width: parent.width
        spacing: Theme.spacing + 2

        CmLabel {
            name: content.names.finalResult
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle + 2
            font.weight: Font.Bold
        }
        CmLabel {
            name: content.names.matchBetween
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            color: Theme.courtInk
        }

        // The sets of the match, with their durations.
        Column {
            width: parent.width
            spacing: 6
            Repeater {
                model: content.names.sets
                Rectangle {
                    required property var modelData
                    readonly property string score: content.el(modelData.score).text
                    visible: content.el(modelData.set).visible && score !== ""
                    width: parent.width
                    height: 44
                    radius: Theme.radiusSmall
                    color: Theme.surfaceSunk
                    Text {
                        id: setCaption
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData.title
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        color: Theme.inkSoft
                    }
                    // Between the caption and the duration, centred where there is room, and set
                    // a little smaller where a longer caption leaves less.
                    Text {
                        x: Math.max(setCaption.x + setCaption.width + 8,
                                    Math.min((parent.width - width) / 2, setTime.x - width - 8))
                        width: Math.min(implicitWidth, setTime.x - 8 - setCaption.x - setCaption.width - 8)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: parent.score
                        textFormat: Text.PlainText
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.fontSmall
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        color: Theme.ink
                    }
                    Text {
                        id: setTime
                        anchors.right: parent.right
                        anchors.rightMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: content.el(parent.modelData.time).text
                        textFormat: Text.PlainText
                        font.family: "DejaVu Sans Mono"
                        font.pixelSize: Theme.fontSmall
                        color: Theme.inkSoft
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        // The kind and the format on one line where they fit, one under the other where not.
        Flow {
            id: kindLine
            readonly property real oneLine: kind.implicitWidth + dot.implicitWidth
                                            + format.implicitWidth + 2 * spacing
            readonly property bool fits: oneLine <= parent.width
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, oneLine)
            spacing: 10
            CmLabel {
                id: kind
                name: content.names.matchSingleOrDouble
                wrapMode: Text.NoWrap
                font.weight: Font.DemiBold
            }
            Text {
                id: dot
                visible: kind.text !== "" && kindLine.fits
                text: "·"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.inkSoft
            }
            CmLabel {
                id: format
                name: content.names.finalResultScreen
                wrapMode: Text.NoWrap
                color: Theme.inkSoft
            }
        }
        CmLabel {
            name: content.names.tossOwnBy
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSmall + 1
            color: Theme.inkSoft
        }
    }

    SummaryGraphs {
        width: parent.width
        names: content.names
        summary: content.summary
    }

    SummaryStatistics {
        width: parent.width
        names: content.names
        summary: content.summary
    }

    // The match rally by rally.
    CmCard {
        visible: content.showsTrails
        width: parent.width
        spacing: 10
        Text {
            text: qsTr("Rally by rally")
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            color: Theme.ink
        }
        Repeater {
            model: content.showsTrails ? content.names.sets : []
            SetTrail {
                required property var modelData
                required property int index
                width: parent.width
                bindsNames: false
                wraps: true
                name: modelData.set
                title: modelData.title
                scoreName: modelData.score
                durationName: modelData.time
                trailAName: modelData.a
                trailBName: modelData.b
                team1Name: content.names.team1Name
                team2Name: content.names.team2Name
                steps: content.summary.trail(index + 1)
            }
        }
    }
}
