pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// The set-up screen: a wizard of cards, one at a time, from the names to the first serve.
// Every card is a panel element of the screen; the controller decides which one is up. Back
// (Escape on a desktop) walks the wizard back.
Item {
    id: screen

    function el(field) { return Core.element("manager_mainMenu." + field) }
    readonly property SetupWizard wizard: SetupWizard {}

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // The top bar: the app's name, the progress through the wizard and the menu.
    Rectangle {
        id: bar
        width: parent.width
        readonly property bool slim: screen.width > screen.height * 1.3
        height: slim ? 52 : 64 + dots.height
        color: Theme.court

        Text {
            x: Theme.margin
            y: 14
            text: "Courtmark"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: Theme.inkOnCourt
        }
        Text {
            visible: !screen.wizard.resuming
            anchors.right: menuButton.left
            anchors.rightMargin: 4
            y: 20
            text: qsTr("Step %1 of %2").arg(screen.wizard.stepIndex + 1).arg(screen.wizard.stepCount)
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            color: Theme.courtLight
        }
        CmButton {
            id: menuButton
            objectName: "menuButton"
            anchors.right: parent.right
            anchors.rightMargin: 6
            y: bar.slim ? 2 : 4
            width: Theme.touch
            height: Theme.touch
            leftPadding: 0
            rightPadding: 0
            variant: "text"
            fill: Theme.inkOnCourt
            onClicked: sheet.open = true
            Accessible.name: qsTr("Menu")
            // Three bars.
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
        Row {
            id: dots
            visible: !screen.wizard.resuming
            anchors.horizontalCenter: parent.horizontalCenter
            y: bar.slim ? 19 : 56
            height: 14
            spacing: 8
            Repeater {
                model: screen.wizard.stepCount
                Rectangle {
                    required property int index
                    anchors.verticalCenter: parent.verticalCenter
                    width: index === screen.wizard.stepIndex ? 26 : 8
                    height: 8
                    radius: 4
                    color: index <= screen.wizard.stepIndex ? Theme.shuttle : Qt.rgba(1, 1, 1, 0.35)
                    Behavior on width {
                        NumberAnimation { duration: Theme.fadeMs / 2 }
                    }
                }
            }
        }
    }

    // The wizard's cards, all in one place; the one whose panel is up is shown.
    Item {
        id: cards
        anchors.top: bar.bottom
        // The offline notice takes the foot of the screen: the cards and their OK end above it.
        anchors.bottom: offline.visible ? offline.top : parent.bottom
        width: parent.width

        // Offered at start-up when a match was left in play: take it up where it stood, or
        // keep it in the history as abandoned and begin anew.
        WizardStep {
            name: "manager_mainMenu.resumeScreen"
            anchors.fill: parent
            title: qsTr("A match is still in play")
            okName: "manager_mainMenu.resumeBtn"
            okText: qsTr("Resume")
            hint: qsTr("The app was closed during this match. Resume it where it stood, or start a new match; it is kept in the history.")
            CmLabel {
                name: "manager_mainMenu.resumeNames"
                width: parent.width
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
            }
            CmLabel {
                name: "manager_mainMenu.resumeFormat"
                width: parent.width
                wrapMode: Text.Wrap
            }
            CmLabel {
                name: "manager_mainMenu.resumeScore"
                width: parent.width
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
            }
            CmLabel {
                name: "manager_mainMenu.resumeSets"
                width: parent.width
            }
            CmButton {
                name: "manager_mainMenu.newMatchBtn"
                width: parent.width
                variant: "outlined"
                text: qsTr("Start a new match")
            }
        }

        WizardStep {
            name: "manager_mainMenu.nameScreen"
            anchors.fill: parent
            title: qsTr("Who is playing?")
            okName: "manager_mainMenu.readyBtn"
            okText: qsTr("More choices")
            startName: "manager_mainMenu.startBtn"
            startText: qsTr("Start")
            // What Start plays: the last match's format, or the default one.
            startNoteName: "manager_mainMenu.startFormat"
            // "Start: Single Match · 3 Sets of 21 points."
            startAccessibleName: screen.el("startFormat").text
            hint: qsTr("Type a name for each side, or leave a box empty to play as Team 1 and Team 2. Start plays at once and asks the toss on the scoreboard; More choices sets up the format, a double match and the toss.")
            NameField {
                name: "manager_mainMenu.editText1"
                caption: qsTr("TEAM 1")
                placeholder: qsTr("TEAM 1")
                mark: Theme.team1
            }
            NameField {
                name: "manager_mainMenu.editText2"
                caption: qsTr("TEAM 2")
                placeholder: qsTr("TEAM 2")
                mark: Theme.team2
            }
            // The last match's sides, one tap away.
            CmPanel {
                name: "manager_mainMenu.samePlayers"
                fade: false
                width: parent.width
                height: sameColumn.implicitHeight
                Column {
                    id: sameColumn
                    width: parent.width
                    spacing: 4
                    CmButton {
                        name: "manager_mainMenu.samePlayersBtn"
                        width: parent.width
                        variant: "outlined"
                        text: qsTr("Same players again")
                        Accessible.name: text + ": " + sameNames.text
                    }
                    CmLabel {
                        id: sameNames
                        name: "manager_mainMenu.samePlayersText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontSmall
                        color: Theme.inkSoft
                    }
                }
            }
        }

        WizardStep {
            id: matchStep
            name: "manager_mainMenu.matchScreen"
            anchors.fill: parent
            title: qsTr("The match")
            hint: qsTr("Pick single or double, then the number of sets and the points that win a set.")
            okName: "manager_mainMenu.matchOkBtn"
            // Every option above the fold: on a short window single and double side by side,
            // and the options drawn lower; short and on its side, without their headings.
            readonly property real optionHeight: compact ? 60 : 84

            SectionTitle {
                visible: !matchStep.titleBeside
                text: qsTr("Players a side")
            }
            Grid {
                width: parent.width
                columns: matchStep.compact ? 2 : 1
                spacing: Theme.spacing
                CmChoice {
                    name: "manager_mainMenu.singleMatchBtn"
                    toggleName: "manager_mainMenu.singleImage"
                    width: matchStep.compact ? (parent.width - parent.spacing) / 2 : parent.width
                    text: qsTr("Single")
                    subtitle: matchStep.compact ? "" : qsTr("One player a side")
                    tight: matchStep.compact
                    Accessible.name: qsTr("Single, One player a side")
                }
                CmChoice {
                    name: "manager_mainMenu.doubleMatchBtn"
                    toggleName: "manager_mainMenu.doubleImage"
                    width: matchStep.compact ? (parent.width - parent.spacing) / 2 : parent.width
                    text: qsTr("Double")
                    subtitle: matchStep.compact ? "" : qsTr("Two players a side")
                    tight: matchStep.compact
                    Accessible.name: qsTr("Double, Two players a side")
                }
            }
            SectionTitle {
                visible: !matchStep.titleBeside
                text: qsTr("Sets")
            }
            Row {
                width: parent.width
                spacing: Theme.spacing
                OutlinedOption {
                    name: "manager_mainMenu.set1"
                    height: matchStep.optionHeight
                    width: (parent.width - parent.spacing) / 2
                    text: "1"
                    subtitle: qsTr("set")
                }
                OutlinedOption {
                    name: "manager_mainMenu.set3"
                    height: matchStep.optionHeight
                    width: (parent.width - parent.spacing) / 2
                    text: "3"
                    subtitle: qsTr("best of three")
                }
            }
            SectionTitle {
                visible: !matchStep.titleBeside
                text: qsTr("Points a set")
            }
            Row {
                width: parent.width
                spacing: Theme.spacing
                OutlinedOption {
                    name: "manager_mainMenu.points15"
                    height: matchStep.optionHeight
                    width: (parent.width - 2 * parent.spacing) / 3
                    text: "11"
                    subtitle: qsTr("points")
                }
                OutlinedOption {
                    name: "manager_mainMenu.pointsTo15"
                    height: matchStep.optionHeight
                    width: (parent.width - 2 * parent.spacing) / 3
                    text: "15"
                    subtitle: qsTr("points, 2027")
                }
                OutlinedOption {
                    name: "manager_mainMenu.points25"
                    height: matchStep.optionHeight
                    width: (parent.width - 2 * parent.spacing) / 3
                    text: "21"
                    subtitle: qsTr("points")
                }
            }
        }

        WizardStep {
            name: "manager_mainMenu.doublePlayerNameScreen"
            anchors.fill: parent
            title: qsTr("Partners")
            hint: qsTr("Type the second player of each side.")
            okName: "manager_mainMenu.doublePlayerOkBtn"
            NameField {
                readonly property string first: screen.wizard.team1Name
                name: "manager_mainMenu.editTextd1"
                caption: first !== "" ? qsTr("PARTNER OF %1").arg(first) : qsTr("TEAM 1 PARTNER")
                placeholder: qsTr("Second player")
                mark: Theme.team1
            }
            NameField {
                readonly property string first: screen.wizard.team2Name
                name: "manager_mainMenu.editTextd2"
                caption: first !== "" ? qsTr("PARTNER OF %1").arg(first) : qsTr("TEAM 2 PARTNER")
                placeholder: qsTr("Second player")
                mark: Theme.team2
            }
        }

        WizardStep {
            name: "manager_mainMenu.team1Position"
            anchors.fill: parent
            titleName: "manager_mainMenu.team1PositionTxt"
            hint: qsTr("Where does this player stand for the first rally? The partner takes the other service court.")
            okName: "manager_mainMenu.team1PositionOkbtn"
            Row {
                width: parent.width
                spacing: Theme.spacing
                CourtSideTile {
                    name: "manager_mainMenu.team1PositionLeftBtn"
                    toggleName: "manager_mainMenu.team1PositionLeft"
                    width: (parent.width - parent.spacing) / 2
                    leftCourt: true
                    accent: Theme.team1
                    text: qsTr("Left")
                }
                CourtSideTile {
                    name: "manager_mainMenu.team1PositionRightBtn"
                    toggleName: "manager_mainMenu.team1PositionRight"
                    width: (parent.width - parent.spacing) / 2
                    leftCourt: false
                    accent: Theme.team1
                    text: qsTr("Right")
                }
            }
        }

        WizardStep {
            name: "manager_mainMenu.team2Position"
            anchors.fill: parent
            titleName: "manager_mainMenu.team2PositionTxt"
            hint: qsTr("Where does this player stand for the first rally? The partner takes the other service court.")
            okName: "manager_mainMenu.team2PositionOkbtn"
            Row {
                width: parent.width
                spacing: Theme.spacing
                CourtSideTile {
                    name: "manager_mainMenu.team2PositionLeftBtn"
                    toggleName: "manager_mainMenu.team2PositionLeft"
                    width: (parent.width - parent.spacing) / 2
                    leftCourt: true
                    accent: Theme.team2
                    text: qsTr("Left")
                }
                CourtSideTile {
                    name: "manager_mainMenu.team2PositionRightBtn"
                    toggleName: "manager_mainMenu.team2PositionRight"
                    width: (parent.width - parent.spacing) / 2
                    leftCourt: false
                    accent: Theme.team2
                    text: qsTr("Right")
                }
            }
        }

        WizardStep {
            name: "manager_mainMenu.tossScreen"
            anchors.fill: parent
            title: qsTr("Who won the toss?")
            hint: qsTr("The winner chooses first: to serve, to receive, or an end of the court.")
            okName: "manager_mainMenu.tossOkBtn"
            TossTile {
                name: "manager_mainMenu.team1TossBtn"
                toggleName: "manager_mainMenu.toss1Image"
                labelName: "manager_mainMenu.tossTeam1"
                width: parent.width
                caption: qsTr("TEAM 1")
                accent: Theme.team1
            }
            TossTile {
                name: "manager_mainMenu.team2TossBtn"
                toggleName: "manager_mainMenu.toss2Image"
                labelName: "manager_mainMenu.tossTeam2"
                width: parent.width
                caption: qsTr("TEAM 2")
                accent: Theme.team2
            }
        }

        WizardStep {
            id: choice1Step
            name: "manager_mainMenu.choice1Screen"
            anchors.fill: parent
            titleName: "manager_mainMenu.choice1Screentitle"
            hint: qsTr("The toss winner's choice.")
            okName: "manager_mainMenu.choice1OkBtn"
            CmChoice {
                name: "manager_mainMenu.choice1ServeBtn"
                height: choice1Step.compact ? 56 : implicitHeight
                toggleName: "manager_mainMenu.serve1Image"
                width: parent.width
                text: qsTr("Serve")
                subtitle: qsTr("Serve the first rally")
            }
            CmChoice {
                name: "manager_mainMenu.choice1ReceiverBtn"
                height: choice1Step.compact ? 56 : implicitHeight
                toggleName: "manager_mainMenu.receive1Image"
                width: parent.width
                text: qsTr("Receive")
                subtitle: qsTr("Receive the first serve")
            }
            CmChoice {
                name: "manager_mainMenu.choice1CourtBtn"
                height: choice1Step.compact ? 56 : implicitHeight
                toggleName: "manager_mainMenu.court1Image"
                width: parent.width
                text: qsTr("Court")
                subtitle: qsTr("Choose the end to start from")
            }
            EndChoice {
                compact: choice1Step.titleBeside
                name: "manager_mainMenu.end1Screen"
                leftName: "manager_mainMenu.end1LeftBtn"
                leftToggle: "manager_mainMenu.end1LeftImage"
                rightName: "manager_mainMenu.end1RightBtn"
                rightToggle: "manager_mainMenu.end1RightImage"
            }
        }

        WizardStep {
            id: choice2Step
            name: "manager_mainMenu.choice2Screen"
            anchors.fill: parent
            titleName: "manager_mainMenu.choice2Screentitle"
            hint: qsTr("The other side chooses from what is left. OK starts the match.")
            okName: "manager_mainMenu.choice2OkBtn"
            okText: qsTr("Start the match")
            OfferTile {
                labelName: "manager_mainMenu.choice2ServeName"
                tickName: "manager_mainMenu.choice2ServeTick"
                buttonName: "manager_mainMenu.choice2ServeBtn"
                toggleName: "manager_mainMenu.serve2Image"
                subtitle: qsTr("Serve the first rally")
            }
            OfferTile {
                labelName: "manager_mainMenu.choice2ReceiverName"
                tickName: "manager_mainMenu.choice2ReceiverTick"
                buttonName: "manager_mainMenu.choice2ReceiverBtn"
                toggleName: "manager_mainMenu.receive2Image"
                subtitle: qsTr("Receive the first serve")
            }
            OfferTile {
                labelName: "manager_mainMenu.choice2CourtName"
                tickName: "manager_mainMenu.choice2CourtTick"
                buttonName: "manager_mainMenu.choice2CourtBtn"
                toggleName: "manager_mainMenu.court2Image"
                subtitle: qsTr("Choose the end to start from")
            }
            EndChoice {
                compact: choice2Step.titleBeside
                name: "manager_mainMenu.end2Screen"
                leftName: "manager_mainMenu.end2LeftBtn"
                leftToggle: "manager_mainMenu.end2LeftImage"
                rightName: "manager_mainMenu.end2RightBtn"
                rightToggle: "manager_mainMenu.end2RightImage"
            }
        }
    }

    OfflineNotice {
        id: offline
        name: "manager_mainMenu.internetMenu"
        okName: "manager_mainMenu.internetOk"
        x: Theme.margin / 2
        width: parent.width - Theme.margin
        y: parent.height - height - Theme.margin / 2
        z: 40
    }

    // Told once: the history could not be read, was set aside, and new matches are kept.
    CmDialog {
        name: "manager_mainMenu.historyNotice"
        Accessible.name: screen.el("historyNoticeText").text
        CmLabel {
            name: "manager_mainMenu.historyNoticeText"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        CmButton {
            name: "manager_mainMenu.historyNoticeOk"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("OK")
        }
    }

    MenuSheet {
        id: sheet
        panelName: "manager_mainMenu.linksMenu"
        z: 50
    }

    CmDialog {
        name: "manager_mainMenu.confirmationScreen"
        Accessible.name: screen.el("confirmationText").text
        CmLabel {
            name: "manager_mainMenu.confirmationText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        Text {
            width: parent.width
            bottomPadding: 6
            text: qsTr("Yes closes the app. No starts the set-up again from the names.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.inkSoft
        }
        Row {
            width: parent.width
            spacing: Theme.spacing
            CmButton {
                name: "manager_mainMenu.confirmationNoBtn"
                width: (parent.width - parent.spacing) / 2
                variant: "tonal"
                text: qsTr("No")
            }
            CmButton {
                name: "manager_mainMenu.confirmationYesBtn"
                width: (parent.width - parent.spacing) / 2
                fill: Theme.danger
                text: qsTr("Yes")
            }
        }
    }
}
