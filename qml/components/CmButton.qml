import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// A big rounded button. Give it `name` ("controller.field") to show a button element of the
// current screen: it is shown, scaled and pressable as the element says, and a press taps the
// element. Without a name it is a plain button (use onClicked).
Basic.Button {
    id: control

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: control.name }

    // "filled", "tonal", "outlined" or "text".
    property string variant: "filled"
    property color fill: Theme.court
    // Green labels on the card take the green made for reading on cards in either look.
    property color ink: variant === "filled" ? Theme.inkOnCourt
                                             : (Qt.colorEqual(fill, Theme.court) ? Theme.courtInk
                                                                                 : fill)
    // Draws the element's outline colour as the border (buttons whose outline carries meaning).
    property bool showOutline: false
    property string iconName: ""
    property int iconSize: 24
    property int fontSize: Theme.fontButton
    // A label too long for a narrow button goes on to a second line before it is cut short.
    property bool wrap: false
    // How a wrapped label breaks: between words, or (Text.Wrap) inside a word too long for
    // its line, as a long name may have to.
    property int labelWrap: Text.WordWrap
    // How a long label is fitted: set smaller on one line first, down to three quarters of
    // the size (a button that sizes its own font sets Text.FixedSize).
    property int labelFit: Text.HorizontalFit
    property real radius: Math.min(Theme.radius, height / 2)
    // Pressed, or taken and waiting to be carried out: the press shows until it lands.
    readonly property bool held: down || view.pending

    objectName: name
    visible: view.visible
    enabled: view.interactable
    scale: view.scale
    implicitHeight: Theme.touch
    implicitWidth: Math.max(Theme.touch * 2, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: 24
    rightPadding: 24
    font.family: Theme.fontFamily
    font.pixelSize: fontSize
    font.weight: Font.DemiBold
    focusPolicy: Qt.NoFocus

    onClicked: view.tap()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    // The control places and sizes its content item itself, so the row is placed inside it:
    // centred in the button whatever its width, never over the leading padding.
    contentItem: Item {
        // The label's own width, not the one the button has left it: a label can widen a
        // button that takes its width from its content.
        implicitWidth: (control.iconName !== "" ? control.iconSize + row.spacing : 0)
                       + (control.text !== "" ? label.implicitWidth : 0)
        implicitHeight: row.implicitHeight
        Row {
            id: row
            x: Math.max(0, (control.width - width) / 2 - control.leftPadding)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Image {
                visible: control.iconName !== ""
                anchors.verticalCenter: parent.verticalCenter
                source: control.iconName !== "" ? Theme.icon(control.iconName) : ""
                sourceSize.width: control.iconSize
                sourceSize.height: control.iconSize
                width: control.iconSize
                height: control.iconSize
                opacity: control.enabled ? 1 : 0.45
            }
            Text {
                id: label
                visible: control.text !== ""
                anchors.verticalCenter: parent.verticalCenter
                // Never wider than the button: a longer label (a longer language's) is set a
                // little smaller first, and only then cut short rather than drawn past its edge;
                // it breaks only between words.
                width: Math.min(implicitWidth, control.width - control.leftPadding
                                - control.rightPadding
                                - (control.iconName !== "" ? control.iconSize + row.spacing : 0))
                text: control.text
                textFormat: Text.PlainText
                font: control.font
                color: !control.enabled ? Theme.inkDisabled : control.ink
                elide: Text.ElideRight
                fontSizeMode: control.labelFit
                minimumPixelSize: Math.round(control.fontSize * 0.75)
                wrapMode: control.wrap ? control.labelWrap : Text.NoWrap
                maximumLineCount: control.wrap ? 2 : 1
                horizontalAlignment: Text.AlignHCenter
                // A label that would take two lines at its full size keeps their height when
                // it is set smaller on one: the line stands in the middle of it, not at its top.
                verticalAlignment: Text.AlignVCenter
                lineHeight: control.wrap ? 0.9 : 1
            }
        }
    }

    background: Rectangle {
        radius: control.radius
        color: {
            if (control.variant === "text" || control.variant === "outlined")
                return control.held ? Qt.rgba(control.fill.r, control.fill.g, control.fill.b, 0.14)
                                    : "transparent"
            if (!control.enabled)
                return Theme.disabled
            const base = control.variant === "tonal"
                    ? Qt.rgba(control.fill.r, control.fill.g, control.fill.b, 0.16) : control.fill
            return control.held ? Qt.darker(base, 1.18) : base
        }
        border.width: control.showOutline || control.variant === "outlined" ? 2 : 0
        border.color: control.showOutline && control.view.exists ? control.view.outline
                      : (control.enabled ? control.fill : Theme.disabled)
        // Only a button in view fades: one out of view (a closed menu's, a hidden panel's)
        // takes its new colour at once instead of being redrawn in every frame of a fade.
        Behavior on color {
            enabled: control.visible
            ColorAnimation { duration: Theme.pressMs }
        }
    }
}
