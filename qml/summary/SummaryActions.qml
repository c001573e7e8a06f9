pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// A summary's buttons: the same sides again and the score sheet over the way back and the
// share, or all four in one row on a wide window, where two rows would leave the result hardly
// any height. They leave the picture while it is taken. Give the summary `rowsHeight` as its
// buttons' room.
Item {
    id: actions

    property bool wide
    property string rematchName
    property string backName
    property string backText
    property string backAccessibleName: backText
    property string shareName

    readonly property real rowsHeight: wide ? Theme.touch : 2 * Theme.touch + Theme.spacing
    readonly property real quarter: (width - 3 * Theme.spacing) / 4
    readonly property bool shown: Core.element("shareAppScore.mainMenuBtn").visible

    CmButton {
        id: rematch
        name: actions.rematchName
        width: actions.wide ? actions.quarter : (parent.width - Theme.spacing) / 2
        leftPadding: width < 200 ? 10 : 24
        rightPadding: leftPadding
        visible: actions.shown
        variant: "tonal"
        text: qsTr("Rematch")
    }
    ScoreSheetButton {
        x: rematch.width + Theme.spacing
        width: rematch.width
        variant: "tonal"
        iconName: ""
        visible: actions.shown
    }

    SummaryButtons {
        anchors.bottom: parent.bottom
        x: actions.wide ? 2 * (actions.quarter + Theme.spacing) : 0
        width: actions.wide ? 2 * actions.quarter + Theme.spacing : parent.width
        backName: actions.backName
        backText: actions.backText
        backAccessibleName: actions.backAccessibleName
        shareName: actions.shareName
    }
}
