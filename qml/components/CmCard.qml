import QtQuick
import Courtmark

// A rounded white card with a soft drawn shadow. Children go in its content column.
Item {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property color color: Theme.surface
    property real radius: Theme.radius
    property int padding: Theme.cardPadding

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding

    // Two offset layers stand in for elevation (no shader effects).
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 3
        anchors.bottomMargin: -3
        radius: card.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors.fill: face
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: card.radius
        color: Theme.shadow
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: card.radius
        color: card.color
        border.width: 1
        border.color: Theme.line
    }
    Column {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.spacing
    }
}
