import QtQuick
import Courtmark

// A set or point option: the element's own look shows the choice. A chosen option can no
// longer be pressed and wears a black outline; a free one wears the layout's colour. The
// figure is large, its unit beneath it.
CmChoice {
    id: option

    chosen: view.exists && !view.interactable
    implicitWidth: 140
    implicitHeight: 84

    background: Rectangle {
        radius: Theme.radiusSmall + 4
        color: option.chosen ? Theme.courtTint : (option.down ? Theme.surfaceSunk : Theme.surface)
        border.width: option.chosen ? 3 : 2
        // The chosen option's black outline would vanish on the dark look's surface.
        border.color: option.chosen && Theme.dark ? Theme.ink
                                                 : (option.view.exists ? option.view.outline : Theme.line)
        Behavior on color {
            ColorAnimation { duration: Theme.pressMs }
        }
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 0
            // The figure, led by the tick of the chosen option, so that neither covers the
            // other however narrow the option.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Rectangle {
                    visible: option.chosen
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: 12
                    // The tick is drawn white: on the dark look's light ink it would vanish.
                    color: Theme.dark ? Theme.court : Theme.ink
                    Image {
                        anchors.centerIn: parent
                        source: Theme.icon("tick")
                        // Qt 6.4's qmllint resolves no QSize.
                        // qmllint disable property type unqualified
                        sourceSize.width: 16
                        sourceSize.height: 16
                        // qmllint enable property type unqualified
                    }
                }
                Text {
                    text: option.text
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                    color: Theme.ink
                }
            }
            // A unit longer than a narrow option is made smaller to fit, never drawn past it.
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, option.availableWidth - 12)
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                elide: Text.ElideRight
                text: option.subtitle
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.inkSoft
            }
        }
    }
}
