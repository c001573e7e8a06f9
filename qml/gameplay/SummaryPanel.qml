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
            buttonsHeight: actions.rowsHeight

            SummaryActions {
                id: actions
                anchors.fill: parent
                wide: summary.wide
                rematchName: "gamePlayManager.rematchBtn"
                backName: "gamePlayManager.mainMenuBtnOnFinal"
                backText: qsTr("Main menu")
                shareName: "gamePlayManager.shareBtnOnFinal"
            }
        }
    }
}
