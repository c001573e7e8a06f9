import QtQuick
import Courtmark

// The score sheet's optional details, kept with the match, and the button that makes the
// sheet: shared on a phone, and the panel says so; saved on a desktop, where the panel closes
// and the notice of a file kept (SavedPictureNotice) says where.
CmDialog {
    id: dialog
    name: "scoreSheetShare.sheetScreen"
    title: qsTr("Score sheet")
    message: qsTr("Event, court and officials are optional: what is left empty stays a line to write on.")
    cardWidth: Math.min(width - 2 * Theme.margin, wide ? 620 : 420)

    // A detail's caption stays above its box: a box filled with the day's details still says
    // what it holds.
    component Detail: Column {
        id: detail
        property string name
        property string caption
        spacing: 4
        Text {
            width: parent.width
            text: detail.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
        CmTextField {
            name: detail.name
            width: parent.width
            Accessible.name: detail.caption
        }
    }

    Grid {
        width: parent.width
        // On its side the four in one row: the card has more width than height.
        columns: dialog.wide ? 4 : 1
        rowSpacing: Theme.spacing
        columnSpacing: Theme.spacing
        readonly property real cell: dialog.wide ? (width - 3 * columnSpacing) / 4 : width
        Detail {
            name: "scoreSheetShare.sheetEvent"
            caption: qsTr("Event")
            width: parent.cell
        }
        Detail {
            name: "scoreSheetShare.sheetCourt"
            caption: qsTr("Court")
            width: parent.cell
        }
        Detail {
            name: "scoreSheetShare.sheetUmpire"
            caption: qsTr("Umpire")
            width: parent.cell
        }
        Detail {
            name: "scoreSheetShare.sheetServiceJudge"
            caption: qsTr("Service judge")
            width: parent.cell
        }
    }
    CmLabel {
        name: "scoreSheetShare.sheetMessage"
        width: parent.width
        visible: view.visible && text !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        font.pixelSize: Theme.fontSmall + 1
        color: Theme.courtInk
    }
    Row {
        width: parent.width
        height: Theme.touch
        spacing: Theme.spacing
        CmButton {
            name: "scoreSheetShare.sheetCloseBtn"
            width: (parent.width - parent.spacing) * 0.4
            // Room for a longer word than "Close".
            leftPadding: 10
            rightPadding: 10
            variant: "outlined"
            text: qsTr("Close")
            Accessible.name: qsTr("Close the score sheet")
        }
        CmButton {
            name: "scoreSheetShare.sheetMakeBtn"
            width: (parent.width - parent.spacing) * 0.6
            // A narrow button keeps its words and drops its picture.
            leftPadding: width < 200 ? 10 : 24
            rightPadding: leftPadding
            iconName: width < 190 ? "" : "sheet"
            text: qsTr("Make sheet")
            Accessible.name: qsTr("Make the score sheet")
        }
    }
}
