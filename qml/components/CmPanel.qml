import QtQuick
import Courtmark

// An area of a view that stands for a panel element (or any element that is only shown or
// hidden): it is shown while the element is visible and fades in when it appears.
Item {
    id: panel

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: panel.name }
    property bool fade: true

    objectName: name
    visible: view.visible
    scale: view.scale

    // Without a fade it is shown and hidden alone, with no change of opacity to draw.
    opacity: !fade || visible ? 1 : 0
    Behavior on opacity {
        enabled: panel.fade
        NumberAnimation { duration: Theme.fadeMs }
    }
}
