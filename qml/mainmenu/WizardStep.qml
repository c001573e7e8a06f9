import QtQuick
import Courtmark

// One step of the set-up wizard: a card shown while its panel element is visible, with the
// step's title, a line of help, its choices, and its OK at the foot. The OK's place is kept
// while the OK is still hidden, so the card does not jump when it appears.
CmPanel {
    id: step

    // The title: fixed text, or the label element named in `titleName`.
    property string title: ""
    property string titleName: ""
    property string hint: ""
    property string okName: ""
    property string okText: "OK"
    default property alias content: body.data

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, card.height + 2 * Theme.margin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        CmCard {
            id: card
            width: Math.min(scroller.width - 2 * Theme.margin, 480)
            x: (scroller.width - width) / 2
            y: Math.max(Theme.margin, (scroller.height - height) / 2)
            spacing: Theme.spacing + 4

            Text {
                visible: step.titleName === ""
                width: parent.width
                text: step.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                color: Theme.ink
            }
            CmLabel {
                visible: step.titleName !== "" && (view ? view.visible : false)
                name: step.titleName
                width: parent.width
                font.pixelSize: Theme.fontTitle + 2
                font.weight: Font.Bold
            }
            Text {
                visible: step.hint !== ""
                width: parent.width
                text: step.hint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.inkSoft
            }
            Column {
                id: body
                width: parent.width
                spacing: Theme.spacing
            }
            Item {
                visible: step.okName !== ""
                width: parent.width
                height: Theme.touch
                CmButton {
                    name: step.okName
                    width: parent.width
                    height: parent.height
                    text: step.okText
                    opacity: visible ? 1 : 0
                    Behavior on opacity {
                        NumberAnimation { duration: Theme.fadeMs }
                    }
                }
            }
        }
    }
}
