import QtQuick
import Courtmark

// An option of the other side's choice: the option's name and its tick box, offered or
// withdrawn together. The whole tile takes the press; the name is drawn over it.
Item {
    id: offer

    property string labelName: ""
    property string tickName: ""
    property string buttonName: ""
    property string toggleName: ""
    property string subtitle: ""

    width: parent ? parent.width : 300
    height: Math.max(choice.implicitHeight, words.implicitHeight + 24)
    visible: tick.view.visible
    readonly property ElementBinding offerLabel: ElementBinding { name: offer.labelName }

    CmPanel {
        id: tick
        name: offer.tickName
        anchors.fill: parent
        fade: false
        CmChoice {
            id: choice
            anchors.fill: parent
            name: offer.buttonName
            toggleName: offer.toggleName
            Accessible.name: offer.offerLabel.text + ", " + offer.subtitle
            text: ""
        }
    }
    Column {
        id: words
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: parent.width - 80
        spacing: 2
        CmLabel {
            name: offer.labelName
            width: parent.width
            font.pixelSize: Theme.fontButton
            font.weight: choice.chosen ? Font.Bold : Font.DemiBold
        }
        Text {
            width: parent.width
            text: offer.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.inkSoft
        }
    }
}
