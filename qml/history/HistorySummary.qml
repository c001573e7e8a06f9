import QtQuick
import Courtmark

// One match of the history as its summary, read-only: the same texts as the scoreboard's
// summary when the match ended, and the same share of its picture, while which the two
// buttons leave the picture.
Item {
    id: summary

    readonly property ElementBinding view: ElementBinding { name: "matchHistory.summaryScreen" }
    function el(name) { return Core.element(name) }

    objectName: "matchHistory.summaryScreen"
    anchors.fill: parent
    z: 100
    visible: view.visible

    // Nothing beneath can be pressed.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        id: band
        width: parent.width
        height: 150
        color: Theme.court

        Text {
            x: Theme.margin
            y: 18
            text: "Courtmark"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            color: Theme.courtLight
        }
        CmLabel {
            name: "matchHistory.setAndDate"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 18
            wrapMode: Text.NoWrap
            color: Theme.courtLight
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            source: Theme.icon("trophy")
            sourceSize.width: 48
            sourceSize.height: 48
        }
    }

    Flickable {
        anchors.top: band.bottom
        anchors.topMargin: -30
        anchors.bottom: sheetButton.top
        anchors.bottomMargin: Theme.spacing
        width: parent.width
        contentHeight: cards.height + 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: cards
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing + 4

            CmCard {
                width: parent.width
                spacing: Theme.spacing + 2

                CmLabel {
                    name: "matchHistory.finalResult"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontTitle + 2
                    font.weight: Font.Bold
                }
                CmLabel {
                    name: "matchHistory.matchBetween"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    color: Theme.courtInk
                }
                Column {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: [
                            { set: "matchHistory.set1", caption: "Set 1",
                              score: "matchHistory.scoreShare1", time: "matchHistory.TimeDisplaySet1" },
                            { set: "matchHistory.set2", caption: "Set 2",
                              score: "matchHistory.scoreShare2", time: "matchHistory.TimeDisplaySet2" },
                            { set: "matchHistory.set3", caption: "Set 3",
                              score: "matchHistory.scoreShare3", time: "matchHistory.TimeDisplaySet3" }
                        ]
                        Rectangle {
                            required property var modelData
                            visible: summary.el(modelData.set).visible
                            width: parent.width
                            height: 44
                            radius: Theme.radiusSmall
                            color: Theme.surfaceSunk
                            Text {
                                x: 14
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.caption
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.DemiBold
                                color: Theme.inkSoft
                            }
                            Text {
                                x: 76
                                anchors.verticalCenter: parent.verticalCenter
                                text: summary.el(modelData.score).text
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Bold
                                color: Theme.ink
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: 14
                                anchors.verticalCenter: parent.verticalCenter
                                text: summary.el(modelData.time).text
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
                Flow {
                    width: parent.width
                    spacing: 10
                    CmLabel {
                        name: "matchHistory.matchSingleOrDouble"
                        wrapMode: Text.NoWrap
                        font.weight: Font.DemiBold
                    }
                    CmLabel {
                        name: "matchHistory.finalResultScreen"
                        wrapMode: Text.NoWrap
                        color: Theme.inkSoft
                    }
                }
                CmLabel {
                    name: "matchHistory.tossOwnBy"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontSmall + 1
                    color: Theme.inkSoft
                }
            }

            HistoryGraphs {
                width: parent.width
            }

            // The match rally by rally, as the log kept it.
            CmCard {
                width: parent.width
                spacing: 10
                Text {
                    text: "Rally by rally"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                Repeater {
                    model: [
                        { set: "matchHistory.set1", title: "Set 1", score: "matchHistory.scoreShare1",
                          time: "matchHistory.TimeDisplaySet1",
                          a: "matchHistory.finalSet1AScore", b: "matchHistory.finalSet1BScore" },
                        { set: "matchHistory.set2", title: "Set 2", score: "matchHistory.scoreShare2",
                          time: "matchHistory.TimeDisplaySet2",
                          a: "matchHistory.finalSet2AScore", b: "matchHistory.finalSet2BScore" },
                        { set: "matchHistory.set3", title: "Set 3", score: "matchHistory.scoreShare3",
                          time: "matchHistory.TimeDisplaySet3",
                          a: "matchHistory.finalSet3AScore", b: "matchHistory.finalSet3BScore" }
                    ]
                    HistoryTrail {
                        required property var modelData
                        width: parent.width
                        name: modelData.set
                        title: modelData.title
                        scoreName: modelData.score
                        durationName: modelData.time
                        trailAName: modelData.a
                        trailBName: modelData.b
                    }
                }
            }
        }
    }

    ScoreSheetButton {
        id: sheetButton
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.spacing
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        variant: "tonal"
        iconName: ""
        visible: summary.el("shareAppScore.mainMenuBtn").visible
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Theme.touch
        spacing: Theme.spacing
        // The share controller holds the same two buttons, to bring them back afterwards.
        Item {
            objectName: "shareAppScore.mainMenuBtn"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            visible: summary.el("shareAppScore.mainMenuBtn").visible
            CmButton {
                name: "matchHistory.summaryBackBtn"
                anchors.fill: parent
                leftPadding: width < 200 ? 10 : 24
                rightPadding: leftPadding
                // A narrow button keeps its word and drops its picture.
                iconName: width < 190 ? "" : "back"
                variant: "outlined"
                text: "History"
                Accessible.name: "Back to the history"
            }
        }
        Item {
            objectName: "shareAppScore.shareBtn"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            visible: summary.el("shareAppScore.shareBtn").visible
            CmButton {
                name: "matchHistory.shareBtnOnFinal"
                anchors.fill: parent
                iconName: "share"
                text: "Share"
            }
        }
    }
}
