import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// What the settings sheet shows: the shade, and the sheet's face with a switch for each
// setting and the choice of look.
Item {
    // The sheet this face belongs to: closing the face closes it.
    property Item owner

    // A live score field: kept when the user leaves it or presses Enter.
    component LiveField: Basic.TextField {
        id: liveField
        property string title
        width: parent ? parent.width : 300
        implicitHeight: Theme.touch
        placeholderText: title
        Accessible.role: Accessible.EditableText
        Accessible.name: title
        leftPadding: 16
        rightPadding: 16
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        color: Theme.ink
        placeholderTextColor: Theme.inkSoft
        selectByMouse: true
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.surface
            border.width: liveField.activeFocus ? 2 : 1.5
            border.color: liveField.activeFocus ? Theme.court : Theme.line
        }
    }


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
        onClicked: owner.open = false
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
                        onClicked: owner.open = false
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
                SettingSwitch {
                    objectName: "settingsLiveScore"
                    title: "Live score"
                    detail: "Shows this court's score on the hall's screens, through the hall's broker."
                    on: liveScore.on
                    onClicked: liveScore.on = !liveScore.on
                }
                Column {
                    width: parent.width
                    spacing: Theme.spacing / 2
                    visible: liveScore.on
                    bottomPadding: Theme.spacing
                    LiveField {
                        objectName: "settingsLiveBroker"
                        title: "Broker address (mqtt://host:port)"
                        text: liveScore.broker
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                        onEditingFinished: liveScore.broker = text
                    }
                    LiveField {
                        objectName: "settingsLiveHall"
                        title: "Hall"
                        text: liveScore.hall
                        onEditingFinished: liveScore.hall = text
                    }
                    LiveField {
                        objectName: "settingsLiveCourt"
                        title: "Court"
                        text: liveScore.court
                        onEditingFinished: liveScore.court = text
                    }
                    LiveField {
                        objectName: "settingsLiveUser"
                        title: "User (if the broker asks)"
                        text: liveScore.user
                        onEditingFinished: liveScore.user = text
                    }
                    LiveField {
                        objectName: "settingsLivePassword"
                        title: liveScore.hasPassword ? "Password (kept; type to change)" : "Password (if the broker asks)"
                        echoMode: TextInput.Password
                        onEditingFinished: {
                            if (text !== "") {
                                liveScore.setPassword(text)
                                text = ""
                            }
                        }
                    }
                    Text {
                        objectName: "settingsLiveStatus"
                        width: parent.width
                        text: liveScore.status
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        color: Theme.inkSoft
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }
}
