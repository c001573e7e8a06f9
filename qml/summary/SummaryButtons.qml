pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// A summary's two buttons side by side: the way back and the share. The share controller holds
// the two (as "shareAppScore.mainMenuBtn" and "shareAppScore.shareBtn") to take them out of
// the picture and bring them back afterwards.
Row {
    id: buttons

    property string backName
    property string backText
    property string backAccessibleName: backText
    property string shareName

    height: Theme.touch
    spacing: Theme.spacing

    Item {
        objectName: "shareAppScore.mainMenuBtn"
        width: (parent.width - parent.spacing) / 2
        height: parent.height
        visible: Core.element("shareAppScore.mainMenuBtn").visible
        CmButton {
            name: buttons.backName
            anchors.fill: parent
            leftPadding: width < 200 ? 10 : 24
            rightPadding: leftPadding
            // A narrow button keeps its words and drops its picture.
            iconName: width < 190 ? "" : "back"
            variant: "outlined"
            text: buttons.backText
            Accessible.name: buttons.backAccessibleName
        }
    }
    Item {
        objectName: "shareAppScore.shareBtn"
        width: (parent.width - parent.spacing) / 2
        height: parent.height
        visible: Core.element("shareAppScore.shareBtn").visible
        CmButton {
            name: buttons.shareName
            anchors.fill: parent
            leftPadding: width < 200 ? 10 : 24
            rightPadding: leftPadding
            iconName: width < 190 ? "" : "share"
            text: "Share"
        }
    }
}
