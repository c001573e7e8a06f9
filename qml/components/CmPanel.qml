import QtQuick
import Courtmark

// An area of a view that stands for a panel element (or any element that is only shown or
// hidden): it is shown while the element is visible and fades in when it appears.
Item {
    id: panel

    property string name: ""
    readonly property var view: name !== "" ? core.element(name) : null
    property bool fade: true

    objectName: name
    visible: view ? view.visible : true
    scale: view ? view.scale : 1

    opacity: visible ? 1 : 0
    Behavior on opacity {
        enabled: panel.fade
        NumberAnimation { duration: Theme.fadeMs }
    }
}
