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

            SummaryButtons {
                anchors.fill: parent
                backName: "matchHistory.summaryBackBtn"
                backText: "History"
                backAccessibleName: "Back to the history"
                shareName: "matchHistory.shareBtnOnFinal"
            }
        }
    }
}
