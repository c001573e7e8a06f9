import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// One side on the toss card: its caption, its name or names, and whether it won the toss.
Basic.AbstractButton {
    id: tile

    property string name: ""
    readonly property ElementBinding view: ElementBinding { name: tile.name }
    property string toggleName: ""
    readonly property ElementBinding toggleView: ElementBinding { name: tile.toggleName }
    readonly property bool chosen: toggleView.enabled
    property string labelName: ""
    property string caption: ""
    property color accent: Theme.team1

    objectName: name
    visible: view.visible
    enabled: view.interactable
    implicitWidth: 300
    implicitHeight: Math.max(96, content.implicitHeight + 28)
    // Qt 6.4's qmllint knows no type for the focus policy.
    // qmllint disable type
    focusPolicy: Qt.NoFocus
    // qmllint enable type
    onClicked: view.tap()

    Accessible.role: Accessible.RadioButton
    Accessible.name: caption + ": " + label.text
    readonly property ElementBinding label: ElementBinding { name: tile.labelName }
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: Theme.radiusSmall + 4
        color: tile.chosen ? Qt.rgba(tile.accent.r, tile.accent.g, tile.accent.b, 0.12)
                           : (tile.down ? Theme.surfaceSunk : Theme.surface)
        border.width: tile.chosen ? 3 : 1.5
        border.color: tile.chosen ? tile.accent : Theme.line
        // The side's colour along the leading edge.
        Rectangle {
            x: 10
            y: 14
            width: 5
            height: parent.height - 28
            radius: 2.5
            color: tile.accent
        }
    }

    // The tile sizes itself by its content, so the content is made at once (with its ids)
    // rather than deferred.
    // qmllint disable deferred-property-id
    contentItem: Item {
        // qmllint enable deferred-property-id
        Column {
            id: content
            anchors.verticalCenter: parent.verticalCenter
            x: 28
            // Clear of the coin by a gap of its own.
            width: parent.width - x - badge.width - badge.anchors.rightMargin - 12
            spacing: 4
            Text {
                text: tile.caption
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
                font.letterSpacing: 1.2
                color: tile.accent
            }
            CmLabel {
                name: tile.labelName
                width: parent.width
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                // Under its caption, at the tile's leading edge, whatever the script of the
                // name: a right-to-left name would otherwise run against the coin.
                horizontalAlignment: Text.AlignLeft
            }
        }
        // A coin: gold with a tick once this side has won the toss, an empty ring before.
        Rectangle {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: 40
            height: 40
            radius: 20
            color: tile.chosen ? Theme.shuttle : "transparent"
            border.width: tile.chosen ? 0 : 2
            border.color: Theme.line
            Image {
                anchors.centerIn: parent
                visible: tile.chosen
                source: Theme.icon("tick")
                // Qt 6.4's qmllint resolves no QSize.
                // qmllint disable property type unqualified
                sourceSize.width: 22
                sourceSize.height: 22
                // qmllint enable property type unqualified
            }
        }
    }
}
