pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// Left or right service court for a side's first-named player: a drawing of the side's half
// of the court, seen from behind the baseline, with this tile's service court marked.
Basic.AbstractButton {
    id: tile

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: tile.name }
    property string toggleName: ""
    readonly property ElementBinding toggleView: ElementBinding { name: tile.toggleName }
    readonly property bool chosen: toggleView.enabled
    property bool leftCourt: true
    property color accent: Theme.team1

    objectName: name
    visible: view.visible
    enabled: view.interactable
    implicitWidth: 150
    implicitHeight: 176
    // Qt 6.4's qmllint knows no type for the focus policy.
    // qmllint disable type
    focusPolicy: Qt.NoFocus
    // qmllint enable type
    onClicked: view.tap()

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: Theme.radiusSmall + 4
        color: tile.chosen ? Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.10)
                           : (tile.down ? Theme.surfaceSunk : Theme.surface)
        border.width: tile.chosen ? 3 : 1.5
        border.color: tile.chosen ? tile.accent : Theme.line
    }

    contentItem: Column {
        spacing: 10
        topPadding: 14

        // The half court: two service courts side by side, net at the top.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 104
            Rectangle {
                anchors.fill: parent
                color: Theme.court
                radius: 4
            }
            Rectangle {
                width: parent.width
                height: 4
                color: Theme.ink
                opacity: 0.7
            }
            Repeater {
                model: 2
                Rectangle {
                    required property int index
                    readonly property bool mine: (index === 0) === tile.leftCourt
                    x: 6 + index * (parent.width - 12) / 2
                    y: 14
                    width: (parent.width - 12) / 2
                    height: parent.height - 20
                    color: mine && tile.chosen ? tile.accent : "transparent"
                    opacity: mine && tile.chosen ? 0.9 : 1
                    border.width: 2
                    border.color: Theme.inkOnCourt
                    // The player standing in this tile's service court.
                    Rectangle {
                        visible: parent.mine
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        radius: 9
                        color: tile.chosen ? Theme.inkOnCourt : Qt.rgba(1, 1, 1, 0.55)
                    }
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tile.text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            font.weight: tile.chosen ? Font.Bold : Font.DemiBold
            color: tile.chosen ? tile.accent : Theme.ink
        }
    }
}
