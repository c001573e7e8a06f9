import QtQuick
import Courtmark

// The match summary, over the whole scoreboard, made only once the match is over and the
// panel is up: nothing of it costs a rally anything. The share draws the same content whole
// on its own (share/SharePicture.qml); the buttons still step aside while it runs.
Item {
    id: panel

    readonly property ElementBinding view: ElementBinding { name: "gamePlayManager.shareScreen" }
    function el(name: string): ElementView { return Core.element(name) }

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
                visible: panel.el("shareAppScore.mainMenuBtn").visible
                variant: "tonal"
                text: "Rematch"
            }

            Row {
                anchors.bottom: parent.bottom
                x: summary.wide ? summary.buttonThird + Theme.spacing : 0
                width: summary.wide ? 2 * summary.buttonThird + Theme.spacing : parent.width
                height: Theme.touch
                spacing: Theme.spacing
                // The share controller holds the same two buttons, to bring them back
                // afterwards.
                Item {
                    objectName: "shareAppScore.mainMenuBtn"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    visible: panel.el("shareAppScore.mainMenuBtn").visible
                    CmButton {
                        name: "gamePlayManager.mainMenuBtnOnFinal"
                        anchors.fill: parent
                        leftPadding: width < 200 ? 10 : 24
                        rightPadding: leftPadding
                        // A narrow button keeps its words and drops its picture.
                        iconName: width < 190 ? "" : "back"
                        variant: "outlined"
                        text: "Main menu"
                    }
                }
                Item {
                    objectName: "shareAppScore.shareBtn"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    visible: panel.el("shareAppScore.shareBtn").visible
                    CmButton {
                        name: "gamePlayManager.shareBtnOnFinal"
                        anchors.fill: parent
                        leftPadding: width < 200 ? 10 : 24
                        rightPadding: leftPadding
                        // A narrow button keeps its words and drops its picture.
                        iconName: width < 190 ? "" : "share"
                        text: "Share"
                    }
                }
            }
        }
    }
}
