import QtQuick
import Courtmark

// A set or point option: the element's own look shows the choice. A chosen option can no
// longer be pressed and wears a black outline; a free one wears the layout's colour.
CmChoice {
    id: option

    chosen: view ? !view.interactable : false
    implicitWidth: 140

    background: Rectangle {
        radius: Theme.radiusSmall + 4
        color: option.chosen ? Theme.courtLight : (option.down ? Theme.surfaceSunk : Theme.surface)
        border.width: option.chosen ? 3 : 2
        border.color: option.view ? option.view.outline : Theme.line
        Behavior on color {
            ColorAnimation { duration: Theme.pressMs }
        }
    }
}
