import QtQuick
import Courtmark

// One side of the scoreboard: its name, its score large enough to read from three metres,
// its sets won and the serve marker. Nearly all of it is the side's plus area: a tap anywhere
// gives the side the rally. The small minus button takes the side's last point back and looks
// unavailable while it cannot be pressed.
Item {
    id: side

    property string plusName
    property string minusName
    property string nameName
    property string scoreName
    property string setsName
    property string markerName
    property color accent: Theme.team1
    property color tint: Theme.team1Light
    // Laid out for a short, wide band (portrait) or a tall one (landscape).
    property bool compact: height < 200

    readonly property var plus: core.element(plusName)

    // The plus area, under everything else of the side.
    Rectangle {
        id: plusArea
        objectName: side.plusName
        anchors.fill: parent
        radius: Theme.radius
        visible: side.plus.visible
        enabled: side.plus.interactable
        color: touch.pressed ? Qt.darker(side.tint, 1.08) : side.tint
        border.width: 2
        border.color: Qt.rgba(side.accent.r, side.accent.g, side.accent.b, 0.35)
        Behavior on color {
            ColorAnimation { duration: Theme.pressMs }
        }

        MouseArea {
            id: touch
            anchors.fill: parent
            onClicked: side.plus.tap()
        }
    }

    // The name, and the sets this side has won.
    Row {
        id: heading
        x: Theme.margin
        y: Theme.spacing
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 34
            radius: 5
            color: side.accent
        }
        CmLabel {
            name: side.nameName
            anchors.verticalCenter: parent.verticalCenter
            width: heading.width - 10 - sets.width - 2 * heading.spacing
            height: 40
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            // A long name shrinks to fit before it is cut short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
            elide: Text.ElideRight
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            color: Theme.ink
        }
        Rectangle {
            id: sets
            anchors.verticalCenter: parent.verticalCenter
            width: setsRow.implicitWidth + 24
            height: 40
            radius: 20
            color: Theme.surface
            border.width: 1.5
            border.color: Qt.rgba(side.accent.r, side.accent.g, side.accent.b, 0.5)
            Row {
                id: setsRow
                anchors.centerIn: parent
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "SETS"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall - 2
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1
                    color: Theme.inkSoft
                }
                CmLabel {
                    name: side.setsName
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    color: side.accent
                }
            }
        }
    }

    // The score, as large as the band allows.
    CmLabel {
        name: side.scoreName
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: side.compact ? 18 : 10
        wrapMode: Text.NoWrap
        font.pixelSize: Math.min(Theme.fontScore, side.height * 0.62)
        font.weight: Font.Black
        color: side.accent
    }

    // The serve marker: this side serves the next rally.
    CmPanel {
        name: side.markerName
        fade: false
        x: parent.width - width - Theme.margin
        y: parent.height - height - Theme.spacing
        width: serveRow.implicitWidth + 24
        height: 40
        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Theme.shuttle
        }
        Row {
            id: serveRow
            anchors.centerIn: parent
            spacing: 6
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: Theme.icon("shuttle")
                sourceSize.width: 26
                sourceSize.height: 26
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "SERVE"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                font.letterSpacing: 1
                color: Theme.ink
            }
        }
    }

    // A hint of what the band does, where there is room beside the score.
    Text {
        visible: side.width >= 340
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: side.compact ? 18 : 10
        text: "+1"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontHeadline
        font.weight: Font.Bold
        color: Qt.rgba(side.accent.r, side.accent.g, side.accent.b, 0.45)
    }

    // Take the last point back: small, and greyed while there is nothing this side can undo.
    Rectangle {
        id: minus
        readonly property var view: core.element(side.minusName)
        objectName: side.minusName
        x: Theme.margin
        y: parent.height - height - Theme.spacing
        width: 52
        height: 40
        radius: 20
        visible: view.visible
        enabled: view.interactable
        color: !enabled ? Theme.disabled : (minusTouch.pressed ? Qt.darker(side.accent, 1.2)
                                                                : side.accent)
        opacity: enabled ? 1 : 0.6
        Image {
            anchors.centerIn: parent
            source: Theme.icon("minus")
            sourceSize.width: 22
            sourceSize.height: 22
        }
        MouseArea {
            id: minusTouch
            anchors.fill: parent
            // A little larger than it looks, for a finger.
            anchors.margins: -8
            onClicked: minus.view.tap()
        }
    }
}
