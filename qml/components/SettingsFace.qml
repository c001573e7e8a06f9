import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// What the settings sheet shows: the shade, and the sheet's face with a switch for each
// setting, the choice of look and what each key does on the scoreboard.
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
        Accessible.role: Accessible.CheckBox
        Accessible.name: title
        Accessible.description: detail
        Accessible.checkable: true
        Accessible.checked: on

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
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: chosen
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

    component LanguageOption: Basic.AbstractButton {
        id: language
        property string code
        readonly property bool chosen: preferences.language === code
        implicitHeight: Theme.touch - 8
        implicitWidth: Math.max(Theme.touch + 16, label.implicitWidth + 2 * Theme.spacing)
        focusPolicy: Qt.NoFocus
        onClicked: preferences.language = code
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: chosen
        background: Rectangle {
            radius: height / 2
            color: language.chosen ? Theme.court : (language.down ? Theme.surfaceSunk : Theme.surface)
            border.width: language.chosen ? 0 : 1.5
            border.color: Theme.line
        }
        contentItem: Text {
            id: label
            text: language.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            color: language.chosen ? Theme.inkOnCourt : Theme.ink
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
        height: Math.min(header.height + content.implicitHeight + 2 * Theme.margin, parent.height)
        y: parent.height - height
        radius: Theme.radius
        color: Theme.surface
        // Touches on the sheet stay on the sheet.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        // The title and Done stay in place while the settings scroll beneath them.
        Item {
            id: header
            x: Theme.margin
            y: Theme.margin / 2
            width: parent.width - 2 * Theme.margin
            height: Theme.touch
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Settings")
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
                text: qsTr("Done")
                onClicked: owner.open = false
            }
        }
        // A rule under the title once the settings have scrolled beneath it.
        Rectangle {
            anchors.top: scroller.top
            width: parent.width
            height: 1
            color: Theme.line
            visible: scroller.contentY > 1
        }
        Flickable {
            id: scroller
            objectName: "settingsScroller"
            anchors.top: header.bottom
            anchors.topMargin: Theme.margin / 2
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            anchors.bottomMargin: Theme.margin
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // A mouse can drag it too; it shows while the settings move or the pointer is on it.
            Basic.ScrollBar.vertical: Basic.ScrollBar {
                parent: scroller.parent
                anchors.top: scroller.top
                anchors.bottom: scroller.bottom
                anchors.left: scroller.right
                width: Theme.margin - 4
            }

            // A wheel moves the settings by lines wherever it turns on the sheet, the title too;
            // each opening starts at the top.
            function wheelBy(wheel) {
                const step = wheel.pixelDelta.y !== 0
                        ? wheel.pixelDelta.y
                        : wheel.angleDelta.y / 120 * Qt.styleHints.wheelScrollLines * 20
                contentY = Math.max(0, Math.min(contentHeight - height, contentY - step))
            }
            Connections {
                target: owner
                function onOpenChanged() { if (owner.open) scroller.contentY = 0 }
            }

            Column {
                id: content
                width: parent.width
                spacing: Theme.spacing / 2

                SettingSwitch {
                    objectName: "settingsMusic"
                    title: qsTr("Background music")
                    on: preferences.music
                    onClicked: preferences.music = !preferences.music
                }
                SettingSwitch {
                    objectName: "settingsSounds"
                    title: qsTr("Sounds")
                    detail: qsTr("Button clicks and the opening chime.")
                    on: preferences.sounds
                    onClicked: preferences.sounds = !preferences.sounds
                }
                SettingSwitch {
                    objectName: "settingsScoreCalls"
                    title: qsTr("Score calls")
                    detail: qsTr("Speaks the score after every rally, as an umpire calls it.")
                    on: preferences.scoreCalls
                    onClicked: preferences.scoreCalls = !preferences.scoreCalls
                }
                SettingSwitch {
                    objectName: "settingsKeepScreenOn"
                    title: qsTr("Keep the screen on during a match")
                    on: preferences.keepScreenOn
                    onClicked: preferences.keepScreenOn = !preferences.keepScreenOn
                }
                SettingSwitch {
                    objectName: "settingsVolumeKeys"
                    visible: preferences.volumeKeysOffered
                    title: qsTr("Volume keys score rallies")
                    detail: qsTr("On the scoreboard, as listed below. Off: they set the volume.")
                    on: preferences.volumeKeys
                    onClicked: preferences.volumeKeys = !preferences.volumeKeys
                }
                Text {
                    topPadding: Theme.spacing
                    text: qsTr("Look")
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
                        text: qsTr("System")
                    }
                    LookOption {
                        objectName: "settingsLookLight"
                        width: (parent.width - 2 * parent.spacing) / 3
                        look: "light"
                        text: qsTr("Light")
                    }
                    LookOption {
                        objectName: "settingsLookDark"
                        width: (parent.width - 2 * parent.spacing) / 3
                        look: "dark"
                        text: qsTr("Dark")
                    }
                }
                SettingSwitch {
                    objectName: "settingsLiveScore"
                    title: qsTr("Live score")
                    detail: qsTr("Shows this court's score on the hall's screens, through the hall's broker.")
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
                        title: qsTr("Broker address (mqtt://host:port)")
                        text: liveScore.broker
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText
                        onEditingFinished: liveScore.broker = text
                    }
                    LiveField {
                        objectName: "settingsLiveHall"
                        title: qsTr("Hall")
                        text: liveScore.hall
                        onEditingFinished: liveScore.hall = text
                    }
                    LiveField {
                        objectName: "settingsLiveCourt"
                        title: qsTr("Court")
                        text: liveScore.court
                        onEditingFinished: liveScore.court = text
                    }
                    LiveField {
                        objectName: "settingsLiveUser"
                        title: qsTr("User (if the broker asks)")
                        text: liveScore.user
                        onEditingFinished: liveScore.user = text
                    }
                    LiveField {
                        objectName: "settingsLivePassword"
                        title: liveScore.hasPassword ? qsTr("Password (kept; type to change)") : qsTr("Password (if the broker asks)")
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
                Text {
                    topPadding: Theme.spacing
                    text: qsTr("Language")
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
                // Each language by its own name; the system's first.
                Flow {
                    width: parent.width
                    spacing: Theme.spacing / 2
                    bottomPadding: Theme.spacing / 2
                    LanguageOption {
                        objectName: "settingsLanguageSystem"
                        code: "system"
                        text: qsTr("System language")
                    }
                    Repeater {
                        model: preferences.languages
                        LanguageOption {
                            required property var modelData
                            objectName: "settingsLanguage_" + modelData.code
                            code: modelData.code
                            text: modelData.name
                        }
                    }
                }
                SettingSwitch {
                    objectName: "settingsCallsInLanguage"
                    title: qsTr("Score calls in this language")
                    detail: qsTr("Off: the calls keep the English of the Laws of Badminton.")
                    on: preferences.callsInLanguage
                    onClicked: preferences.callsInLanguage = !preferences.callsInLanguage
                }
                // What each key does on the scoreboard: a keyboard, a presenter's clicker or a
                // media remote scores hands-free.
                Text {
                    topPadding: Theme.spacing
                    text: qsTr("Keys on the scoreboard")
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
                Repeater {
                    model: preferences.keyList
                    Text {
                        required property string modelData
                        objectName: "settingsKey"
                        width: parent.width
                        text: modelData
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
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            Accessible.ignored: true
            onWheel: wheel => scroller.wheelBy(wheel)
        }
    }
}
