import QtQuick
import Courtmark

// One match of the history as its summary, read-only, made only while its panel is up: the
// same summary as the scoreboard's when the match ended, and the same share of its picture,
// while which the two buttons leave the picture.
Item {
    id: panel

    readonly property ElementBinding view: ElementBinding { name: "matchHistory.summaryScreen" }

    objectName: "matchHistory.summaryScreen"
    anchors.fill: parent
    z: 100
    visible: view.visible

    Loader {
        anchors.fill: parent
        active: panel.visible
        sourceComponent: SummaryView {
            names: HistorySummaryNames {}
            // The score sheet over the way back and the share.
            buttonsHeight: 2 * Theme.touch + Theme.spacing

            ScoreSheetButton {
                width: parent.width
                variant: "tonal"
                iconName: ""
                visible: Core.element("shareAppScore.mainMenuBtn").visible
            }
            SummaryButtons {
                anchors.bottom: parent.bottom
                width: parent.width
                backName: "matchHistory.summaryBackBtn"
                backText: "History"
                backAccessibleName: "Back to the history"
                shareName: "matchHistory.shareBtnOnFinal"
            }
        }
    }
}
