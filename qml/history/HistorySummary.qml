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
            id: summary
            names: HistorySummaryNames {}
            // The score sheet over the way back and the share; beside them on a window on its
            // side, where two rows would leave the result hardly any height.
            buttonsHeight: wide ? Theme.touch : 2 * Theme.touch + Theme.spacing
            readonly property real buttonThird: (width - 2 * Theme.margin - 2 * Theme.spacing) / 3

            ScoreSheetButton {
                id: sheetButton
                width: summary.wide ? summary.buttonThird : parent.width
                variant: "tonal"
                iconName: ""
                visible: Core.element("shareAppScore.mainMenuBtn").visible
            }
            SummaryButtons {
                anchors.bottom: parent.bottom
                x: summary.wide ? sheetButton.width + Theme.spacing : 0
                width: parent.width - x
                backName: "matchHistory.summaryBackBtn"
                backText: "History"
                backAccessibleName: "Back to the history"
                shareName: "matchHistory.shareBtnOnFinal"
            }
        }
    }
}
