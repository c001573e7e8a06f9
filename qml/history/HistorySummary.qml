import QtQuick
import Courtmark

// One match of the history as its summary, read-only, made only while its panel is up: the
// same summary as the scoreboard's when the match ended, the same rematch, and the same share
// of its picture, while which the buttons leave the picture.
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
            buttonsHeight: actions.rowsHeight

            SummaryActions {
                id: actions
                anchors.fill: parent
                wide: summary.wide
                rematchName: "matchHistory.rematchBtn"
                backName: "matchHistory.summaryBackBtn"
                backText: qsTr("History")
                backAccessibleName: qsTr("Back to the history")
                shareName: "matchHistory.shareBtnOnFinal"
            }
        }
    }
}
