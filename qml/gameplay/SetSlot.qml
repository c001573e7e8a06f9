import QtQuick
import Courtmark

// A set's slot in the row of sets: its caption ("1st") over its final score once played.
Item {
    id: slot

    property string name
    property string captionName
    property string scoreName
    readonly property ElementBinding view: ElementBinding { name: slot.name }
    readonly property bool played: Core.element(scoreName).text !== ""

    objectName: name
    visible: view.visible
    implicitHeight: 58

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: slot.played ? Theme.surface : Theme.surfaceSunk
        border.width: 1
        border.color: Theme.line
    }
    Column {
        anchors.centerIn: parent
        spacing: 1
        CmLabel {
            name: slot.captionName
            anchors.horizontalCenter: parent.horizontalCenter
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontSmall - 1
            font.weight: Font.DemiBold
            font.letterSpacing: 0.5
            color: Theme.inkSoft
        }
        CmLabel {
            name: slot.scoreName
            // An unplayed set's score takes no room: the dash stands in its place.
            visible: view.visible && slot.played
            anchors.horizontalCenter: parent.horizontalCenter
            width: slot.width - 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            // Three slots side by side in a narrow column: the score shrinks to fit.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            font.pixelSize: Theme.fontTitle - 2
            font.weight: Font.Bold
            color: Theme.ink
        }
        // Room kept for the score before the set is played.
        Text {
            visible: !slot.played
            anchors.horizontalCenter: parent.horizontalCenter
            text: "–"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle - 2
            color: Theme.inkSoft
        }
    }
}
