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
            // Two rows of buttons: the rematch and the score sheet over the way back and the
            // share. On a window on its side the rematch joins the lower row and the sheet is
            // over it: four in one row would not keep their words.
            buttonsHeight: 2 * Theme.touch + Theme.spacing
            readonly property real buttonThird: (width - 2 * Theme.margin - 2 * Theme.spacing) / 3

            // The same sides again, over the two buttons (beside them on a wide window); it
            // leaves the picture with them.
            CmButton {
                id: rematch
                name: "gamePlayManager.rematchBtn"
                y: summary.wide ? parent.height - height : 0
                width: summary.wide ? summary.buttonThird : (parent.width - Theme.spacing) / 2
                visible: Core.element("shareAppScore.mainMenuBtn").visible
                variant: "tonal"
                text: "Rematch"
            }
            // Beside the rematch (over it on a wide window).
            ScoreSheetButton {
                x: summary.wide ? 0 : rematch.width + Theme.spacing
                width: rematch.width
                variant: "tonal"
                iconName: ""
                visible: Core.element("shareAppScore.mainMenuBtn").visible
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
