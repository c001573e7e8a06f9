import QtQuick
import Courtmark

// The umpire's record beside the rallies: the menu of cards, the ends of a match that is not
// played out, play standing, shuttles and the umpire's other marks; the question asked before
// a match ends; and the panel over the board while play stands, with its clock counting up.
Item {
    id: panels

    anchors.fill: parent
    function el(name) { return Core.element(name) }

    // One side's records: the cards, an injury, and the two ends of a match that side can bring.
    component SideRecords: Column {
        id: sideRecords
        property string sideName
        property string warnName
        property string faultName
        property string injuryName
        property string retireName
        property string walkoverName
        property string disqualifyName
        property color accent
        width: parent.width
        spacing: 6
        readonly property real cell: (width - 2 * 6) / 3

        Text {
            width: parent.width
            text: panels.el(sideRecords.sideName).text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            color: sideRecords.accent
        }
        Grid {
            width: parent.width
            columns: 3
            spacing: 6
            CmButton {
                name: sideRecords.warnName
                width: sideRecords.cell
                leftPadding: 6
                rightPadding: 6
                variant: "tonal"
                fill: Theme.shuttle
                wrap: true
                fontSize: Theme.fontSmall
                text: "Warning"
                Accessible.name: "Warning for " + panels.el(sideRecords.sideName).text
            }
            CmButton {
                name: sideRecords.faultName
                width: sideRecords.cell
                leftPadding: 6
                rightPadding: 6
                variant: "tonal"
                fill: Theme.danger
                wrap: true
                fontSize: Theme.fontSmall
                text: "Fault"
                Accessible.name: "Fault against " + panels.el(sideRecords.sideName).text
            }
            CmButton {
                name: sideRecords.injuryName
                width: sideRecords.cell
                leftPadding: 6
                rightPadding: 6
                variant: "tonal"
                wrap: true
                fontSize: Theme.fontSmall
                text: "Injury"
                Accessible.name: "Injury of " + panels.el(sideRecords.sideName).text
            }
            CmButton {
                name: sideRecords.retireName
                width: sideRecords.cell
                leftPadding: 6
                rightPadding: 6
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: "Retires"
                Accessible.name: panels.el(sideRecords.sideName).text + " retires"
            }
            CmButton {
                name: sideRecords.walkoverName
                width: sideRecords.cell
                leftPadding: 6
                rightPadding: 6
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: "No show"
                Accessible.name: panels.el(sideRecords.sideName).text + " did not appear"
            }
            CmButton {
                name: sideRecords.disqualifyName
                width: sideRecords.cell
                leftPadding: 6
                rightPadding: 6
                variant: "outlined"
                fill: Theme.danger
                wrap: true
                fontSize: Theme.fontSmall
                text: "Disqualify"
                Accessible.name: "Disqualify " + panels.el(sideRecords.sideName).text
            }
        }
    }

    CmDialog {
        id: menu
        name: "umpireDesk.umpireScreen"
        title: "Umpire's record"
        cardWidth: Math.min(width - 2 * Theme.margin, wide ? 620 : 420)

        // In a double match the card or the injury is one player's.
        Row {
            width: parent.width
            spacing: 6
            visible: panels.el("umpireDesk.umpirePlayer1Btn").visible
            CmChoice {
                name: "umpireDesk.umpirePlayer1Btn"
                toggleName: "umpireDesk.umpirePlayer1Image"
                width: (parent.width - parent.spacing) / 2
                text: "First player"
                Accessible.name: "For the first-named player"
            }
            CmChoice {
                name: "umpireDesk.umpirePlayer2Btn"
                toggleName: "umpireDesk.umpirePlayer2Image"
                width: (parent.width - parent.spacing) / 2
                text: "Partner"
                Accessible.name: "For the partner"
            }
        }
        Grid {
            width: parent.width
            columns: menu.wide ? 2 : 1
            spacing: Theme.spacing
            SideRecords {
                width: menu.wide ? (parent.width - parent.spacing) / 2 : parent.width
                warnName: "umpireDesk.warnTeam1Btn"
                faultName: "umpireDesk.faultTeam1Btn"
                injuryName: "umpireDesk.injuryTeam1Btn"
                retireName: "umpireDesk.retireTeam1Btn"
                walkoverName: "umpireDesk.walkoverTeam1Btn"
                disqualifyName: "umpireDesk.disqualifyTeam1Btn"
                sideName: "gamePlayManager.team1Name"
                accent: Theme.team1
            }
            SideRecords {
                width: menu.wide ? (parent.width - parent.spacing) / 2 : parent.width
                warnName: "umpireDesk.warnTeam2Btn"
                faultName: "umpireDesk.faultTeam2Btn"
                injuryName: "umpireDesk.injuryTeam2Btn"
                retireName: "umpireDesk.retireTeam2Btn"
                walkoverName: "umpireDesk.walkoverTeam2Btn"
                disqualifyName: "umpireDesk.disqualifyTeam2Btn"
                sideName: "gamePlayManager.team2Name"
                accent: Theme.team2
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        Grid {
            id: marks
            width: parent.width
            columns: menu.wide ? 3 : 2
            spacing: 6
            readonly property real cell: (width - (columns - 1) * spacing) / columns
            CmButton {
                name: "umpireDesk.suspendMatchBtn"
                width: marks.cell
                variant: "tonal"
                wrap: true
                fontSize: Theme.fontSmall
                text: "Suspend play"
            }
            CmButton {
                name: "umpireDesk.shuttleAddBtn"
                width: marks.cell
                variant: "tonal"
                wrap: true
                fontSize: Theme.fontSmall
                text: "New shuttle"
            }
            CmButton {
                name: "umpireDesk.markServiceFaultBtn"
                width: marks.cell
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: "Service judge's fault"
            }
            CmButton {
                name: "umpireDesk.markOverruledBtn"
                width: marks.cell
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: "Overruled"
            }
            CmButton {
                name: "umpireDesk.markRefereeBtn"
                width: marks.cell
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: "Referee called"
            }
            CmButton {
                name: "umpireDesk.markCorrectionBtn"
                width: marks.cell
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: "Correction"
            }
        }
        CmTextField {
            name: "umpireDesk.umpireNote"
            width: parent.width
            placeholderText: "Note for the mark (optional)"
            Accessible.name: "Note for the mark"
        }
        CmButton {
            name: "umpireDesk.umpireCloseBtn"
            width: parent.width
            text: "Close"
        }
    }

    CmDialog {
        name: "umpireDesk.umpireConfirmation"
        title: "End the match?"
        CmLabel {
            name: "umpireDesk.umpireQuestion"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontBody
        }
        Row {
            width: parent.width
            height: Theme.touch
            spacing: Theme.spacing
            CmButton {
                name: "umpireDesk.umpireNoBtn"
                width: (parent.width - parent.spacing) / 2
                variant: "tonal"
                text: "No"
            }
            CmButton {
                name: "umpireDesk.umpireYesBtn"
                width: (parent.width - parent.spacing) / 2
                fill: Theme.danger
                text: "Yes, end it"
            }
        }
    }

    CmDialog {
        name: "umpireDesk.standScreen"
        title: "Play stands"
        CmLabel {
            name: "umpireDesk.standTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        CmLabel {
            name: "umpireDesk.standClockTxt"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.NoWrap
            font.family: "DejaVu Sans Mono"
            font.pixelSize: 56
            font.weight: Font.Bold
        }
        CmButton {
            name: "umpireDesk.resumePlayBtn"
            width: parent.width
            text: "Resume play"
        }
    }
}
