import QtQuick
import Courtmark

// Plain text in the app's type. Give it `name` ("controller.field") to show a label element
// of the current screen: its text and whether it is shown follow the element. Names typed by
// a user are shown as typed, never as markup.
Text {
    id: label

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: label.name }

    objectName: name
    visible: view.visible
    scale: view.scale
    text: view.text
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.ink
    wrapMode: Text.Wrap
}
