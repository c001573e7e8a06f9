import QtQuick
import Courtmark

// The umpire's record beside the rallies: the menu of cards, the ends of a match that is not
// played out, play standing, shuttles and the umpire's other marks; the question asked before
// a match ends; and the panel over the board while play stands, with its clock counting up.
Item {
    id: panels

    anchors.fill: parent
    function el(name) { return Core.element(name) }
    // A window on its side has little height: the menu's buttons are lower there, still a
    // thumb's size.
    readonly property real buttonHeight: height < 480 ? 48 : Theme.touch

    // One side's records: the cards, an injury, and the two ends of a match that side can bring.
    // One of the menu's records: a button a thumb's size whose label may take two lines.
    component UmpireRecord: CmButton {
        height: panels.buttonHeight
        leftPadding: 4
        rightPadding: 4
        wrap: true
        fontSize: Theme.fontSmall
    }

    component SideRecords: Grid {
        id: sideRecords
        property string sideName
        property string warnName
        property string faultName
        property string injuryName
        property string retireName
        property string walkoverName
        property string disqualifyName
        property string serveName
        readonly property string shown: panels.el(sideName).text
        readonly property real cell: (width - (columns - 1) * spacing) / columns
        width: parent.width
        spacing: 6

        UmpireRecord {
            width: sideRecords.cell
            name: sideRecords.warnName
            variant: "tonal"
            fill: Theme.shuttle
            // The card's gold is too light to read as text on its own tint.
            ink: Theme.dark ? Theme.shuttle : "#7A5600"
            text: qsTr("Warning")
            Accessible.name: qsTr("Warning for %1").arg(sideRecords.shown)
        }
        UmpireRecord {
            width: sideRecords.cell
            name: sideRecords.faultName
            variant: "tonal"
            fill: Theme.danger
            text: qsTr("Fault")
            Accessible.name: qsTr("Fault against %1").arg(sideRecords.shown)
        }
        UmpireRecord {
            width: sideRecords.cell
            name: sideRecords.injuryName
            variant: "tonal"
            text: qsTr("Injury")
            Accessible.name: qsTr("Injury of %1").arg(sideRecords.shown)
        }
        UmpireRecord {
            width: sideRecords.cell
            name: sideRecords.retireName
            variant: "outlined"
            text: qsTr("Retires")
            Accessible.name: qsTr("%1 retires").arg(sideRecords.shown)
        }
        UmpireRecord {
            width: sideRecords.cell
            name: sideRecords.walkoverName
            variant: "outlined"
            text: qsTr("No show")
            Accessible.name: qsTr("%1 did not appear").arg(sideRecords.shown)
        }
        UmpireRecord {
            width: sideRecords.cell
            name: sideRecords.disqualifyName
            variant: "outlined"
            fill: Theme.danger
            text: qsTr("Disqualify")
            Accessible.name: qsTr("Disqualify %1").arg(sideRecords.shown)
        }
        // A service court error: this side serves, from the court the score gives.
        UmpireRecord {
            width: sideRecords.cell
            name: sideRecords.serveName
            variant: "tonal"
            fill: Theme.court
            text: qsTr("Serves now")
            Accessible.name: qsTr("%1 serves now: the service corrected").arg(sideRecords.shown)
        }
    }

    CmDialog {
        id: menu
        name: "umpireDesk.umpireScreen"
        title: wide ? "" : qsTr("Umpire's record")
        cardWidth: Math.min(width - 2 * Theme.margin, wide ? 620 : 420)
        // Which part of the record is in front: a side's (0, 1) or the match's (2). A view's
        // own choice; each opening starts with team 1.
        property int part: 0
        onVisibleChanged: if (visible) part = 0

        // The tabs: each side's, its two players one above the other in a double match, and
        // the match's, as wide as its word needs so that the names have the rest. A name is set
        // smaller until its longest line fits. The lines are the players and are never broken
        // anew (a break inside the first player's line pushed the partner off the tab); only a
        // name too long even at the smallest size breaks where it must.
        Row {
            id: tabs
            width: parent.width
            spacing: 6
            readonly property string matchWord: qsTr("Match")
            readonly property real matchWidth: Math.min(width / 4, Math.max(Theme.touch,
                                                         matchMetrics.advanceWidth + 16))
            readonly property real sideWidth: (width - 2 * spacing - matchWidth) / 2
            TextMetrics {
                id: matchMetrics
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.DemiBold
                text: tabs.matchWord
            }
            // The player choice is offered in a double match only.
            readonly property bool doubles: panels.el("umpireDesk.umpirePlayer1Btn").visible
            function sideLines(side, player, partner) {
                return doubles ? [panels.el(player).text, panels.el(partner).text]
                               : [panels.el(side).text]
            }
            Repeater {
                model: [{ lines: tabs.sideLines("gamePlayManager.team1Name",
                                                "umpireDesk.umpireTeam1PlayerTxt",
                                                "umpireDesk.umpireTeam1PartnerTxt"),
                          name: panels.el("gamePlayManager.team1Name").text, colour: Theme.team1 },
                        { lines: tabs.sideLines("gamePlayManager.team2Name",
                                                "umpireDesk.umpireTeam2PlayerTxt",
                                                "umpireDesk.umpireTeam2PartnerTxt"),
                          name: panels.el("gamePlayManager.team2Name").text, colour: Theme.team2 },
                        { lines: [tabs.matchWord], name: "", colour: Theme.court }]
                CmButton {
                    id: tab
                    required property var modelData
                    required property int index
                    // Each line as it is set at the full size, emoji and all, never drawn.
                    readonly property Text firstLine: Text {
                        visible: false
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.weight: Font.DemiBold
                        text: tab.modelData.lines[0]
                    }
                    readonly property Text secondLine: Text {
                        visible: false
                        textFormat: Text.PlainText
                        font: tab.firstLine.font
                        text: tab.modelData.lines.length > 1 ? tab.modelData.lines[1] : ""
                    }
                    readonly property real widest: Math.max(1, firstLine.implicitWidth, secondLine.implicitWidth)
                    readonly property real room: width - leftPadding - rightPadding - 2
                    readonly property int smallest: Math.round(Theme.fontSmall * 0.65)
                    // A name too long even at the smallest size breaks where it must, and what
                    // does not fit two lines is cut short.
                    readonly property bool linesFit: widest * smallest / Theme.fontSmall <= room
                    objectName: "umpirePart" + index
                    width: index < 2 ? tabs.sideWidth : tabs.matchWidth
                    height: panels.buttonHeight
                    leftPadding: 6
                    rightPadding: 6
                    wrap: true
                    labelWrap: modelData.lines.length > 1 && linesFit ? Text.NoWrap : Text.Wrap
                    labelFit: Text.FixedSize
                    fontSize: Math.max(smallest, Math.min(Theme.fontSmall,
                                                          Math.floor(Theme.fontSmall * room / widest)))
                    fill: modelData.colour
                    variant: menu.part === index ? "filled" : "tonal"
                    text: modelData.lines.join("\n")
                    Accessible.name: index < 2 ? qsTr("Records of %1").arg(modelData.name) : qsTr("Records of the match")
                    onClicked: menu.part = index
                }
            }
        }

        // In a double match the card or the injury is one player's.
        Row {
            width: parent.width
            spacing: 6
            visible: menu.part < 2 && panels.el("umpireDesk.umpirePlayer1Btn").visible
            readonly property ElementBinding first: ElementBinding { name: "umpireDesk.umpirePlayer1Image" }
            readonly property ElementBinding partner: ElementBinding { name: "umpireDesk.umpirePlayer2Image" }
            readonly property ElementBinding firstName: ElementBinding {
                name: menu.part === 1 ? "umpireDesk.umpireTeam2PlayerTxt" : "umpireDesk.umpireTeam1PlayerTxt"
            }
            readonly property ElementBinding partnerName: ElementBinding {
                name: menu.part === 1 ? "umpireDesk.umpireTeam2PartnerTxt" : "umpireDesk.umpireTeam1PartnerTxt"
            }
            CmButton {
                name: "umpireDesk.umpirePlayer1Btn"
                width: (parent.width - parent.spacing) / 2
                height: panels.buttonHeight
                leftPadding: 8
                rightPadding: 8
                // A long name is set smaller, then takes a second line, breaking inside the
                // word where it must.
                wrap: true
                labelWrap: Text.Wrap
                variant: parent.first.enabled ? "filled" : "outlined"
                // The player's name as the side's tab shows it, the words when it has none.
                text: parent.firstName.text !== "" ? parent.firstName.text : qsTr("First player")
                Accessible.name: qsTr("For the first-named player")
            }
            CmButton {
                name: "umpireDesk.umpirePlayer2Btn"
                width: (parent.width - parent.spacing) / 2
                height: panels.buttonHeight
                leftPadding: 8
                rightPadding: 8
                wrap: true
                labelWrap: Text.Wrap
                variant: parent.partner.enabled ? "filled" : "outlined"
                text: parent.partnerName.text !== "" ? parent.partnerName.text : qsTr("Partner")
                Accessible.name: qsTr("For the partner")
            }
        }
        SideRecords {
            visible: menu.part === 0
            columns: menu.wide ? 6 : 3
            sideName: "gamePlayManager.team1Name"
            warnName: "umpireDesk.warnTeam1Btn"
            faultName: "umpireDesk.faultTeam1Btn"
            injuryName: "umpireDesk.injuryTeam1Btn"
            retireName: "umpireDesk.retireTeam1Btn"
            walkoverName: "umpireDesk.walkoverTeam1Btn"
            disqualifyName: "umpireDesk.disqualifyTeam1Btn"
            serveName: "umpireDesk.correctServiceTeam1Btn"
        }
        SideRecords {
            visible: menu.part === 1
            columns: menu.wide ? 6 : 3
            sideName: "gamePlayManager.team2Name"
            warnName: "umpireDesk.warnTeam2Btn"
            faultName: "umpireDesk.faultTeam2Btn"
            injuryName: "umpireDesk.injuryTeam2Btn"
            retireName: "umpireDesk.retireTeam2Btn"
            walkoverName: "umpireDesk.walkoverTeam2Btn"
            disqualifyName: "umpireDesk.disqualifyTeam2Btn"
            serveName: "umpireDesk.correctServiceTeam2Btn"
        }
        Grid {
            id: marks
            visible: menu.part === 2
            width: parent.width
            columns: menu.wide ? 6 : 3
            spacing: 6
            readonly property real cell: (width - (columns - 1) * spacing) / columns
            CmButton {
                name: "umpireDesk.suspendMatchBtn"
                width: marks.cell
                height: panels.buttonHeight
                leftPadding: 6
                rightPadding: 6
                variant: "tonal"
                wrap: true
                fontSize: Theme.fontSmall
                text: qsTr("Suspend play")
            }
            CmButton {
                name: "umpireDesk.shuttleAddBtn"
                width: marks.cell
                height: panels.buttonHeight
                leftPadding: 6
                rightPadding: 6
                variant: "tonal"
                wrap: true
                fontSize: Theme.fontSmall
                text: qsTr("New shuttle")
            }
            CmButton {
                name: "umpireDesk.markServiceFaultBtn"
                width: marks.cell
                height: panels.buttonHeight
                leftPadding: 4
                rightPadding: 4
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: qsTr("Service fault")
                Accessible.name: qsTr("Service fault called by the service judge")
            }
            CmButton {
                name: "umpireDesk.markOverruledBtn"
                width: marks.cell
                height: panels.buttonHeight
                leftPadding: 4
                rightPadding: 4
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: qsTr("Overruled")
            }
            CmButton {
                name: "umpireDesk.markRefereeBtn"
                width: marks.cell
                height: panels.buttonHeight
                leftPadding: 4
                rightPadding: 4
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: qsTr("Referee called")
            }
            CmButton {
                name: "umpireDesk.markCorrectionBtn"
                width: marks.cell
                height: panels.buttonHeight
                leftPadding: 4
                rightPadding: 4
                variant: "outlined"
                wrap: true
                fontSize: Theme.fontSmall
                text: qsTr("Correction")
            }
        }
        Column {
            visible: menu.part === 2
            width: parent.width
            spacing: 2
            Text {
                text: qsTr("Note for the next mark (optional)")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.inkSoft
            }
            CmTextField {
                name: "umpireDesk.umpireNote"
                width: parent.width
                height: panels.buttonHeight
                Accessible.name: qsTr("Note for the next mark")
            }
        }
        CmButton {
            name: "umpireDesk.umpireCloseBtn"
            width: parent.width
            height: panels.buttonHeight
            variant: "text"
            text: qsTr("Close")
        }
    }

    CmDialog {
        name: "umpireDesk.umpireConfirmation"
        title: qsTr("End the match?")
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
                text: qsTr("No")
            }
            CmButton {
                name: "umpireDesk.umpireYesBtn"
                width: (parent.width - parent.spacing) / 2
                fill: Theme.danger
                text: qsTr("End it")
            }
        }
    }

    CmDialog {
        name: "umpireDesk.standScreen"
        title: qsTr("Play stands")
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
            text: qsTr("Resume play")
        }
    }
}
