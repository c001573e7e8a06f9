import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// A text box for an input field element ("controller.field" in `name`): shows the element's
// text and hands every edit the user makes to it at once. The element's side keeps to the
// character limit: the box's own `maximumLength` would cut a character in two.
Basic.TextField {
    id: field

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: field.name }

    objectName: name
    visible: view.visible
    scale: view.scale
    text: view.text
    onTextEdited: {
        if (!view.exists)
            return
        // The element hands the text back in capitals, and taking it would put the cursor at
        // the end: the next letter of a name mended in the middle belongs where the cursor was.
        // What the element took away (beyond the limit, or no part of a name) lay just before
        // the cursor, where it was inserted.
        const at = cursorPosition
        const typed = length
        view.edit(text)
        cursorPosition = Math.max(0, Math.min(at - (typed - length), length))
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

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
