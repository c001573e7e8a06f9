import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// One selectable option of a set: a wide rounded tile that shows whether it is the chosen
// one. Give it `name` ("controller.field") to show a button element; a press taps it. The
// choice is marked by the image toggle named in `toggleName` (chosen while it is enabled), or
// bind `chosen` yourself (for example to a button that stops being interactable once chosen).
// A chosen option that is no longer pressable still looks chosen, not disabled.
Basic.AbstractButton {
    id: control

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: control.name }
    property string toggleName: ""
    readonly property ElementBinding toggleView: ElementBinding { name: control.toggleName }
    property bool chosen: toggleView.enabled
    property string subtitle: ""
    property string iconName: ""
    property color accent: Theme.court
    // Narrow tiles keep less room round their words.
    property bool tight: false
    property int textSize: Theme.fontButton

    objectName: name
    visible: view.visible
    enabled: view.interactable
    scale: view.scale
    implicitHeight: Math.max(Theme.touch + 8, row.implicitHeight + 24)
    implicitWidth: 280
    focusPolicy: Qt.NoFocus

    onClicked: view.tap()

    // One of a set, checked while chosen: read as its text and its line beneath.
    Accessible.role: Accessible.RadioButton
    Accessible.name: subtitle !== "" ? text + ", " + subtitle : text
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: Theme.radiusSmall + 4
        color: control.chosen ? Qt.rgba(control.accent.r, control.accent.g, control.accent.b, 0.12)
                              : (control.down || control.view.pending
                                 ? Theme.surfaceSunk : Theme.surface)
        border.width: control.chosen ? 3 : 1.5
        border.color: control.chosen ? control.accent : Theme.line
        Behavior on color {
            ColorAnimation { duration: Theme.pressMs }
        }
    }

    contentItem: Item {
        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            x: control.tight ? 10 : 16
            // Never below 0: a Text elided while its width was negative can stay marked as cut
            // short once it has room.
            width: Math.max(0, parent.width - 2 * x)
            spacing: control.tight ? 8 : 14

            Image {
                visible: control.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: control.iconName !== "" ? Theme.icon(control.iconName) : ""
                sourceSize.width: 32
                sourceSize.height: 32
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, row.width - mark.width - (control.iconName !== "" ? 46 : 0)
                                   - row.spacing)
                spacing: 2
                Text {
                    width: parent.width
                    text: control.text
                    textFormat: Text.PlainText
                    // A longer language's word is set a little smaller before it is cut short.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(Theme.fontButton * 0.7)
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: control.textSize
                    font.weight: control.chosen ? Font.Bold : Font.DemiBold
                    color: Theme.ink
                }
                Text {
                    visible: control.subtitle !== ""
                    width: parent.width
                    text: control.subtitle
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.inkSoft
                }
            }
            // The round mark on the right: a filled dot with a tick when chosen.
            Rectangle {
                id: mark
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 14
                color: control.chosen ? control.accent : "transparent"
                border.width: control.chosen ? 0 : 2
                border.color: Theme.line
                Image {
                    anchors.centerIn: parent
                    visible: control.chosen
                    source: Theme.icon("tick")
                    sourceSize.width: 18
                    sourceSize.height: 18
                }
            }
        }
    }
}
