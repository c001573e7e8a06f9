import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// A text box for an input field element ("controller.field" in `name`): shows the element's
// text, hands every edit the user makes to it at once, and keeps to its character limit.
Basic.TextField {
    id: field

    property string name: ""
    readonly property var view: name !== "" ? core.element(name) : null

    objectName: name
    visible: view ? view.visible : true
    scale: view ? view.scale : 1
    text: view ? view.text : ""
    maximumLength: view && view.maxLength > 0 ? view.maxLength : 32767
    onTextEdited: {
        if (!view)
            return
        // The element hands the text back in capitals, and taking it would put the cursor at
        // the end: the next letter of a name mended in the middle belongs where the cursor was.
        const at = cursorPosition
        view.edit(text)
        cursorPosition = Math.min(at, length)
    }

    implicitHeight: Theme.touch
    leftPadding: 16
    rightPadding: 16
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontButton
    color: Theme.ink
    placeholderTextColor: Theme.inkSoft
    selectionColor: Theme.courtTint
    selectedTextColor: Theme.ink
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText

    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.surface
        border.width: field.activeFocus ? 2 : 1.5
        border.color: field.activeFocus ? Theme.court : Theme.line
    }
}
