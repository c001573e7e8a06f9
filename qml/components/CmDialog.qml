import QtQuick
import Courtmark

// A modal panel: a scrim over the whole screen that swallows every touch beneath it, and a
// card in the middle. Place it at the top level of a view so it covers the window. Give it
// `name` ("controller.field") to show it while that panel element is visible.
Item {
    id: dialog

    property string name: ""
    readonly property var view: name !== "" ? core.element(name) : null
    property string title: ""
    property string message: ""
    default property alias content: body.data
    property real cardWidth: Math.min(width - 2 * Theme.margin, 380)

    objectName: name
    anchors.fill: parent
    z: 100
    visible: view ? view.visible : false
    scale: view ? view.scale : 1

    opacity: visible ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: Theme.fadeMs / 2 }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    // Nothing under the scrim can be pressed while the panel is up.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    CmCard {
        id: card
        anchors.centerIn: parent
        width: dialog.cardWidth
        spacing: Theme.spacing + 4

        Text {
            visible: dialog.title !== ""
            width: parent.width
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: Theme.ink
        }
        Text {
            visible: dialog.message !== ""
            width: parent.width
            text: dialog.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.inkSoft
        }
        Column {
            id: body
            width: parent.width
            spacing: Theme.spacing
        }
    }
}
