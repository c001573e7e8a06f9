import QtQuick
import Courtmark

// The scoreboard: two big sides to tap, the serve and where it is served from, the set clock
// and the sets of the match, and the panels that come up between rallies. Portrait first; in
// landscape the two sides stand next to each other.
Item {
    id: screen

    readonly property bool landscape: width > height * 1.2
    function el(name: string): ElementView { return Core.element(name) }

    // The match in play as numbers and rows, for what the views draw themselves.
    readonly property Scoreboard scoreboard: Scoreboard {}

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The top bar: the menu, the set in play and the match format, the set clock, the date.
    // Upright it takes two lines; on its side one, to leave the height to the scores.
    Rectangle {
        id: bar
        width: parent.width
        height: screen.landscape ? 48 : 92
        color: Theme.court

        CmButton {
            id: menuButton
            objectName: "scoreMenuButton"
            x: 2
            y: screen.landscape ? 0 : 4
            width: 48
            height: 48
            leftPadding: 0
            rightPadding: 0
            variant: "text"
            fill: Theme.inkOnCourt
            onClicked: menu.open = true
            Accessible.name: qsTr("Menu")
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
            anchors.leftMargin: 4
            anchors.right: screen.landscape ? kindPill.left : clock.left
            anchors.rightMargin: 8
            y: screen.landscape ? 3 : 6
            spacing: 0
            CmLabel {
                name: "gamePlayManager.currentSet"
                width: parent.width
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.pixelSize: screen.landscape ? Theme.fontButton : Theme.fontTitle
                font.weight: Font.Bold
                color: Theme.inkOnCourt
            }
            CmLabel {
                name: "gamePlayManager.description"
                width: parent.width
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSmall - (screen.landscape ? 1 : 0)
                color: Theme.courtLight
            }
        }

        // The set clock: hours, minutes, seconds.
        Rectangle {
            id: clock
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing
            y: screen.landscape ? 4 : 8
            width: clockRow.implicitWidth + 16
            height: 40
            radius: Theme.radiusSmall
            color: Theme.courtDark
            Row {
                id: clockRow
                anchors.centerIn: parent
                component ClockPart: CmLabel {
                    wrapMode: Text.NoWrap
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    color: Theme.inkOnCourt
                }
                component ClockColon: Text {
                    text: ":"
                    textFormat: Text.PlainText
                    font.family: "DejaVu Sans Mono"
                    font.pixelSize: Theme.fontTitle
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
            id: kindPill
            x: screen.landscape ? date.x - width - Theme.spacing : Theme.spacing
            y: screen.landscape ? (bar.height - height) / 2 : 58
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
        // New shuttles taken in the match, once there is one: the desk's count, said whole.
        CmLabel {
            name: "umpireDesk.shuttleCountTxt"
            visible: screen.scoreboard.shuttles > 0
            x: date.x - width - Theme.spacing
            y: date.y
            text: qsTr("Shuttles %1").arg(screen.scoreboard.shuttles)
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontSmall
            color: Theme.courtLight
        }
        CmLabel {
            id: date
            name: "gamePlayManager.showDateTxt"
            x: screen.landscape ? clock.x - width - Theme.spacing
                                : parent.width - width - Theme.spacing - 4
            y: screen.landscape ? (bar.height - height) / 2 : 62
            wrapMode: Text.NoWrap
            font.pixelSize: Theme.fontSmall
            color: Theme.courtLight
        }
    }

    // The two sides, the court, the sets and the trails. Upright, the sides take what the
    // court, the sets and at least one set's trail leave; on its side, the sides stand next
    // to each other and the rest goes in a column beside them.
    Item {
        id: board
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: screen.landscape ? 6 : Theme.spacing
        x: anchors.margins
        width: parent.width - 2 * x

        readonly property real gap: screen.landscape ? 6 : Theme.spacing
        // On its side each score needs a card about two thirds as wide as it is tall; the
        // column beside them keeps at least 180 px.
        readonly property real sidesWidth: screen.landscape
            ? Math.max(width * 0.6, Math.min(width - 180 - gap, 2 * (0.66 * height + 16) + gap))
            : width
        readonly property real columnWidth: screen.landscape ? width - sidesWidth - gap : width
        // On a tablet on its side (a window of 1000 px or more) the column is tall and no
        // wider than a phone's: the court is drawn deeper, so the players' names on it can
        // take two lines of a readable size.
        readonly property real courtHeight: screen.landscape
            ? (width >= 1000 ? Math.min(170, columnWidth / 1.8) : Math.min(120, columnWidth / 2.4))
            : Math.max(76, Math.min(132, width / 2.6, height * 0.16))
        readonly property real slotsHeight: 52
        // Every set's trail, or at least the first one's; the sides keep room for their score.
        readonly property real trailsWanted: trailColumn.height + 2 * trails.padding
        readonly property real trailsLeast: Math.min(trailsWanted, firstTrail.height + 2 * trails.padding)
        readonly property real fixedHeight: courtHeight + slotsHeight + 4 * gap
        // Every trail when the sides still get 160 px; otherwise the sides take up to 160 and
        // the trails what is left, never less than the first set's.
        readonly property real spare: height - fixedHeight
        readonly property real withAll: (spare - trailsWanted) / 2
        readonly property real withLeast: (spare - trailsLeast) / 2
        readonly property real sideHeight: screen.landscape
            ? height
            : Math.max(128, withAll >= 160 ? withAll : Math.min(withLeast, 160))
        readonly property real sideWidth: screen.landscape ? (sidesWidth - gap) / 2 : width

        TeamSide {
            id: team1
            width: board.sideWidth
            height: board.sideHeight
            team: "team1"
            plusName: "gamePlayManager.team1Plus"
            minusName: "gamePlayManager.team1Minus"
            nameName: "gamePlayManager.team1Name"
            scoreName: "gamePlayManager.team1ScoreText"
            setsName: "gamePlayManager.setOwnTeam1"
            markerName: "gamePlayManager.serveTxtA"
            cardsName: "umpireDesk.cardsTeam1Txt"
            accent: Theme.team1
            tint: Theme.team1Light
        }

        ServiceCourt {
            id: court
            endsName: "gamePlayManager.endsSwapped"
            x: screen.landscape ? board.sidesWidth + board.gap : 0
            y: screen.landscape ? 0 : team1.height + board.gap
            width: board.columnWidth
            height: board.courtHeight
            teamALeftArrow: "gamePlayManager.teamALeftArrow"
            teamARightArrow: "gamePlayManager.teamARightArrow"
            teamBLeftArrow: "gamePlayManager.teamBLeftArrow"
            teamBRightArrow: "gamePlayManager.teamBRightArrow"
            team1nameLeft: "gamePlayManager.team1nameLeft"
            team1nameRight: "gamePlayManager.team1nameRight"
            team2nameLeft: "gamePlayManager.team2nameLeft"
            team2nameRight: "gamePlayManager.team2nameRight"
            team1Name: "gamePlayManager.team1Name"
            team2Name: "gamePlayManager.team2Name"
        }

        TeamSide {
            id: team2
            x: screen.landscape ? board.sideWidth + board.gap : 0
            y: screen.landscape ? 0 : court.y + court.height + board.gap
            width: board.sideWidth
            height: board.sideHeight
            team: "team2"
            plusName: "gamePlayManager.team2Plus"
            minusName: "gamePlayManager.team2Minus"
            nameName: "gamePlayManager.team2Name"
            scoreName: "gamePlayManager.team2ScoreText"
            setsName: "gamePlayManager.setOwnTeam2"
            markerName: "gamePlayManager.serveTxtB"
            cardsName: "umpireDesk.cardsTeam2Txt"
            accent: Theme.team2
            tint: Theme.team2Light
        }

        // The sets of the match: one slot for a one-set match, three for best of three.
        Row {
            id: slots
            visible: !gameBreak.visible && !undoBar.visible
            x: court.x
            y: screen.landscape ? court.y + court.height + board.gap
                                : team2.y + team2.height + board.gap
            width: court.width
            height: board.slotsHeight
            spacing: board.gap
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

        // A rally tapped twice: for a few seconds the second can be undone, from a bar in the
        // sets' place, clear of everything one taps to score.
        Rectangle {
            id: undoBar
            objectName: "rallyGuard.undoBar"
            readonly property ElementBinding view: ElementBinding { name: "rallyGuard.undoBar" }
            visible: view.visible
            x: slots.x
            y: slots.y
            width: slots.width
            height: slots.height
            radius: Theme.radiusSmall
            color: Theme.courtDark
            CmLabel {
                name: "rallyGuard.undoTxt"
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.right: undo.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                // Two lines where the bar is narrow (beside the sides, on a window on its side).
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSmall
                color: Theme.inkOnCourt
            }
            CmButton {
                id: undo
                name: "rallyGuard.undoBtn"
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                height: Math.min(Theme.touch, parent.height)
                // As wide as its word, in any language.
                implicitWidth: Math.max(84, Math.ceil(undoWord.advanceWidth) + leftPadding
                                        + rightPadding + 2)
                leftPadding: 12
                rightPadding: 12
                variant: "text"
                fill: Theme.shuttle
                text: qsTr("Undo")
                TextMetrics {
                    id: undoWord
                    font: undo.font
                    text: undo.text
                }
            }
        }

        // Every set's record and rally-by-rally trail; what does not fit scrolls.
        Rectangle {
            id: trails
            visible: !gameBreak.visible
            readonly property int padding: 8
            x: court.x
            y: slots.y + slots.height + board.gap
            width: court.width
            height: board.height - y
            radius: Theme.radius
            color: Theme.surface
            border.width: 1
            border.color: Theme.line

            Flickable {
                anchors.fill: parent
                anchors.margins: trails.padding
                contentHeight: trailColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: trailColumn
                    width: parent.width
                    spacing: 10
                    SetTrail {
                        id: firstTrail
                        width: parent.width
                        title: qsTr("Set 1")
                        name: "gamePlayManager.set1"
                        scoreName: "gamePlayManager.scoreShare1"
                        durationName: "gamePlayManager.TimeDisplaySet1"
                        trailAName: "gamePlayManager.finalSet1AScore"
                        trailBName: "gamePlayManager.finalSet1BScore"
                        team1Name: "gamePlayManager.team1Name"
                        team2Name: "gamePlayManager.team2Name"
                        steps: screen.scoreboard.trail(1)
                    }
                    SetTrail {
                        width: parent.width
                        title: qsTr("Set 2")
                        name: "gamePlayManager.set2"
                        scoreName: "gamePlayManager.scoreShare2"
                        durationName: "gamePlayManager.TimeDisplaySet2"
                        trailAName: "gamePlayManager.finalSet2AScore"
                        trailBName: "gamePlayManager.finalSet2BScore"
                        team1Name: "gamePlayManager.team1Name"
                        team2Name: "gamePlayManager.team2Name"
                        steps: screen.scoreboard.trail(2)
                    }
                    SetTrail {
                        width: parent.width
                        title: qsTr("Set 3")
                        name: "gamePlayManager.set3"
                        scoreName: "gamePlayManager.scoreShare3"
                        durationName: "gamePlayManager.TimeDisplaySet3"
                        trailAName: "gamePlayManager.finalSet3AScore"
                        trailBName: "gamePlayManager.finalSet3BScore"
                        team1Name: "gamePlayManager.team1Name"
                        team2Name: "gamePlayManager.team2Name"
                        steps: screen.scoreboard.trail(3)
                    }
                    // Kept with the others, though no set ever fills them.
                    CmLabel { name: "gamePlayManager.finalSet4AScore" }
                    CmLabel { name: "gamePlayManager.finalSet4BScore" }
                    CmLabel { name: "gamePlayManager.finalSet5AScore" }
                    CmLabel { name: "gamePlayManager.finalSet5BScore" }
                }
            }
        }

        GameBreakCard {
            id: gameBreak
            name: "gamePlayManager.gameBreakScreen"
            secondsLeft: screen.scoreboard.breakSecondsLeft
            x: court.x
            y: slots.y
            width: court.width
            height: board.height - y
        }
    }

    // "game point" or "match point" with the side, as the umpire calls it, just under the bar.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height - height / 2
        z: 20
        visible: pointCall.view.visible
        width: Math.min(parent.width - 2 * Theme.spacing, pointCall.implicitWidth + 28)
        height: 30
        radius: 15
        color: Theme.shuttle
        CmLabel {
            id: pointCall
            name: "gamePlayManager.pointCallTxt"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.parent.width - 2 * Theme.spacing - 28)
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
            color: "#1B1B1B"
        }
    }

    ScoreMenu {
        id: menu
        pointsName: "gamePlayManager.pointsButton"
        mainMenuName: "gamePlayManager.mainMenuButton"
        umpireName: "umpireDesk.umpireMenuBtn"
    }

    UmpirePanels {}

    // The panels, in the order they lie over each other.

    CmDialog {
        id: serveChoice
        name: "gamePlayManager.serveScreen"
        // The same panel asks the toss of a match started from the names card, before its first
        // rally.
        readonly property bool toss: screen.el("gamePlayManager.serveTossScreen").visible
        readonly property bool endTaken: screen.el("gamePlayManager.tossTeam1EndImage").enabled
                                         || screen.el("gamePlayManager.tossTeam2EndImage").enabled
        title: toss ? qsTr("Who won the toss?") : qsTr("Who serves first?")
        message: !toss ? qsTr("Sets are now played to 11 points.")
                       : (endTaken ? qsTr("An end taken: the other side chooses to serve or to receive.")
                                   : qsTr("Tap the winner's choice."))
        CmPanel {
            name: "gamePlayManager.serveTossScreen"
            fade: false
            width: parent.width
            height: tossSides.height
            Grid {
                id: tossSides
                width: parent.width
                columns: serveChoice.wide ? 2 : 1
                spacing: Theme.spacing + 4
                readonly property real cell: serveChoice.wide ? (width - spacing) / 2 : width
                TossChoice {
                    objectName: "tossTeam1"
                    width: tossSides.cell
                    labelName: "gamePlayManager.serveTeamAName"
                    serveName: "gamePlayManager.tossTeam1ServeBtn"
                    receiveName: "gamePlayManager.tossTeam1ReceiveBtn"
                    leftEndName: "gamePlayManager.tossTeam1LeftEndBtn"
                    leftEndToggleName: "gamePlayManager.tossTeam1LeftEndImage"
                    rightEndName: "gamePlayManager.tossTeam1RightEndBtn"
                    rightEndToggleName: "gamePlayManager.tossTeam1RightEndImage"
                    accent: Theme.team1
                }
                TossChoice {
                    objectName: "tossTeam2"
                    width: tossSides.cell
                    labelName: "gamePlayManager.serveTeamBName"
                    serveName: "gamePlayManager.tossTeam2ServeBtn"
                    receiveName: "gamePlayManager.tossTeam2ReceiveBtn"
                    leftEndName: "gamePlayManager.tossTeam2LeftEndBtn"
                    leftEndToggleName: "gamePlayManager.tossTeam2LeftEndImage"
                    rightEndName: "gamePlayManager.tossTeam2RightEndBtn"
                    rightEndToggleName: "gamePlayManager.tossTeam2RightEndImage"
                    accent: Theme.team2
                }
            }
        }
        // The two sides to pick, side by side on a wide card.
        Grid {
            id: serveSides
            visible: !serveChoice.toss
            width: parent.width
            columns: serveChoice.wide ? 2 : 1
            spacing: Theme.spacing + 4
            readonly property real cell: serveChoice.wide ? (width - spacing) / 2 : width
            readonly property real tall: Math.max(serveA.implicitHeight, serveB.implicitHeight)
            ServeChoiceTile {
                id: serveA
                width: serveSides.cell
                height: serveSides.tall
                name: "gamePlayManager.serveTeamA"
                toggleName: "gamePlayManager.serve1Image"
                labelName: "gamePlayManager.serveTeamAName"
                accent: Theme.team1
            }
            ServeChoiceTile {
                id: serveB
                width: serveSides.cell
                height: serveSides.tall
                name: "gamePlayManager.serveTeamB"
                toggleName: "gamePlayManager.serve2Image"
                labelName: "gamePlayManager.serveTeamBName"
                accent: Theme.team2
            }
        }
        // The tiles name the sides; this line names the player who serves the first rally.
        CmLabel {
            name: "gamePlayManager.serveFirstTxt"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.weight: Font.DemiBold
        }
        Item {
            visible: !serveChoice.toss
            width: parent.width
            height: Theme.touch
            CmButton {
                name: "gamePlayManager.serveOkBtn"
                anchors.fill: parent
                text: qsTr("Start the set")
            }
        }
    }

    CmDialog {
        id: interval
        name: "gamePlayManager.intervalScreen"
        title: qsTr("Interval")
        message: qsTr("Up to a minute's break for the players.")
        readonly property bool counting: screen.el("intervalScript.timeOutTxt").visible
        // The change of ends takes the card's place: nothing of it lies over the buttons here.
        showCard: !screen.el("intervalScript.interChangeScreen").visible
        // The countdown with the panel's two buttons beneath it, or beside it on a wide card;
        // either way inside the card.
        Grid {
            width: parent.width
            columns: interval.wide ? 2 : 1
            spacing: Theme.spacing
            verticalItemAlignment: Grid.AlignVCenter
            readonly property real cell: interval.wide ? (width - spacing) / 2 : width
            Item {
                width: parent.cell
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
                    text: qsTr("seconds")
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    color: Theme.inkSoft
                }
                Text {
                    visible: !interval.counting
                    anchors.centerIn: parent
                    text: qsTr("Time")
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                    color: Theme.ink
                }
            }
            Column {
                width: parent.cell
                spacing: Theme.spacing
                // One way out at a time: the cancel while the break counts down, the OK once the
                // time is up, in the countdown's place.
                CmButton {
                    name: "intervalScript.okBtn"
                    width: parent.width
                    text: qsTr("Play on")
                }
                CmButton {
                    name: "intervalScript.intervalCancel"
                    width: parent.width
                    variant: "text"
                    text: qsTr("End the break now")
                }
                CmButton {
                    name: "gamePlayManager.intervalTakeBack"
                    width: parent.width
                    variant: "text"
                    fill: Theme.danger
                    text: qsTr("Take back the rally")
                }
            }
        }
    }

    CmDialog {
        name: "intervalScript.interChangeScreen"
        title: qsTr("Change ends")
        // The sentence names the format's interval point.
        CmLabel {
            name: "intervalScript.interChangeTxt"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
        }
        Item {
            width: parent.width
            height: Theme.touch
            CmButton {
                name: "intervalScript.interchangeOk"
                anchors.fill: parent
                text: qsTr("OK")
            }
        }
    }

    CmDialog {
        name: "gamePlayManager.resultDisplay"
        Accessible.name: screen.el("gamePlayManager.resultMessage").text
        // The trophy's dark lines stand on a light disc in the dark look.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.dark ? 72 : 56
            height: width
            radius: width / 2
            color: Theme.dark ? Theme.courtLight : "transparent"
            Image {
                anchors.centerIn: parent
                source: Theme.icon("trophy")
                sourceSize.width: 56
                sourceSize.height: 56
            }
        }
        CmLabel {
            name: "gamePlayManager.resultMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        // The games so far: "1-1 (21-19, 17-21)".
        CmLabel {
            name: "gamePlayManager.resultGames"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Black
            color: Theme.courtInk
        }
        Item {
            width: parent.width
            height: Theme.touch
            CmButton {
                name: "gamePlayManager.resultOk"
                anchors.fill: parent
                text: qsTr("OK")
            }
        }
        // A mis-tapped deciding rally: the game goes on as it stood before it.
        CmButton {
            name: "gamePlayManager.resultTakeBack"
            width: parent.width
            variant: "text"
            fill: Theme.danger
            text: qsTr("Take back the rally")
        }
    }

    SummaryPanel {}
    // Over the summary: the score sheet's details and the making of it.
    ScoreSheetDialog {}

    // The share runs while this is up: it draws nothing, so the picture is the summary's, and
    // keeps fingers off until the share is done.
    Item {
        objectName: "gamePlayManager.shareDetails"
        anchors.fill: parent
        z: 100
        visible: screen.el("gamePlayManager.shareDetails").visible
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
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
        title: qsTr("Leave this match?")
        // From the summary the match is over and kept as finished; from the board it is kept as
        // abandoned.
        message: screen.el("gamePlayManager.shareScreen").visible
                 ? qsTr("The match is kept in the history. You go back to setting up a match.")
                 : qsTr("The match stays in the history as abandoned, and cannot be resumed. You go back to setting up a match.")
        Row {
            width: parent.width
            height: Theme.touch
            spacing: Theme.spacing
            CmButton {
                name: "gamePlayManager.confirmationNo"
                width: (parent.width - parent.spacing) / 2
                variant: "tonal"
                text: qsTr("Stay")
            }
            CmButton {
                name: "gamePlayManager.confirmationYes"
                width: (parent.width - parent.spacing) / 2
                fill: Theme.danger
                text: qsTr("Leave")
            }
        }
    }

    SaveNotice {}
}
