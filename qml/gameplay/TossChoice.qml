import QtQuick
import Courtmark

// One side on the toss asked on the scoreboard's first screen: its name, and what it chose if
// it won the toss: to serve or to receive (one tap takes the toss and with it the first
// server), or the end left or right of the umpire, which stays marked while the other side
// chooses to serve or to receive.
Column {
    id: side

    property string labelName
    property string serveName
    property string receiveName
    property string leftEndName
    property string leftEndToggleName
    property string rightEndName
    property string rightEndToggleName
    property color accent: Theme.team1
    readonly property ElementBinding label: ElementBinding { name: side.labelName }

    spacing: 6

    Row {
        width: parent.width
        spacing: 8
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 24
            radius: 5
            color: side.accent
        }
        // A long name takes a second line, smaller if it must; only a name too long even
        // then is cut short, rather than pushing the choices off the card.
        Text {
            width: parent.width - 18
            anchors.verticalCenter: parent.verticalCenter
            text: side.label.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            font.weight: Font.Bold
            color: Theme.ink
        }
    }
    Row {
        width: parent.width
        spacing: Theme.spacing
        CmButton {
            name: side.serveName
            width: (parent.width - parent.spacing) / 2
            leftPadding: 12
            rightPadding: 12
            fill: side.accent
            text: qsTr("Serve")
            Accessible.name: qsTr("%1 won the toss and serves").arg(side.label.text)
        }
        CmButton {
            name: side.receiveName
            width: (parent.width - parent.spacing) / 2
            leftPadding: 12
            rightPadding: 12
            variant: "outlined"
            fill: side.accent
            text: qsTr("Receive")
            Accessible.name: qsTr("%1 won the toss and receives").arg(side.label.text)
        }
    }
    // The end: a tile each, the width of the card.
    Repeater {
        model: [{name: side.leftEndName, toggle: side.leftEndToggleName, text: qsTr("Left end"),
                 spoken: qsTr("%1 won the toss and took the end left of the umpire")},
                {name: side.rightEndName, toggle: side.rightEndToggleName, text: qsTr("Right end"),
                 spoken: qsTr("%1 won the toss and took the end right of the umpire")}]
        CmChoice {
            required property var modelData
            name: modelData.name
            toggleName: modelData.toggle
            width: side.width
            height: Theme.touch
            tight: true
            accent: side.accent
            text: modelData.text
            Accessible.name: modelData.spoken.arg(side.label.text)
        }
    }
}
