import QtQuick
import Courtmark

// The scoreboard's menu, dropped from the top bar: a shorter set and leaving the match. A tap
// outside closes it. The shorter set is offered only before the first rally of a set.
Item {
    id: menu

    property bool open: false
    property string pointsName
    property string mainMenuName
    property string umpireName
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
        id: card
        // A window too short for one column of actions gets two.
        readonly property bool twoColumns: menu.height < 480
        readonly property real cell: twoColumns ? (width - 2 * padding - Theme.spacing) / 2
                                                : width - 2 * padding
        x: Theme.spacing
        // Below the top bar, or at the top of a window too short for that.
        y: twoColumns ? Theme.spacing : 60
        width: Math.min(parent.width - 2 * Theme.spacing, twoColumns ? 640 : 340)
        spacing: Theme.spacing

        Text {
            text: "Match"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: Theme.ink
        }
        Grid {
            columns: card.twoColumns ? 2 : 1
            spacing: Theme.spacing
            Column {
                width: card.cell
                spacing: Theme.spacing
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
            }
            Column {
                width: card.cell
                spacing: Theme.spacing
                CmButton {
                    name: menu.umpireName
                    width: parent.width
                    variant: "tonal"
                    text: "Umpire's record"
                    onClicked: menu.open = false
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
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        CmButton {
            name: menu.mainMenuName
            width: card.twoColumns ? card.cell : parent.width
            variant: "outlined"
            fill: Theme.danger
            iconName: "back"
            text: "Leave the match"
            onClicked: menu.open = false
        }
    }
}
