import QtQuick
import Courtmark

// The scoreboard: two big sides to tap, the serve and where it is served from, the set clock
// and the sets of the match, and the panels that come up between rallies. Portrait first; in
// landscape the two sides stand next to each other.
Item {
    id: screen

    readonly property bool landscape: width > height * 1.2
    function el(name) { return core.element(name) }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The top bar: the menu, the set in play and the match format, the set clock, the date.
    Rectangle {
        id: bar
        width: parent.width
        height: 104
        color: Theme.court

        CmButton {
            id: menuButton
            objectName: "scoreMenuButton"
            x: 4
            y: 6
            width: Theme.touch
            height: Theme.touch
            leftPadding: 0
            rightPadding: 0
            variant: "text"
            fill: Theme.inkOnCourt
            onClicked: menu.open = true
            Column {
                anchors.centerIn: parent
                spacing: 5
                Repeater {
                    model: 3
                    Rectangle {
                        width: 22
                        height: 3
                        radius: 1.5
                        color: Theme.inkOnCourt
                    }
                }
            }
        }

        Column {
            anchors.left: menuButton.right
            anchors.leftMargin: 6
            anchors.right: clock.left
            anchors.rightMargin: 8
            y: 10
            spacing: 0
            CmLabel {
                name: "gamePlayManager.currentSet"
                width: parent.width
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.pixelSize: Theme.fontTitle + 2
                font.weight: Font.Bold
                color: Theme.inkOnCourt
            }
            CmLabel {
                name: "gamePlayManager.description"
                width: parent.width
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSmall
                color: Theme.courtLight
            }
        }

        // The set clock: hours, minutes, seconds.
        Rectangle {
            id: clock
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            y: 10
            width: clockRow.implicitWidth + 20
            height: 44
            radius: Theme.radiusSmall
            color: Theme.courtDark
            Row {
                id: clockRow
                anchors.centerIn: parent
                component ClockPart: CmLabel {
                    wrapMode: Text.NoWrap
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Theme.fontTitle + 2
                    font.weight: Font.Bold
                    color: Theme.inkOnCourt
                }
                component ClockColon: Text {
                    text: ":"
                    textFormat: Text.PlainText
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Theme.fontTitle + 2
                    color: Theme.courtLight
                }
                ClockPart { name: "gamePlayManager.hrLabel" }
                ClockColon {}
                ClockPart { name: "gamePlayManager.minLabel" }
                ClockColon {}
                ClockPart { name: "gamePlayManager.secLabel" }
            }
        }

        Rectangle {
            x: Theme.spacing
            y: 66
            width: kind.implicitWidth + 20
            height: 26
            radius: 13
            color: Theme.courtDark
            CmLabel {
                id: kind
                name: "gamePlayManager.matchDescription"
                anchors.centerIn: parent
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontSmall - 2
                font.weight: Font.Bold
                font.letterSpacing: 1.5
                color: Theme.shuttle
            }
        }
        CmLabel {
            name: "gamePlayManager.showDateTxt"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing + 4
            y: 70
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontSmall
            color: Theme.courtLight
        }
    }

    // The two sides, the court, the sets and the trails.
    Item {
        id: board
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        x: Theme.spacing
        width: parent.width - 2 * Theme.spacing

        readonly property real sideHeight: screen.landscape
            ? height
            : (height - court.height - slots.height - trails.height - 4 * Theme.spacing) / 2
        readonly property real sideWidth: screen.landscape ? (width * 0.6 - Theme.spacing) / 2
                                                           : width

        TeamSide {
            id: team1
            width: board.sideWidth
            height: board.sideHeight
            plusName: "gamePlayManager.team1Plus"
            minusName: "gamePlayManager.team1Minus"
            nameName: "gamePlayManager.team1Name"
            scoreName: "gamePlayManager.team1ScoreText"
            setsName: "gamePlayManager.setOwnTeam1"
            markerName: "gamePlayManager.serveTxtA"
            accent: Theme.team1
            tint: Theme.team1Light
        }

        ServiceCourt {
            id: court
            x: screen.landscape ? board.width * 0.6 + Theme.spacing : 0
            y: screen.landscape ? 0 : team1.height + Theme.spacing
            width: screen.landscape ? board.width * 0.4 - Theme.spacing : board.width
            height: screen.landscape ? Math.min(120, width / 2.4) : Math.min(132, width / 2.6)
            teamALeftArrow: "gamePlayManager.teamALeftArrow"
            teamARightArrow: "gamePlayManager.teamARightArrow"
            teamBLeftArrow: "gamePlayManager.teamBLeftArrow"
            teamBRightArrow: "gamePlayManager.teamBRightArrow"
            team1nameLeft: "gamePlayManager.team1nameLeft"
            team1nameRight: "gamePlayManager.team1nameRight"
            team2nameLeft: "gamePlayManager.team2nameLeft"
            team2nameRight: "gamePlayManager.team2nameRight"
        }

        TeamSide {
            id: team2
            x: screen.landscape ? board.sideWidth + Theme.spacing : 0
            y: screen.landscape ? 0 : court.y + court.height + Theme.spacing
            width: board.sideWidth
            height: board.sideHeight
            plusName: "gamePlayManager.team2Plus"
            minusName: "gamePlayManager.team2Minus"
            nameName: "gamePlayManager.team2Name"
            scoreName: "gamePlayManager.team2ScoreText"
            setsName: "gamePlayManager.setOwnTeam2"
            markerName: "gamePlayManager.serveTxtB"
            accent: Theme.team2
            tint: Theme.team2Light
        }

        // The sets of the match: one slot for a one-set match, three for best of three.
        Row {
            id: slots
            x: court.x
            y: screen.landscape ? court.y + court.height + Theme.spacing
                                : team2.y + team2.height + Theme.spacing
            width: court.width
            height: 58
            spacing: Theme.spacing
            readonly property int shown: (slot2.visible ? 1 : 0) + (slot3.visible ? 1 : 0)
                                         + (slot4.visible ? 1 : 0)
            readonly property real slotWidth: shown > 0
                ? (width - (shown - 1) * spacing) / shown : width
            SetSlot {
                id: slot2
                width: slots.slotWidth
                height: slots.height
                name: "gamePlayManager.scoreDisplay2"
                captionName: "gamePlayManager.scoreDisplay2Caption"
                scoreName: "gamePlayManager.scoreDisplay2Score"
            }
            SetSlot {
                id: slot3
                width: slots.slotWidth
                height: slots.height
                name: "gamePlayManager.scoreDisplay3"
                captionName: "gamePlayManager.scoreDisplay3Caption"
                scoreName: "gamePlayManager.scoreDisplay3Score"
            }
            SetSlot {
                id: slot4
                width: slots.slotWidth
                height: slots.height
                name: "gamePlayManager.scoreDisplay4"
                captionName: "gamePlayManager.scoreDisplay4Caption"
                scoreName: "gamePlayManager.scoreDisplay4Score"
            }
        }

        // Every set's record and rally-by-rally trail.
        Rectangle {
            id: trails
            x: court.x
            y: slots.y + slots.height + Theme.spacing
            width: court.width
            // As tall as the sets need, up to three sets' worth; the rest goes to the sides.
            height: screen.landscape ? board.height - y
                                     : Math.min(196, trailColumn.height + 2 * Theme.spacing)
            radius: Theme.radius
            color: Theme.surface
            border.width: 1
            border.color: Theme.line

            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.spacing
                contentHeight: trailColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: trailColumn
                    width: parent.width
                    spacing: 10
                    SetTrail {
                        width: parent.width
                        title: "Set 1"
                        name: "gamePlayManager.set1"
                        scoreName: "gamePlayManager.scoreShare1"
                        durationName: "gamePlayManager.TimeDisplaySet1"
                        trailAName: "gamePlayManager.finalSet1AScore"
                        trailBName: "gamePlayManager.finalSet1BScore"
                    }
                    SetTrail {
                        width: parent.width
                        title: "Set 2"
                        name: "gamePlayManager.set2"
                        scoreName: "gamePlayManager.scoreShare2"
                        durationName: "gamePlayManager.TimeDisplaySet2"
                        trailAName: "gamePlayManager.finalSet2AScore"
                        trailBName: "gamePlayManager.finalSet2BScore"
                    }
                    SetTrail {
                        width: parent.width
                        title: "Set 3"
                        name: "gamePlayManager.set3"
                        scoreName: "gamePlayManager.scoreShare3"
                        durationName: "gamePlayManager.TimeDisplaySet3"
                        trailAName: "gamePlayManager.finalSet3AScore"
                        trailBName: "gamePlayManager.finalSet3BScore"
                    }
                    // Kept with the others, though no set ever fills them.
                    CmLabel { name: "gamePlayManager.finalSet4AScore" }
                    CmLabel { name: "gamePlayManager.finalSet4BScore" }
                    CmLabel { name: "gamePlayManager.finalSet5AScore" }
                    CmLabel { name: "gamePlayManager.finalSet5BScore" }
                }
            }
        }
    }

    ScoreMenu {
        id: menu
        pointsName: "gamePlayManager.pointsButton"
        mainMenuName: "gamePlayManager.mainMenuButton"
    }

    // The panels, in the order they lie over each other.

    CmDialog {
        name: "gamePlayManager.serveScreen"
        title: "Who serves first?"
        message: "Sets are now played to 11 points."
        ServeChoiceTile {
            width: parent.width
            name: "gamePlayManager.serveTeamA"
            toggleName: "gamePlayManager.serve1Image"
            labelName: "gamePlayManager.serveTeamAName"
            accent: Theme.team1
        }
        ServeChoiceTile {
            width: parent.width
            name: "gamePlayManager.serveTeamB"
            toggleName: "gamePlayManager.serve2Image"
            labelName: "gamePlayManager.serveTeamBName"
            accent: Theme.team2
        }
        Item {
            width: parent.width
            height: Theme.touch
            CmButton {
                name: "gamePlayManager.serveOkBtn"
                anchors.fill: parent
                text: "Start the set"
            }
        }
    }

    CmDialog {
        id: interval
        name: "gamePlayManager.intervalScreen"
        title: "Interval"
        message: "Up to a minute's break for the players."
        readonly property bool counting: screen.el("intervalScript.timeOutTxt").visible
        Item {
            width: parent.width
            height: 150
            Rectangle {
                anchors.centerIn: parent
                width: 140
                height: 140
                radius: 70
                color: Theme.shuttleLight
                border.width: 6
                border.color: Theme.shuttle
            }
            CmLabel {
                name: "intervalScript.timeOutTxt"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -8
                wrapMode: Text.NoWrap
                font.family: "DejaVu Sans Mono"
                font.pixelSize: 64
                font.weight: Font.Bold
            }
            Text {
                visible: interval.counting
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 38
                text: "seconds"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.inkSoft
            }
            Text {
                visible: !interval.counting
                anchors.centerIn: parent
                text: "Time"
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                color: Theme.ink
            }
        }
        // Offered once the time is up, in the countdown's place.
        CmButton {
            name: "intervalScript.okBtn"
            width: parent.width
            text: "Play on"
        }
        CmButton {
            name: "intervalScript.intervalCancel"
            width: parent.width
            variant: "text"
            text: "End the break now"
        }
    }

    CmDialog {
        name: "intervalScript.interChangeScreen"
        title: "Change ends"
        message: "In the deciding set the players change ends at 11 points."
        Item {
            width: parent.width
            height: Theme.touch
            CmButton {
                name: "intervalScript.interchangeOk"
                anchors.fill: parent
                text: "OK"
            }
        }
    }

    CmDialog {
        name: "gamePlayManager.resultDisplay"
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: Theme.icon("trophy")
            sourceSize.width: 56
            sourceSize.height: 56
        }
        CmLabel {
            name: "gamePlayManager.resultMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            text: screen.el("gamePlayManager.team1ScoreText").text + " : "
                  + screen.el("gamePlayManager.team2ScoreText").text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.Black
            color: Theme.court
        }
        Item {
            width: parent.width
            height: Theme.touch
            CmButton {
                name: "gamePlayManager.resultOk"
                anchors.fill: parent
                text: "OK"
            }
        }
    }

    SummaryPanel {}

    // The share runs while this is up: it draws nothing, so the picture is the summary's, and
    // keeps fingers off until the share is done.
    Item {
        objectName: "gamePlayManager.shareDetails"
        anchors.fill: parent
        z: 100
        visible: screen.el("gamePlayManager.shareDetails").visible
        MouseArea {
            anchors.fill: parent
        }
        // A picture that could not be saved is not shared; the panel says so until it closes.
        CmCard {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 360)
            visible: screen.el("shareAppScore.saveFailed").visible
            CmLabel {
                name: "shareAppScore.saveFailed"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontButton
                font.weight: Font.DemiBold
                color: Theme.danger
            }
        }
    }

    CmDialog {
        name: "gamePlayManager.confirmationScreen"
        title: "Leave this match?"
        message: "The score is not kept. You go back to setting up a match."
        Row {
            width: parent.width
            height: Theme.touch
            spacing: Theme.spacing
            CmButton {
                name: "gamePlayManager.confirmationNo"
                width: (parent.width - parent.spacing) / 2
                variant: "tonal"
                text: "Stay"
            }
            CmButton {
                name: "gamePlayManager.confirmationYes"
                width: (parent.width - parent.spacing) / 2
                fill: Theme.danger
                text: "Leave"
            }
        }
    }
}
