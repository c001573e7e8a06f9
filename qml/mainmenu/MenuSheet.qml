import QtQuick
import Courtmark

// The menu of the set-up screen, opened from the top bar: a sheet over the foot of the screen
// with the share-app and link buttons. A touch on the shade above closes it.
Item {
    id: sheet
    objectName: "linksMenu"

    property bool open: false
    property string panelName: ""
    // Slides only once it has been opened: the first layout of the window must not run the
    // closing slide.
    property bool opened: false
    onOpenChanged: {
        opened = true
        Core.holdBack(sheet, open)
    }
    // Back closes the sheet before it steps the wizard back.
    Component.onDestruction: Core.holdBack(sheet, false)

    anchors.fill: parent
    visible: open || slide.running

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: sheet.open ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: Theme.fadeMs / 2 }
        }
    }
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: sheet.open = false
    }

    Rectangle {
        id: face
        width: parent.width
        height: content.implicitHeight + 2 * Theme.margin + 24
        y: sheet.open ? parent.height - height : parent.height
        radius: Theme.radius
        color: Theme.surface
        Behavior on y {
            enabled: sheet.opened
            NumberAnimation {
                id: slide
                duration: Theme.fadeMs
                // Qt 6.4's qmllint resolves no easing curve.
                // qmllint disable property type unqualified
                easing.type: Easing.OutCubic
                // qmllint enable property type unqualified
            }
        }
        // Touches on the sheet stay on the sheet.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        // The grip.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 40
            height: 5
            radius: 2.5
            color: Theme.line
        }
        CmPanel {
            id: content
            name: sheet.panelName
            fade: false
            x: Theme.margin
            y: Theme.margin + 12
            width: parent.width - 2 * Theme.margin
            implicitHeight: links.implicitHeight
            height: implicitHeight
            LinksMenu {
                id: links
                width: parent.width
                onLeaving: sheet.open = false
            }
        }
    }
}
