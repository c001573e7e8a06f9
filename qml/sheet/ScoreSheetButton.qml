import QtQuick
import Courtmark

// The summary's way to the match's score sheet: it opens the sheet's details
// (ScoreSheetDialog), where the sheet is made.
CmButton {
    name: "scoreSheetShare.scoreSheetBtn"
    leftPadding: width < 200 ? 10 : 24
    rightPadding: leftPadding
    // A narrow button keeps its words and drops its picture.
    iconName: width < 190 ? "" : "sheet"
    text: qsTr("Score sheet")
    Accessible.name: qsTr("Score sheet of the match")
}
