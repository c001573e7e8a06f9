pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// One row of the players' records: a player (their name over their matches and wins, a rule
// above them), or one of the opponents they met, set in under them.
Item {
    id: row

    required property int kind
    required property string name
    required property string detail
    readonly property bool player: kind === PlayerRowsModel.Player

    implicitHeight: player ? playerColumn.implicitHeight + 22 : Math.max(opponent.implicitHeight, 34)
    height: implicitHeight

    Rectangle {
        visible: row.player
        y: 4
        width: parent.width
        height: 1
        color: Theme.line
    }
    Column {
        id: playerColumn
        visible: row.player
        y: 14
        width: parent.width
        spacing: 2
        Text {
            width: parent.width
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            color: Theme.ink
        }
        Text {
            width: parent.width
            text: row.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            color: Theme.courtInk
        }
    }
    Item {
        id: opponent
        visible: !row.player
        x: 16
        width: parent.width - 16
        height: parent.height
        implicitHeight: Math.max(against.implicitHeight, record.implicitHeight)
        Text {
            id: against
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - record.width - 12
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.ink
        }
        Text {
            id: record
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.detail
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.inkSoft
        }
    }
}
