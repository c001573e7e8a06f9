import QtQuick
import Courtmark

// The match summary, over the whole scoreboard: who won, the sets, the date, the format, the
// toss and a score graph of each game. The share draws the same content whole on its own
// (share/SharePicture.qml); the two buttons still step aside while it runs.
Item {
    id: summary

    readonly property ElementBinding view: ElementBinding { name: "gamePlayManager.shareScreen" }
    function el(name) { return Core.element(name) }

    objectName: "gamePlayManager.shareScreen"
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

    // On its side the band is shorter: the trophy beside the words, not above them.
    readonly property bool wide: width > height * 1.3

    Rectangle {
        id: band
        width: parent.width
        height: summary.wide ? 112 : 200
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
            name: "gamePlayManager.setAndDate"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 18
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontBody
            color: Theme.courtLight
        }
        Image {
            id: trophy
            x: summary.wide ? (parent.width - width - over.width - 12) / 2 : (parent.width - width) / 2
            y: summary.wide ? 12 : 56
            source: Theme.icon("trophy")
            sourceSize.width: summary.wide ? 44 : 64
            sourceSize.height: summary.wide ? 44 : 64
        }
        Text {
            id: over
            x: summary.wide ? trophy.x + trophy.width + 12 : (parent.width - width) / 2
            y: summary.wide ? trophy.y + (trophy.height - height) / 2 : 132
            text: "MATCH OVER"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
            font.letterSpacing: 3
            color: Theme.shuttle
        }
    }

    Flickable {
        anchors.top: band.bottom
        anchors.topMargin: -36
        anchors.bottom: summary.wide ? sheetButton.top : rematch.top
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
            id: card
            width: parent.width
            spacing: Theme.spacing + 2

            CmLabel {
                name: "gamePlayManager.finalResult"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontTitle + 2
                font.weight: Font.Bold
            }
            CmLabel {
                name: "gamePlayManager.matchBetween"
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
                    model: [
                        { set: "gamePlayManager.set1", caption: "Set 1",
                          score: "gamePlayManager.scoreShare1", time: "gamePlayManager.TimeDisplaySet1" },
                        { set: "gamePlayManager.set2", caption: "Set 2",
                          score: "gamePlayManager.scoreShare2", time: "gamePlayManager.TimeDisplaySet2" },
                        { set: "gamePlayManager.set3", caption: "Set 3",
                          score: "gamePlayManager.scoreShare3", time: "gamePlayManager.TimeDisplaySet3" }
                    ]
                    Rectangle {
                        required property var modelData
                        readonly property string score: summary.el(modelData.score).text
                        visible: summary.el(modelData.set).visible && score !== ""
                        width: parent.width
                        height: 44
                        radius: Theme.radiusSmall
                        color: Theme.surfaceSunk
                        Text {
                            id: setCaption
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.caption
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: Font.DemiBold
                            color: Theme.inkSoft
                        }
                        // Between the caption and the duration, centred where there is room.
                        Text {
                            x: Math.max(setCaption.x + setCaption.width + 8,
                                        Math.min((parent.width - width) / 2,
                                                 setTime.x - width - 8))
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.score
                            textFormat: Text.PlainText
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
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                CmLabel {
                    name: "gamePlayManager.matchSingleOrDouble"
                    wrapMode: Text.NoWrap
                    font.weight: Font.DemiBold
                }
                Text {
                    text: "·"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    color: Theme.inkSoft
                }
                CmLabel {
                    name: "gamePlayManager.finalResultScreen"
                    wrapMode: Text.NoWrap
                    color: Theme.inkSoft
                }
            }
            CmLabel {
                name: "gamePlayManager.tossOwnBy"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall + 1
                color: Theme.inkSoft
            }
        }

        GameGraphs {
            width: parent.width
        }

        // The match rally by rally, as the scoreboard kept it.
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
                    { set: "gamePlayManager.set1", title: "Set 1", score: "gamePlayManager.scoreShare1",
                      time: "gamePlayManager.TimeDisplaySet1",
                      a: "gamePlayManager.finalSet1AScore", b: "gamePlayManager.finalSet1BScore" },
                    { set: "gamePlayManager.set2", title: "Set 2", score: "gamePlayManager.scoreShare2",
                      time: "gamePlayManager.TimeDisplaySet2",
                      a: "gamePlayManager.finalSet2AScore", b: "gamePlayManager.finalSet2BScore" },
                    { set: "gamePlayManager.set3", title: "Set 3", score: "gamePlayManager.scoreShare3",
                      time: "gamePlayManager.TimeDisplaySet3",
                      a: "gamePlayManager.finalSet3AScore", b: "gamePlayManager.finalSet3BScore" }
                ]
                SetTrail {
                    required property var modelData
                    width: parent.width
                    bindsNames: false
                    wraps: true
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

    // On a window on its side the three buttons share one row: two rows of them would leave
    // the result hardly any height.
    readonly property real buttonThird: (width - 2 * Theme.margin - 2 * Theme.spacing) / 3

    // The same sides again, over the two buttons (beside them on a wide window); it leaves the
    // picture with them.
    CmButton {
        id: rematch
        name: "gamePlayManager.rematchBtn"
        anchors.bottom: summary.wide ? parent.bottom : buttons.top
        anchors.bottomMargin: summary.wide ? Theme.margin : Theme.spacing
        x: Theme.margin
        width: summary.wide ? summary.buttonThird : (parent.width - 2 * Theme.margin - Theme.spacing) / 2
        visible: summary.el("shareAppScore.mainMenuBtn").visible
        variant: "tonal"
        text: "Rematch"
    }
    // Beside the rematch (over it on a wide window, where the row has no room left).
    ScoreSheetButton {
        id: sheetButton
        variant: "tonal"
        iconName: ""
        anchors.bottom: summary.wide ? rematch.top : rematch.bottom
        anchors.bottomMargin: summary.wide ? Theme.spacing : 0
        x: summary.wide ? Theme.margin : rematch.x + rematch.width + Theme.spacing
        width: rematch.width
        visible: summary.el("shareAppScore.mainMenuBtn").visible
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: summary.wide ? Theme.margin + summary.buttonThird + Theme.spacing : Theme.margin
        width: summary.wide ? 2 * summary.buttonThird + Theme.spacing : parent.width - 2 * Theme.margin
        height: Theme.touch
        spacing: Theme.spacing
        // The share controller holds the same two buttons, to bring them back afterwards.
        Item {
            objectName: "shareAppScore.mainMenuBtn"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            visible: summary.el("shareAppScore.mainMenuBtn").visible
            CmButton {
                name: "gamePlayManager.mainMenuBtnOnFinal"
                anchors.fill: parent
                leftPadding: width < 200 ? 10 : 24
                rightPadding: leftPadding
                // A narrow button keeps its words and drops its picture.
                iconName: width < 190 ? "" : "back"
                variant: "outlined"
                text: "Main menu"
            }
        }
        Item {
            objectName: "shareAppScore.shareBtn"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            visible: summary.el("shareAppScore.shareBtn").visible
            CmButton {
                name: "gamePlayManager.shareBtnOnFinal"
                anchors.fill: parent
                leftPadding: width < 200 ? 10 : 24
                rightPadding: leftPadding
                // A narrow button keeps its words and drops its picture.
                iconName: width < 190 ? "" : "share"
                text: "Share"
            }
        }
    }
}
