import QtQuick
import Courtmark

// The match summary, over the whole scoreboard, made only once the match is over and the
// panel is up: nothing of it costs a rally anything. The share draws the same content whole
// on its own (share/SharePicture.qml); the buttons still step aside while it runs.
Item {
    id: panel

    readonly property ElementBinding view: ElementBinding { name: "gamePlayManager.shareScreen" }

    objectName: "gamePlayManager.shareScreen"
    anchors.fill: parent
    z: 100
    visible: view.visible

    Loader {
        anchors.fill: parent
        active: panel.visible
        sourceComponent: SummaryView {
            id: summary
            names: GameSummaryNames {}
            // On a window on its side the three buttons share one row: two rows of them would
            // leave the result hardly any height.
            buttonsHeight: wide ? Theme.touch : 2 * Theme.touch + Theme.spacing
            readonly property real buttonThird: (width - 2 * Theme.margin - 2 * Theme.spacing) / 3

            // The same sides again, over the two buttons (beside them on a wide window); it
            // leaves the picture with them.
            CmButton {
                name: "gamePlayManager.rematchBtn"
                width: summary.wide ? summary.buttonThird : parent.width
                visible: Core.element("shareAppScore.mainMenuBtn").visible
                variant: "tonal"
                text: "Rematch"
            }

            SummaryButtons {
                anchors.bottom: parent.bottom
                x: summary.wide ? summary.buttonThird + Theme.spacing : 0
                width: summary.wide ? 2 * summary.buttonThird + Theme.spacing : parent.width
                backName: "gamePlayManager.mainMenuBtnOnFinal"
                backText: "Main menu"
                shareName: "gamePlayManager.shareBtnOnFinal"
            }
        }
    }
}
