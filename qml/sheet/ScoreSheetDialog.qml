import QtQuick
import Courtmark

// The score sheet's optional details, kept with the match, and the button that makes the
// sheet: shared on a phone, saved on a desktop, and the panel says which and where.
CmDialog {
    id: dialog
    name: "scoreSheetShare.sheetScreen"
    title: "Score sheet"
    message: "Event, court and officials are optional: what is left empty stays a line to write on."
    cardWidth: Math.min(width - 2 * Theme.margin, wide ? 620 : 420)

    Grid {
        width: parent.width
        columns: dialog.wide ? 2 : 1
        spacing: Theme.spacing
        readonly property real cell: dialog.wide ? (width - spacing) / 2 : width
        CmTextField {
            name: "scoreSheetShare.sheetEvent"
            width: parent.cell
            placeholderText: "Event"
        }
        CmTextField {
            name: "scoreSheetShare.sheetCourt"
            width: parent.cell
            placeholderText: "Court"
        }
        CmTextField {
            name: "scoreSheetShare.sheetUmpire"
            width: parent.cell
            placeholderText: "Umpire"
        }
        CmTextField {
            name: "scoreSheetShare.sheetServiceJudge"
            width: parent.cell
            placeholderText: "Service judge"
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
            width: (parent.width - parent.spacing) / 2
            variant: "outlined"
            text: "Close"
            Accessible.name: "Close the score sheet"
        }
        CmButton {
            name: "scoreSheetShare.sheetMakeBtn"
            width: (parent.width - parent.spacing) / 2
            // A narrow button keeps its words and drops its picture.
            leftPadding: width < 200 ? 10 : 24
            rightPadding: leftPadding
            iconName: width < 190 ? "" : "sheet"
            text: "Make sheet"
            Accessible.name: "Make the score sheet"
        }
    }
}
