import QtQuick
import Courtmark

// A modal panel: a scrim over the whole screen that swallows every touch beneath it, and a
// card in the middle. Place it at the top level of a view so it covers the window. Give it
// `name` ("controller.field") to show it while that panel element is visible.
Item {
    id: dialog

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: dialog.name }
    property string title: ""
    property string message: ""
    default property alias content: body.data
    // A window on its side gives the card more width and less height.
    readonly property bool wide: width > height * 1.3
    // False while another panel stands in this one's place (its shade stays).
    property bool showCard: true
    property real cardWidth: Math.min(width - 2 * Theme.margin, wide ? 560 : 380)

    objectName: name
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    anchors.fill: parent
    z: 100
    visible: view.visible
    scale: view.scale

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
        Accessible.ignored: true
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    CmCard {
        id: card
        objectName: "panelCard"
        visible: dialog.showCard
        anchors.centerIn: parent
        width: dialog.cardWidth
        spacing: 0

        // The card's whole content scrolls when the window is too short for it; it never
        // reaches past the card.
        Flickable {
            id: scroller
            width: parent.width
            height: Math.min(inner.height, dialog.height - 2 * Theme.spacing - 2 * card.padding)
            contentWidth: width
            contentHeight: inner.height
            interactive: contentHeight > height + 1
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: inner
                width: parent.width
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
    }
}
