import QtQuick
import Courtmark

// One match of the history as its summary, read-only, made only while its panel is up: the
// same summary as the scoreboard's when the match ended, and the same share of its picture,
// while which the two buttons leave the picture.
Item {
    id: panel

    readonly property ElementBinding view: ElementBinding { name: "matchHistory.summaryScreen" }
    function el(name: string): ElementView { return Core.element(name) }

    objectName: "matchHistory.summaryScreen"
    anchors.fill: parent
    z: 100
    visible: view.visible

    Loader {
        anchors.fill: parent
        active: panel.visible
        sourceComponent: SummaryView {
            names: HistorySummaryNames {}

            Row {
                anchors.fill: parent
                spacing: Theme.spacing
                // The share controller holds the same two buttons, to bring them back
                // afterwards.
                Item {
                    objectName: "shareAppScore.mainMenuBtn"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    visible: panel.el("shareAppScore.mainMenuBtn").visible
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
                    visible: panel.el("shareAppScore.shareBtn").visible
                    CmButton {
                        name: "matchHistory.shareBtnOnFinal"
                        anchors.fill: parent
                        iconName: "share"
                        text: "Share"
                    }
                }
            }
        }
    }
}
