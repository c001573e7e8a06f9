import QtQuick
import QtQuick.Shapes
import Courtmark

// The links menu of the set-up screen: share the app, rate it, the maker's other apps and its
// four social pages. It also carries the app share panel, the picture that sharing the app
// sends: while that panel is up it covers the whole window, and whatever the window shows is
// what the screenshot holds.
Item {
    id: menu

    implicitWidth: 360
    implicitHeight: column.implicitHeight
    // A choice that leads away from the menu: the sheet closes.
    signal leaving()

    component Glyph: Shape {
        id: glyph
        property string kind: ""
        property color ink: Theme.inkOnCourt
        width: 24
        height: 24
        antialiasing: true

        // Share: three nodes joined by two strokes.
        ShapePath {
            strokeColor: glyph.kind === "share" ? glyph.ink : "transparent"
            strokeWidth: 2.2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            startX: 18; startY: 5
            PathLine { x: 6; y: 12 }
            PathLine { x: 18; y: 19 }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: glyph.kind === "share" ? glyph.ink : "transparent"
            PathAngleArc { centerX: 18; centerY: 5; radiusX: 3.4; radiusY: 3.4; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: glyph.kind === "share" ? glyph.ink : "transparent"
            PathAngleArc { centerX: 6; centerY: 12; radiusX: 3.4; radiusY: 3.4; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: glyph.kind === "share" ? glyph.ink : "transparent"
            PathAngleArc { centerX: 18; centerY: 19; radiusX: 3.4; radiusY: 3.4; sweepAngle: 360 }
        }
        // Rate: a five-pointed star.
        ShapePath {
            strokeColor: "transparent"
            fillColor: glyph.kind === "star" ? glyph.ink : "transparent"
            startX: 12; startY: 1.5
            PathLine { x: 15.1; y: 8.3 }
            PathLine { x: 22.5; y: 9.0 }
            PathLine { x: 16.9; y: 13.9 }
            PathLine { x: 18.5; y: 21.2 }
            PathLine { x: 12; y: 17.4 }
            PathLine { x: 5.5; y: 21.2 }
            PathLine { x: 7.1; y: 13.9 }
            PathLine { x: 1.5; y: 9.0 }
            PathLine { x: 8.9; y: 8.3 }
            PathLine { x: 12; y: 1.5 }
        }
    }

    // More apps: four tiles.
    component Tiles: Grid {
        property color ink: Theme.courtInk
        columns: 2
        spacing: 3
        Repeater {
            model: 4
            Rectangle { width: 10; height: 10; radius: 3; color: parent.ink }
        }
    }

    // A round button for one social page, its name written beneath.
    component SocialLink: Column {
        id: link
        property string name: ""
        property string caption: ""
        property string mark: ""
        default property alias extra: button.data
        spacing: 6

        CmButton {
            id: button
            name: link.name
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.touch
            height: Theme.touch
            radius: Theme.touch / 2
            leftPadding: 0
            rightPadding: 0
            variant: "tonal"
            Accessible.name: link.caption

            Text {
                anchors.centerIn: parent
                visible: link.mark !== ""
                text: link.mark
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                color: button.enabled ? Theme.courtInk : Theme.inkSoft
            }
        }
        Text {
            visible: button.visible
            anchors.horizontalCenter: parent.horizontalCenter
            text: link.caption
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.inkSoft
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: Theme.spacing

        // The menu's buttons: one column on a narrow window, two side by side on a wide one,
        // so that the sheet fits a phone on its side.
        Grid {
            id: actions
            width: parent.width
            columns: width >= 560 ? 2 : 1
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing
            readonly property real cell: (width - (columns - 1) * columnSpacing) / columns

            CmButton {
                name: "socialShare.shareButton"
                width: actions.cell
                text: qsTr("Share Courtmark")
                leftPadding: 56
                Glyph {
                    kind: "share"
                    x: 22
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            CmButton {
                name: "historyLink.historyButton"
                width: actions.cell
                variant: "tonal"
                text: qsTr("Match history")
                leftPadding: 56
                Image {
                    x: 22
                    anchors.verticalCenter: parent.verticalCenter
                    source: Theme.icon("racket")
                    sourceSize.width: 24
                    sourceSize.height: 24
                }
            }
            CmButton {
                name: "socialShare.rateButton"
                width: actions.cell
                variant: "tonal"
                text: qsTr("Rate Courtmark")
                leftPadding: 56
                Glyph {
                    kind: "star"
                    ink: Theme.shuttle
                    x: 22
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            CmButton {
                name: "socialShare.moreAppsButton"
                width: actions.cell
                variant: "tonal"
                text: qsTr("More apps")
                leftPadding: 56
                Tiles {
                    x: 22
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            CmButton {
                objectName: "linksMenuSettings"
                width: actions.cell
                variant: "outlined"
                text: qsTr("Settings")
                onClicked: {
                menu.leaving()
                settingsSheet.open = true
            }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Math.max(8, (column.width - 4 * 76) / 3)
            topPadding: 4

            SocialLink {
                width: 76
                name: "socialShare.facebookButton"
                caption: "Facebook"
                mark: "f"
            }
            SocialLink {
                width: 76
                name: "socialShare.twitterButton"
                caption: "Twitter"
                mark: "t"
            }
            SocialLink {
                width: 76
                name: "socialShare.googlePlusButton"
                caption: "Google+"
                mark: "g+"
            }
            SocialLink {
                width: 76
                name: "socialShare.instagramButton"
                caption: "Instagram"
                // A camera: rounded body and lens.
                Rectangle {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    radius: 7
                    color: "transparent"
                    border.width: 2.4
                    border.color: Theme.courtInk
                    Rectangle {
                        anchors.centerIn: parent
                        width: 10
                        height: 10
                        radius: 5
                        color: "transparent"
                        border.width: 2.4
                        border.color: Theme.courtInk
                    }
                    Rectangle {
                        x: 16
                        y: 4
                        width: 3
                        height: 3
                        radius: 1.5
                        color: Theme.courtInk
                    }
                }
            }
        }
    }

    // The app share panel. It covers the window so the picture is the app's own card, and it
    // appears at once: the picture is taken at the end of the frame that shows it.
    CmPanel {
        name: "socialShare.shareImage"
        fade: false
        parent: Window.contentItem ? Window.contentItem : menu
        x: 0
        y: 0
        width: Window.width
        height: Window.height
        z: 200

        // Nothing beneath can be pressed while the picture is on screen.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            preventStealing: true
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.courtDark
        }
        // Court lines, faint, for a floor to stand on.
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.78
            height: parent.height * 0.86
            color: "transparent"
            border.width: 3
            border.color: Qt.rgba(1, 1, 1, 0.10)
            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: 3
                color: Qt.rgba(1, 1, 1, 0.10)
            }
        }

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 420)
            spacing: Theme.spacing + 8

            // The shuttle: a cork and its skirt.
            Shape {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 132
                antialiasing: true
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: Theme.surface
                    startX: 40; startY: 92
                    PathLine { x: 8; y: 8 }
                    PathQuad { x: 112; y: 8; controlX: 60; controlY: -6 }
                    PathLine { x: 80; y: 92 }
                    PathLine { x: 40; y: 92 }
                }
                ShapePath {
                    strokeColor: Theme.line
                    strokeWidth: 2
                    fillColor: "transparent"
                    startX: 46; startY: 90
                    PathLine { x: 30; y: 10 }
                    PathMove { x: 60; y: 90 }
                    PathLine { x: 60; y: 4 }
                    PathMove { x: 74; y: 90 }
                    PathLine { x: 90; y: 10 }
                    PathMove { x: 18; y: 36 }
                    PathQuad { x: 102; y: 36; controlX: 60; controlY: 26 }
                }
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: Theme.shuttle
                    startX: 38; startY: 92
                    PathLine { x: 82; y: 92 }
                    PathArc { x: 38; y: 92; radiusX: 22; radiusY: 22 }
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Courtmark"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDisplay
                font.weight: Font.Bold
                color: Theme.inkOnCourt
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("The badminton score at the court side: one tap a rally, every set timed, the match summed up.")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.courtLight
            }
            CmCard {
                width: parent.width
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Download the app 'Courtmark' on play store")
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    font.weight: Font.DemiBold
                    color: Theme.ink
                }
            }
            // A picture that could not be saved is not shared; the panel says so until it
            // closes.
            CmCard {
                width: parent.width
                visible: Core.element("shareApp.saveFailed").visible
                CmLabel {
                    name: "shareApp.saveFailed"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.fontButton
                    font.weight: Font.DemiBold
                    color: Theme.danger
                }
            }
        }
    }
}
