import QtQuick
import Courtmark

// An export or import under way: what it is, a bar of how far it has come, and its cancel.
// The bar draws the fraction done, as the history's model gives it.
CmDialog {
    id: work
    required property real done
    name: "matchHistory.workPanel"
    Accessible.name: Core.element("matchHistory.workText").text

    CmLabel {
        name: "matchHistory.workText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        font.weight: Font.Bold
    }
    Rectangle {
        id: track
        readonly property real done: Math.max(0, Math.min(1, work.done))
        width: parent.width
        height: 10
        radius: 5
        color: Theme.line
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("Progress %1 %").arg(Math.round(done * 100))
        Rectangle {
            width: parent.width * track.done
            height: parent.height
            radius: parent.radius
            color: Theme.court
        }
        // The fraction as the core writes it, for scripts; the bar draws the model's.
        CmLabel {
            id: progress
            name: "matchHistory.workProgress"
            opacity: 0
            Accessible.ignored: true
        }
    }
    CmButton {
        name: "matchHistory.workCancelBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        variant: "tonal"
        text: Core.element("matchHistory.workCancelBtn").text
    }
}
