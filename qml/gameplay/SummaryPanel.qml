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
            // The rematch and the score sheet over the way back and the share; on a window on
            // its side the four share one row: two rows of them would leave the result hardly
            // any height.
            buttonsHeight: wide ? Theme.touch : 2 * Theme.touch + Theme.spacing
            readonly property real buttonQuarter: (width - 2 * Theme.margin - 3 * Theme.spacing) / 4

            // The same sides again, over the two buttons (beside them on a wide window); it
            // leaves the picture with them.
            CmButton {
                id: rematch
                name: "gamePlayManager.rematchBtn"
                width: summary.wide ? summary.buttonQuarter : (parent.width - Theme.spacing) / 2
                leftPadding: width < 200 ? 10 : 24
                rightPadding: leftPadding
                visible: Core.element("shareAppScore.mainMenuBtn").visible
                variant: "tonal"
                text: "Rematch"
            }
            ScoreSheetButton {
                x: rematch.width + Theme.spacing
                width: rematch.width
                variant: "tonal"
                iconName: ""
                visible: Core.element("shareAppScore.mainMenuBtn").visible
            }

            SummaryButtons {
                anchors.bottom: parent.bottom
                x: summary.wide ? 2 * (summary.buttonQuarter + Theme.spacing) : 0
                width: summary.wide ? 2 * summary.buttonQuarter + Theme.spacing : parent.width
                backName: "gamePlayManager.mainMenuBtnOnFinal"
                backText: "Main menu"
                shareName: "gamePlayManager.shareBtnOnFinal"
            }
        }
    }
}
