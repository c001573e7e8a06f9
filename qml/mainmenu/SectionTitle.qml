import QtQuick
import Courtmark

// A small heading above a group of choices on a wizard card.
Text {
    width: parent ? parent.width : implicitWidth
    topPadding: 4
    textFormat: Text.PlainText
    // A heading longer than its card, as in a longer language, takes a second line, and a
    // word longer than the card is set a little smaller to fit.
    wrapMode: Text.Wrap
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 11
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
    font.weight: Font.DemiBold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1.2
    color: Theme.inkSoft
}
