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
        // A long name is cut short rather than pushing the choices off the card.
        Text {
            width: parent.width - 18
            text: side.label.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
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
            text: "Serve"
            Accessible.name: side.label.text + " won the toss and serves"
        }
        CmButton {
            name: side.receiveName
            width: (parent.width - parent.spacing) / 2
            leftPadding: 12
            rightPadding: 12
            variant: "outlined"
            fill: side.accent
            text: "Receive"
            Accessible.name: side.label.text + " won the toss and receives"
        }
    }
    // The end: a tile each, the width of the card.
    Repeater {
        model: [{name: side.leftEndName, toggle: side.leftEndToggleName, text: "Left end",
                 spoken: "left"},
                {name: side.rightEndName, toggle: side.rightEndToggleName, text: "Right end",
                 spoken: "right"}]
        CmChoice {
            required property var modelData
            name: modelData.name
            toggleName: modelData.toggle
            width: side.width
            height: Theme.touch
            tight: true
            accent: side.accent
            text: modelData.text
            Accessible.name: side.label.text + " won the toss and took the end " + modelData.spoken
                             + " of the umpire"
        }
    }
}
