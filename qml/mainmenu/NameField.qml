import QtQuick
import Courtmark

// A name box with its side's colour mark and caption above it.
Column {
    id: entry

    property string name: ""
    property string caption: ""
    property string placeholder: ""
    property color mark: Theme.court

    width: parent ? parent.width : 300
    spacing: 6

    Row {
        id: captionRow
        width: parent.width
        spacing: 8
        Rectangle {
            id: captionMark
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 6
            color: entry.mark
        }
        // A caption with a long name in it is cut short, not drawn past the card.
        Text {
            width: Math.min(implicitWidth, captionRow.width - captionMark.width - captionRow.spacing)
            elide: Text.ElideRight
            text: entry.caption
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
    }
    CmTextField {
        name: entry.name
        width: parent.width
        placeholderText: entry.placeholder
        Accessible.name: entry.caption
        // Names are kept in capitals, so the keyboard starts in them. (Qt 6.4's qmllint knows
        // no type for the hints.)
        // qmllint disable type
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
        // qmllint enable type
    }
}
