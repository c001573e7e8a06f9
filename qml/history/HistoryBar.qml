import QtQuick
import Courtmark

// The court-green bar at the top of the history and of its players' records: a back chevron
// and the title; what else the bar offers goes at its right end (its children).
Rectangle {
    id: bar

    property string backName
    property string title
    default property alias actions: actionRow.data

    width: parent.width
    height: 64
    color: Theme.court

    CmButton {
        name: bar.backName
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touch
        height: Theme.touch
        leftPadding: 0
        rightPadding: 0
        variant: "text"
        fill: Theme.inkOnCourt
        Accessible.name: qsTr("Back")
        // A chevron in the bar's ink.
        Item {
            anchors.centerIn: parent
            width: 16
            height: 20
            Rectangle {
                x: 2; y: 5; width: 13; height: 3; radius: 1.5
                color: Theme.inkOnCourt
                rotation: -45
            }
            Rectangle {
                x: 2; y: 12; width: 13; height: 3; radius: 1.5
                color: Theme.inkOnCourt
                rotation: 45
            }
        }
    }
    Text {
        x: Theme.touch + 12
        width: actionRow.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        textFormat: Text.PlainText
        // Set smaller before it is cut short.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
        color: Theme.inkOnCourt
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
}
