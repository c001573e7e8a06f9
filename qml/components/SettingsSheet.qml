import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// The user's settings, over whichever screen is up: background music, sounds, the spoken score
// calls, keeping the screen on during a match, and the look. Every change is kept at once.
// Back or a touch on the shade closes it.
Item {
    id: sheet

    property bool open: false
    onOpenChanged: Core.holdBack(sheet, open)
    Component.onDestruction: Core.holdBack(sheet, false)
    // A new screen starts with the sheet closed.
    Connections {
        target: Core
        function onSwitchesChanged() { sheet.open = false }
    }

    objectName: "settingsSheet"
    anchors.fill: parent
    visible: open
    z: 100

    component SettingSwitch: Basic.AbstractButton {
        id: row
        property string title
        property string detail
        property bool on

        width: parent ? parent.width : 300
        implicitHeight: Math.max(Theme.touch, texts.implicitHeight + 16)
        focusPolicy: Qt.NoFocus
        checkable: true
        checked: on

        background: Rectangle {
            radius: Theme.radiusSmall
            color: row.down ? Theme.surfaceSunk : "transparent"
        }
        contentItem: Item {
            Column {
                id: texts
                anchors.left: parent.left
                anchors.right: track.left
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: row.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
                Text {
                    width: parent.width
                    visible: row.detail !== ""
                    text: row.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.inkSoft
                }
            }
            // The switch's track and knob.
            Rectangle {
                id: track
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 52
                height: 32
                radius: 16
                color: row.on ? Theme.court : Theme.disabled
                Rectangle {
                    x: row.on ? parent.width - width - 4 : 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: 12
                    color: "#FFFFFF"
                }
            }
        }
    }

    component LookOption: Basic.AbstractButton {
        id: option
        property string look
        readonly property bool chosen: preferences.look === look
        implicitHeight: Theme.touch - 8
        focusPolicy: Qt.NoFocus
        onClicked: preferences.look = look
        background: Rectangle {
            radius: height / 2
            color: option.chosen ? Theme.court : (option.down ? Theme.surfaceSunk : Theme.surface)
            border.width: option.chosen ? 0 : 1.5
            border.color: Theme.line
        }
        contentItem: Text {
            text: option.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            color: option.chosen ? Theme.inkOnCourt : Theme.ink
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: sheet.open = false
    }

    Rectangle {
        id: face
        width: Math.min(parent.width, 560)
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.min(content.implicitHeight + 2 * Theme.margin, parent.height)
        y: parent.height - height
        radius: Theme.radius
        color: Theme.surface
        // Touches on the sheet stay on the sheet.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.margin
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                width: parent.width
                spacing: Theme.spacing / 2

                Item {
                    width: parent.width
                    height: Theme.touch
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Settings"
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        color: Theme.ink
                    }
                    CmButton {
                        objectName: "settingsDone"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        variant: "text"
                        text: "Done"
                        onClicked: sheet.open = false
                    }
                }
                SettingSwitch {
                    objectName: "settingsMusic"
                    title: "Background music"
                    on: preferences.music
                    onClicked: preferences.music = !preferences.music
                }
                SettingSwitch {
                    objectName: "settingsSounds"
                    title: "Sounds"
                    detail: "Button clicks and the opening chime."
                    on: preferences.sounds
                    onClicked: preferences.sounds = !preferences.sounds
                }
                SettingSwitch {
                    objectName: "settingsScoreCalls"
                    title: "Score calls"
                    detail: "Speaks the score after every rally, as an umpire calls it."
                    on: preferences.scoreCalls
                    onClicked: preferences.scoreCalls = !preferences.scoreCalls
                }
                SettingSwitch {
                    objectName: "settingsKeepScreenOn"
                    title: "Keep the screen on during a match"
                    on: preferences.keepScreenOn
                    onClicked: preferences.keepScreenOn = !preferences.keepScreenOn
                }
                Text {
                    topPadding: Theme.spacing
                    text: "Look"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
                Row {
                    width: parent.width
                    spacing: Theme.spacing / 2
                    bottomPadding: Theme.spacing
                    LookOption {
                        objectName: "settingsLookSystem"
                        width: (parent.width - 2 * parent.spacing) / 3
                        look: "system"
                        text: "System"
                    }
                    LookOption {
                        objectName: "settingsLookLight"
                        width: (parent.width - 2 * parent.spacing) / 3
                        look: "light"
                        text: "Light"
                    }
                    LookOption {
                        objectName: "settingsLookDark"
                        width: (parent.width - 2 * parent.spacing) / 3
                        look: "dark"
                        text: "Dark"
                    }
                }
            }
        }
    }
}
