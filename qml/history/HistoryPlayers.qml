import QtQuick
import Courtmark

// Each player's record over the history, made only while its panel is up: a player's name with
// the matches played and won, and under it the same against each opponent met, most met
// first. Only the rows in view are made: a long history costs what a screenful does.
Item {
    id: panel

    readonly property ElementBinding view: ElementBinding { name: "matchHistory.playersScreen" }

    objectName: "matchHistory.playersScreen"
    anchors.fill: parent
    z: 100
    visible: view.visible

    Loader {
        anchors.fill: parent
        active: panel.visible
        sourceComponent: Item {
            id: page

            readonly property PlayerRecords records: PlayerRecords {}

            // Nothing beneath can be pressed.
            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.background
            }

            HistoryBar {
                id: bar
                backName: "matchHistory.playersBackBtn"
                title: qsTr("Players")
            }

            CmLabel {
                name: "matchHistory.playersEmpty"
                width: parent.width - 2 * Theme.margin
                x: Theme.margin
                y: bar.height + 3 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontBody
                color: Theme.inkSoft
            }

            ListView {
                objectName: "playersListView"
                anchors.top: bar.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                topMargin: Theme.spacing
                bottomMargin: Theme.spacing
                boundsBehavior: Flickable.StopAtBounds
                model: page.records.rows
                // On a wide window the records keep to a column a record can be read across.
                delegate: PlayerRow {
                    width: Math.min(ListView.view.width - 2 * Theme.margin, 640)
                    x: (ListView.view.width - width) / 2
                }
            }
        }
    }
}
