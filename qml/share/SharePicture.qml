import QtQuick
import Courtmark

// The shared picture of a finished match: the summary's content whole, laid out at half the
// picture's width and drawn twice the size, so it reads as the summary does on a phone. The
// capture sets `pictureScale` for the screen's density and sizes the picture to
// `pictureHeight` pixels. It is never on screen and nothing in it can be pressed.
Item {
    id: picture

    property real pictureScale: 1
    readonly property int layoutWidth: 540
    readonly property real pictureHeight: Math.ceil(content.height * 2)

    // The summary of the screen that shares: the scoreboard's, or a match of the history.
    readonly property bool history: Core.screen === "History"
    readonly property string prefix: history ? "matchHistory" : "gamePlayManager"
    function el(name) { return Core.element(prefix + name.slice(name.indexOf("."))) }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Column {
        id: content
        width: picture.layoutWidth
        scale: 2 * picture.pictureScale
        transformOrigin: Item.TopLeft

        Rectangle {
            width: parent.width
            height: 176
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
            Text {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                y: 18
                text: picture.el("gamePlayManager.setAndDate").text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.courtLight
            }
            Image {
                id: trophy
                anchors.horizontalCenter: parent.horizontalCenter
                y: 52
                source: Theme.icon("trophy")
                // Drawn at the picture's pixels, not blown up from the view's.
                sourceSize.width: 128
                sourceSize.height: 128
                width: 64
                height: 64
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 128
                text: "MATCH OVER"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                font.letterSpacing: 3
                color: Theme.shuttle
            }
        }

        Item {
            width: parent.width
            height: Theme.spacing + 4
        }

        Column {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing + 4

            CmCard {
                width: parent.width
                spacing: Theme.spacing + 2

                Text {
                    objectName: "sharePicture.result"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: picture.el("gamePlayManager.finalResult").text
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle + 2
                    font.weight: Font.Bold
                    color: Theme.ink
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: picture.el("gamePlayManager.matchBetween").text
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    color: Theme.court
                }

                // The sets, each with its score and duration.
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
                            readonly property string score: picture.el(modelData.score).text
                            visible: picture.el(modelData.set).visible && score !== ""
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
                                anchors.centerIn: parent
                                text: parent.score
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
                                text: picture.el(modelData.time).text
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
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: [picture.el("gamePlayManager.matchSingleOrDouble").text,
                           picture.el("gamePlayManager.finalResultScreen").text]
                          .filter(t => t !== "").join("  ·  ")
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
                Text {
                    visible: text !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: picture.el("gamePlayManager.tossOwnBy").text
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall + 1
                    color: Theme.inkSoft
                }
            }

            Loader {
                width: parent.width
                sourceComponent: picture.history ? historyGraphs : gameGraphs
            }

            Item {
                width: parent.width
                height: Theme.margin
            }
        }
    }

    Component {
        id: gameGraphs
        GameGraphs {}
    }
    Component {
        id: historyGraphs
        HistoryGraphs {}
    }
}
