import QtQuick
import Courtmark

// The scoreboard's menu, dropped from the top bar: a shorter set and leaving the match. A tap
// outside closes it. The shorter set is offered only before the first rally of a set.
Item {
    id: menu

    property bool open: false
    property string pointsName
    property string mainMenuName
    readonly property ElementBinding points: ElementBinding { name: menu.pointsName }

    // Back closes the menu before it asks to leave the match.
    onOpenChanged: Core.holdBack(menu, open)
    Component.onDestruction: Core.holdBack(menu, false)

    anchors.fill: parent
    visible: open
    z: 60

    MouseArea {
        anchors.fill: parent

        Accessible.ignored: true
        onClicked: menu.open = false
    }

    CmCard {
        x: Theme.spacing
        // Below the top bar, or at the top of a window too short for that.
        y: parent.height < 480 ? Theme.spacing : 60
        width: Math.min(parent.width - 2 * Theme.spacing, 340)
        spacing: Theme.spacing

        Text {
            text: "Match"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: Theme.ink
        }
        CmButton {
            name: menu.pointsName
            width: parent.width
            variant: "tonal"
            text: "Play to 11 points"
            onClicked: menu.open = false
        }
        Text {
            width: parent.width
            text: menu.points.interactable
                  ? "Every set from this one on is played to 11. You choose who serves first."
                  : "Only before the first rally of a set."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.inkSoft
        }
        CmButton {
            objectName: "scoreMenuSettings"
            width: parent.width
            variant: "tonal"
            text: "Settings"
            onClicked: {
                menu.open = false
                settingsSheet.open = true
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        CmButton {
            name: menu.mainMenuName
            width: parent.width
            variant: "outlined"
            fill: Theme.danger
            iconName: "back"
            text: "Leave the match"
            onClicked: menu.open = false
        }
    }
}
