pragma ComponentBehavior: Bound
import QtQuick
import Courtmark

// The match history: every kept match, newest first, one card each. A card opens the match as
// its summary; its bin deletes it after a confirmation. At the foot, the whole history goes
// out as CSV or JSON (through the share sheet on a phone; on a desktop into the documents
// folder, which the notice of a kept file names and can show), and a JSON export comes back
// in, each behind a panel with its progress and a cancel. A history that cannot be written
// says why, above the list. qsTr("Players") opens each player's record over the history. Back
// (Escape on a desktop) leaves a summary or the players' records for the list, and the list
// for the set-up.
Item {
    id: screen

    function el(field) { return Core.element("matchHistory." + field) }
    readonly property MatchHistory history: MatchHistory {}

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    HistoryBar {
        id: bar
        backName: "matchHistory.backBtn"
        title: qsTr("Match history")

        CmButton {
            id: playersButton
            name: "matchHistory.playersBtn"
            // As wide as its word: the title keeps the room.
            width: Math.max(Theme.touch, Math.ceil(playersWord.advanceWidth) + leftPadding
                            + rightPadding + 2)
            height: Theme.touch
            leftPadding: 14
            rightPadding: 14
            variant: "text"
            fill: Theme.inkOnCourt
            text: qsTr("Players")
            TextMetrics {
                id: playersWord
                font: playersButton.font
                text: playersButton.text
            }
        }
    }

    // Why new matches cannot be kept, while they cannot.
    Rectangle {
        id: notice
        anchors.top: bar.bottom
        width: parent.width
        readonly property bool shown: screen.el("historyNotice").visible
        height: shown ? noticeText.implicitHeight + 2 * Theme.spacing : 0
        visible: shown
        color: Theme.surface
        CmLabel {
            id: noticeText
            name: "matchHistory.historyNotice"
            x: Theme.margin / 2
            y: Theme.spacing
            width: parent.width - Theme.margin
            font.pixelSize: Theme.fontSmall + 1
            color: Theme.danger
        }
    }

    // Only the cards in view are made: a long history costs what a screenful does.
    CmPanel {
        name: "matchHistory.historyList"
        fade: false
        anchors.top: notice.bottom
        anchors.bottom: tools.top
        width: parent.width

        ListView {
            id: list
            objectName: "historyListView"
            anchors.fill: parent
            clip: true
            topMargin: Theme.spacing
            bottomMargin: Theme.spacing
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: screen.history.rows
            // Row i of the list is the list element's child i.
            delegate: HistoryRow {
                x: Theme.margin / 2
                width: ListView.view.width - Theme.margin
            }
            // Older matches come a page at a time.
            footer: Item {
                width: ListView.view.width
                height: screen.history.more ? moreButton.height + Theme.spacing : 0
                CmButton {
                    id: moreButton
                    name: "matchHistory.moreBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.spacing
                    variant: "tonal"
                    text: qsTr("Show older matches")
                }
            }
        }
    }

    CmLabel {
        name: "matchHistory.emptyText"
        width: parent.width - 2 * Theme.margin
        x: Theme.margin
        y: bar.height + 3 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody
        color: Theme.inkSoft
    }

    Rectangle {
        id: tools
        anchors.bottom: parent.bottom
        width: parent.width
        height: toolColumn.implicitHeight + 2 * Theme.spacing
        color: Theme.surface
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }

        Column {
            id: toolColumn
            x: Theme.margin / 2
            y: Theme.spacing
            width: parent.width - Theme.margin
            spacing: 8

            CmLabel {
                name: "matchHistory.historyMessage"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall + 1
                font.weight: Font.DemiBold
                color: Theme.courtDark
            }
            // The exports and the import side by side where the window is wide enough, so
            // that a window on its side keeps its height for the list; else one over the
            // other.
            Flow {
                id: toolRows
                readonly property bool oneLine: width >= 560
                width: parent.width
                spacing: 8
                Row {
                    width: toolRows.oneLine ? (toolRows.width - toolRows.spacing) / 2
                                            : toolRows.width
                    spacing: 8
                    CmButton {
                        name: "matchHistory.exportCsvBtn"
                        width: (parent.width - parent.spacing) / 2
                        leftPadding: 8
                        rightPadding: 8
                        variant: "tonal"
                        text: qsTr("Export CSV")
                    }
                    CmButton {
                        name: "matchHistory.exportJsonBtn"
                        width: (parent.width - parent.spacing) / 2
                        leftPadding: 8
                        rightPadding: 8
                        variant: "tonal"
                        text: qsTr("Export JSON")
                    }
                }
                Row {
                    width: toolRows.oneLine ? (toolRows.width - toolRows.spacing) / 2
                                            : toolRows.width
                    spacing: 8
                    CmTextField {
                        name: "matchHistory.importPath"
                        width: parent.width - importButton.width - parent.spacing
                        placeholderText: qsTr("Path of a JSON export")
                        font.pixelSize: Theme.fontSmall
                        // Qt 6.4's qmllint knows no type for the hints.
                        // qmllint disable type
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhUrlCharactersOnly
                        // qmllint enable type
                    }
                    CmButton {
                        id: importButton
                        name: "matchHistory.importBtn"
                        width: 112
                        leftPadding: 8
                        rightPadding: 8
                        text: qsTr("Import")
                    }
                }
            }
        }
    }

    HistoryPlayers {}

    HistorySummary {}
    // Over the summary: the score sheet's details and the making of it.
    ScoreSheetDialog {}

    HistoryWork {
        done: screen.history.workDone
    }

    // The share runs while this is up: it draws nothing, so the picture is the summary's, and
    // keeps fingers off until the share is done.
    Item {
        objectName: "matchHistory.shareDetails"
        anchors.fill: parent
        z: 100
        visible: screen.el("shareDetails").visible
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        // A picture that could not be saved is not shared; the panel says so until it closes.
        CmCard {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 360)
            visible: Core.element("shareAppScore.saveFailed").visible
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
        name: "matchHistory.deleteConfirmation"
        Accessible.name: screen.el("deleteText").text
        CmLabel {
            name: "matchHistory.deleteText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }
        Row {
            width: parent.width
            height: Theme.touch
            spacing: Theme.spacing
            CmButton {
                name: "matchHistory.deleteNoBtn"
                width: (parent.width - parent.spacing) / 2
                variant: "tonal"
                text: qsTr("No")
            }
            CmButton {
                name: "matchHistory.deleteYesBtn"
                width: (parent.width - parent.spacing) / 2
                fill: Theme.danger
                text: qsTr("Yes")
            }
        }
    }
}
