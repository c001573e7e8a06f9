import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// One side on the serve choice: its name, and a mark while it is the side picked to serve.
Basic.AbstractButton {
    id: tile

    property string name
    property string toggleName
    property string labelName
    property color accent: Theme.team1
    readonly property ElementBinding view: ElementBinding { name: tile.name }
    readonly property ElementBinding toggle: ElementBinding { name: tile.toggleName }
    readonly property bool chosen: toggle.enabled

    objectName: name
    visible: view.visible
    enabled: view.interactable
    implicitWidth: 280
    // A double side's two names take two lines rather than losing the partner's.
    implicitHeight: Math.max(Theme.touch + 12, sideName.implicitHeight + 20)
    focusPolicy: Qt.NoFocus
    onClicked: view.tap()

    Accessible.role: Accessible.RadioButton
    Accessible.name: label.text
    Accessible.checkable: true
    Accessible.checked: toggle.enabled
    Accessible.onPressAction: clicked()
    readonly property ElementBinding label: ElementBinding { name: tile.labelName }

    background: Rectangle {
        radius: Theme.radiusSmall + 4
        color: tile.chosen ? Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.12)
                           : (tile.down ? Theme.surfaceSunk : Theme.surface)
        border.width: tile.chosen ? 3 : 1.5
        border.color: tile.chosen ? tile.accent : Theme.line
    }
    contentItem: Item {
        Rectangle {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 30
            radius: 5
            color: tile.accent
        }
        CmLabel {
            id: sideName
            name: tile.labelName
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 36 - 56
            // Between words where it can; a name too long for the line breaks inside.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontButton
            font.weight: tile.chosen ? Font.Bold : Font.DemiBold
        }
        // The picked side's mark: the shuttle, as on the scoreboard.
        Rectangle {
            objectName: tile.toggleName
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: tile.chosen ? Theme.shuttle : "transparent"
            border.width: tile.chosen ? 0 : 2
            border.color: Theme.line
            Image {
                anchors.centerIn: parent
                visible: tile.chosen
                source: Theme.icon("shuttle")
                sourceSize.width: 24
                sourceSize.height: 24
            }
        }
    }
}
