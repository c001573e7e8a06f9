import QtQuick
import Courtmark

// "not saved", under the top bar, while what is played is not kept; why, beneath it. It
// places itself: the scoreboard only puts it in.
Rectangle {
    id: notice
    readonly property bool shown: Core.element("saveNotice.notSaved").visible
    anchors.horizontalCenter: parent.horizontalCenter
    y: screen.landscape ? 52 : 96
    z: 30
    width: Math.min(parent.width - 2 * Theme.margin, 420)
    height: column.implicitHeight + Theme.spacing
    radius: Theme.radius
    color: Theme.danger
    visible: shown
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Core.element("saveNotice.notSaved").text + ". "
                     + Core.element("saveNotice.notSavedWhy").text

    Column {
        id: column
        anchors.centerIn: parent
        width: notice.width - 2 * Theme.spacing
        CmLabel {
            name: "saveNotice.notSaved"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontButton
            font.weight: Font.Bold
            color: Theme.inkOnCourt
        }
        CmLabel {
            name: "saveNotice.notSavedWhy"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSmall
            color: Theme.inkOnCourt
        }
    }
}
