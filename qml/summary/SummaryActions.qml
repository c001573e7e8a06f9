pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// A summary's three buttons: the same sides again over the way back and the share, or beside
// them on a wide window, where two rows would leave the result hardly any height. All three
// leave the picture while it is taken. Give the summary `rowsHeight` as its buttons' room.
Item {
    id: actions

    property bool wide
    property string rematchName
    property string backName
    property string backText
    property string backAccessibleName: backText
    property string shareName

    readonly property real rowsHeight: wide ? Theme.touch : 2 * Theme.touch + Theme.spacing
    readonly property real third: (width - 2 * Theme.spacing) / 3

    CmButton {
        name: actions.rematchName
        width: actions.wide ? actions.third : parent.width
        visible: Core.element("shareAppScore.mainMenuBtn").visible
        variant: "tonal"
        text: "Rematch"
    }

    SummaryButtons {
        anchors.bottom: parent.bottom
        x: actions.wide ? actions.third + Theme.spacing : 0
        width: actions.wide ? 2 * actions.third + Theme.spacing : parent.width
        backName: actions.backName
        backText: actions.backText
        backAccessibleName: actions.backAccessibleName
        shareName: actions.shareName
    }
}
