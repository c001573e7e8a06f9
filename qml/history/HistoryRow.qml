pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// One match of the history list, a row of the history's model: when it began, the sides, the
// set scores and how long it took, "abandoned" where it was left. A tap opens its summary; the
// bin asks to delete it. Row i is the list element's child i ("matchHistory.historyList/0"),
// whose children are the labels and the two buttons in the controller's order.
Item {
    id: row

    required property int index
    required property string date
    required property string sides
    required property string scores
    required property int result
    readonly property string path: "matchHistory.historyList/" + index
    readonly property ElementBinding view: ElementBinding { name: row.path }

    objectName: path
    visible: view.visible
    implicitHeight: visible ? card.height : 0
    height: implicitHeight

    Rectangle {
        id: card
        width: parent.width
        height: Math.max(Theme.touch + 24, body.implicitHeight + 24)
        radius: Theme.radiusSmall
        color: open.down ? Theme.surfaceSunk : Theme.surface
        border.width: 1
        border.color: Theme.line

        // The whole card opens the match; the delete button lies over it at the right.
        CmButton {
            id: open
            name: row.path + "/5"
            anchors.fill: parent
            variant: "text"
            text: ""
            background: Item {}
            // The card's own words: the sides, the start, the score.
            Accessible.name: row.sides + ", " + row.date + ", " + row.scores
        }

        Column {
            id: body
            x: 16
            y: 12
            width: parent.width - 16 - remove.width - 8
            spacing: 3

            Item {
                width: parent.width
                height: date.implicitHeight
                CmLabel {
                    id: date
                    name: row.path + "/0"
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.fontSmall
                    color: Theme.inkSoft
                }
                CmLabel {
                    name: row.path + "/3"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Theme.fontSmall - 1
                    color: Theme.inkSoft
                }
            }
            CmLabel {
                name: row.path + "/1"
                width: parent.width
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
            }
            // The scores, and "abandoned" beside them or beneath where there is no room.
            Flow {
                width: parent.width
                spacing: 8
                CmLabel {
                    name: row.path + "/2"
                    width: Math.min(implicitWidth, parent.width)
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.Bold
                    color: Theme.courtInk
                }
                Rectangle {
                    id: badge
                    visible: row.result === HistoryRowsModel.Abandoned
                    width: outcome.implicitWidth + 12
                    height: outcome.implicitHeight + 2
                    radius: height / 2
                    color: Theme.shuttleLight
                    CmLabel {
                        id: outcome
                        name: row.path + "/4"
                        anchors.centerIn: parent
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.fontSmall
                        font.weight: Font.DemiBold
                        color: Theme.ink
                    }
                }
            }
        }

        CmButton {
            id: remove
            name: row.path + "/6"
            Accessible.name: qsTr("Delete %1").arg(row.sides)
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch
            height: Theme.touch
            leftPadding: 0
            rightPadding: 0
            variant: "text"
            fill: Theme.danger
            // A bin: its lid and its body.
            Item {
                anchors.centerIn: parent
                width: 20
                height: 22
                Rectangle { x: 0; y: 3; width: 20; height: 2.5; radius: 1; color: Theme.danger }
                Rectangle { x: 7; y: 0; width: 6; height: 3; radius: 1; color: Theme.danger }
                Rectangle {
                    x: 3; y: 7; width: 14; height: 15; radius: 2
                    color: "transparent"
                    border.width: 2.2
                    border.color: Theme.danger
                }
            }
        }
    }
}
