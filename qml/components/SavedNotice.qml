import QtQuick
import Courtmark

// Off the phone, a file the app kept where the user keeps files: this card says where, and
// opens the folder. It tells of one of two things:
// - a picture the desktop's share sheet kept (`sheet`: savedFolder, savedCount and
//   openSavedFolder()): it shows for a while after each picture kept, or until closed;
// - a file the core kept (an export): `panel` names the core's notice, `detailName` its
//   path, `closeName` and `openName` its buttons; the core shows it and lets it go.
Item {
    id: notice

    // Names the card's parts for the tests and screen readers: key + "Notice", "Folder",
    // "Close", "OpenFolder" (the core's names stand instead where it has them).
    property string key: "saved"
    property string title: ""
    // Said of the button that opens the folder ("Open the pictures folder").
    property string openSays: "Open the folder"

    property QtObject sheet: null
    property string panel: ""
    property string detailName: ""
    property string closeName: ""
    property string openName: ""

    // The card sits at the top of what it fills, clear of the buttons along the bottom of every
    // screen; or at its foot, next to the buttons that made the file.
    property bool atFoot: false
    property bool showing: true
    readonly property ElementBinding panelView: ElementBinding { name: notice.panel }
    readonly property ElementBinding detailView: ElementBinding { name: notice.detailName }

    objectName: panel !== "" ? panel : key + "Notice"
    anchors.fill: parent
    visible: sheet !== null ? showing : panel !== "" && panelView.visible

    Connections {
        target: notice.sheet
        ignoreUnknownSignals: true
        function onPictureSaved() {
            notice.showing = true
            hideLater.restart()
        }
    }
    Timer {
        id: hideLater
        interval: 12000
        running: notice.sheet !== null
        onTriggered: notice.showing = false
    }

    Rectangle {
        id: card
        width: Math.min(parent.width - 2 * Theme.margin, 520)
        height: column.implicitHeight + 2 * Theme.cardPadding
        anchors.horizontalCenter: parent.horizontalCenter
        y: notice.atFoot ? parent.height - height - Theme.margin : Theme.margin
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
                width: parent.width
                text: notice.title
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
                objectName: notice.detailName !== "" ? notice.detailName : notice.key + "Folder"
                width: parent.width
                text: notice.sheet !== null ? notice.sheet.savedFolder : notice.detailView.text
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
                    name: notice.closeName
                    objectName: notice.closeName !== "" ? notice.closeName : notice.key + "Close"
                    width: (parent.width - parent.spacing) * 0.38
                    variant: "text"
                    text: "Close"
                    Accessible.name: "Close the notice"
                    onClicked: if (notice.sheet !== null) notice.showing = false
                }
                CmButton {
                    name: notice.openName
                    objectName: notice.openName !== "" ? notice.openName : notice.key + "OpenFolder"
                    width: (parent.width - parent.spacing) * 0.62
                    wrap: true
                    variant: "tonal"
                    text: "Open folder"
                    Accessible.name: notice.openSays
                    onClicked: {
                        if (notice.sheet === null) return
                        notice.sheet.openSavedFolder()
                        notice.showing = false
                    }
                }
            }
        }
    }
}
