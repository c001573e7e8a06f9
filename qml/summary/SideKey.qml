pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// Who is drawn in which colour: each side's colour with its names and partners, as the
// summary's graphs and statistics key them.
Column {
    id: key

    property SummaryNames names

    spacing: 4

    Repeater {
        model: [{ name: key.names.team1Name, colour: Theme.team1 },
                { name: key.names.team2Name, colour: Theme.team2 }]
        Row {
            id: side
            required property var modelData
            width: key.width
            spacing: 8
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 4
                color: side.modelData.colour
            }
            Text {
                width: parent.width - 26
                text: Core.element(side.modelData.name).text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
                color: Theme.inkSoft
            }
        }
    }
}
