import QtQuick
import Courtmark

// Off the phone a shared picture is kept in the user's pictures folder, and a score sheet in
// the documents: this card says what and where, and opens the folder. It shows for a while
// after each file kept, or until closed.
Item {
    id: notice

    // The desktop's share sheet: savedHeadline, savedFolder, savedCount and openSavedFolder().
    required property QtObject sheet
    property bool showing: true

    objectName: "savedPictureNotice"
    anchors.fill: parent
    visible: showing

    Connections {
        target: notice.sheet
        function onFileSaved() {
            notice.showing = true
            hideLater.restart()
        }
    }
    Timer {
        id: hideLater
        interval: 12000
        running: true
        onTriggered: notice.showing = false
    }

    Rectangle {
        id: card
        width: Math.min(parent.width - 2 * Theme.margin, 520)
        height: column.implicitHeight + 2 * Theme.cardPadding
        anchors.horizontalCenter: parent.horizontalCenter
        // At the top, clear of the buttons along the bottom of every screen.
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        radius: Theme.radius
        color: Theme.surface
        border.width: 1
        border.color: Theme.line

        // Touches on the card stay on the card.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        Column {
            id: column
            x: Theme.cardPadding
            y: Theme.cardPadding
            width: parent.width - 2 * Theme.cardPadding
            spacing: Theme.spacing / 2

            Text {
                objectName: "savedFileHeadline"
                width: parent.width
                text: notice.sheet.savedHeadline
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "savedPictureFolder"
                width: parent.width
                text: notice.sheet.savedFolder
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.inkSoft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                width: parent.width
                spacing: Theme.spacing / 2
                CmButton {
                    objectName: "savedPictureClose"
                    width: (parent.width - parent.spacing) * 0.38
                    variant: "text"
                    text: qsTr("Close")
                    Accessible.name: qsTr("Close the notice")
                    onClicked: notice.showing = false
                }
                CmButton {
                    objectName: "savedPictureOpenFolder"
                    width: (parent.width - parent.spacing) * 0.62
                    wrap: true
                    variant: "tonal"
                    text: qsTr("Open folder")
                    Accessible.name: qsTr("Open the folder")
                    onClicked: {
                        notice.sheet.openSavedFolder()
                        notice.showing = false
                    }
                }
            }
        }
    }
}
