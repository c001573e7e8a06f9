import QtQuick
import QtQuick.Controls.Basic as Basic
import Courtmark

// One step of the set-up wizard: a card shown while its panel element is visible, with the
// step's title, a line of help, its choices, and its OK at the foot of the screen, always in
// view. The OK's place is kept while the OK is still hidden, so the card does not jump when it
// appears. On a short window (`compact`) every choice stays above the fold: the help goes, the
// card draws tighter, and on a window on its side the title and help stand beside the card,
// over the OK.
CmPanel {
    id: step

    // The title: fixed text, or the label element named in `titleName`.
    property string title: ""
    property string titleName: ""
    property string hint: ""
    property string okName: ""
    property string okText: qsTr("OK")
    // A second way on from the step, beside its OK and drawn as the main one (the names card's
    // Start): the OK is then the quieter of the two.
    property string startName: ""
    property string startText: ""
    // What a screen reader says of it, where its text alone would not tell enough.
    property string startAccessibleName: ""
    // A label element that tells what the second way on does, shown just above it.
    property string startNoteName: ""
    readonly property bool twoWays: startName !== ""
    default property alias content: body.data
    // A press on the card has moved it on, and the move waits: the card takes no more presses
    // and looks it, so a late tap is plainly refused instead of seeming to take.
    readonly property bool moving: movingView.visible
    readonly property ElementBinding movingView: ElementBinding { name: "manager_mainMenu.cardMove" }

    Accessible.role: Accessible.Pane
    Accessible.name: titleName !== "" ? titleView.text : title
    readonly property ElementBinding titleView: ElementBinding { name: step.titleName }
    // On its side the OK stands beside the card, so the card keeps the whole height.
    readonly property bool wide: width > height * 1.3
    readonly property real footWidth: wide ? Math.min(240, width * 0.33) : width
    readonly property real cardWidth: Math.min(width - (wide ? footWidth + Theme.margin : 0)
                                               - 2 * Theme.margin, 480)
    // Short and on its side: the title and the help go beside the card, over the OK.
    readonly property bool titleBeside: wide && height < 600
    readonly property bool compact: titleBeside || height < 700
    readonly property real cardMargin: compact ? 8 : Theme.margin

    // The card scrolls when the window is short; its OK stays in view beneath it.
    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: step.wide ? parent.bottom : foot.top
        width: parent.width - (step.wide ? step.footWidth : 0)
        contentWidth: width
        contentHeight: Math.max(height, card.height + 2 * step.cardMargin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // Shown for as long as there is more of the card than fits.
        Basic.ScrollIndicator.vertical: Basic.ScrollIndicator {
            active: scroller.contentHeight > scroller.height + 1
        }

        CmCard {
            id: card
            objectName: "stepCard"
            opacity: step.moving ? 0.5 : 1
            Behavior on opacity {
                NumberAnimation { duration: Theme.pressMs }
            }
            width: step.cardWidth
            x: (scroller.width - width) / 2
            y: Math.max(step.cardMargin, (scroller.height - height) / 2)
            spacing: step.compact ? Theme.spacing : Theme.spacing + 4
            padding: step.compact ? 14 : Theme.cardPadding

            Text {
                visible: step.titleName === "" && !step.titleBeside
                width: parent.width
                text: step.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: step.compact ? Theme.fontTitle + 2 : Theme.fontHeadline
                font.weight: Font.Bold
                color: Theme.ink
            }
            CmLabel {
                visible: step.titleName !== "" && view.visible && !step.titleBeside
                name: step.titleName
                width: parent.width
                font.pixelSize: Theme.fontTitle + 2
                font.weight: Font.Bold
            }
            Text {
                visible: step.hint !== "" && !step.compact
                width: parent.width
                text: step.hint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.inkSoft
            }
            Column {
                id: body
                width: parent.width
                spacing: Theme.spacing
            }
        }
    }

    // A box that takes the keyboard (a tap, or Tab from the box above it) is scrolled into
    // view: on a short window the next box may lie below the fold.
    readonly property Item focusItem: Window.window ? Window.window.activeFocusItem : null
    onFocusItemChanged: revealFocus()
    function revealFocus() {
        const window = step.Window.window
        const item = window ? window.activeFocusItem : null
        if (item === null || !step.visible)
            return
        let inside = false
        for (let p = item.parent; p !== null; p = p.parent) {
            if (p === card) {
                inside = true
                break
            }
        }
        if (!inside)
            return
        const r = item.mapToItem(scroller.contentItem, 0, 0, item.width, item.height)
        const room = Theme.spacing
        if (r.y - room < scroller.contentY)
            scroller.contentY = Math.max(0, r.y - room)
        else if (r.y + r.height + room > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(scroller.contentHeight - scroller.height,
                                         r.y + r.height + room - scroller.height)
    }

    // The step's OK. Its place is kept while it is still hidden.
    Item {
        id: foot
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: step.footWidth
        height: step.wide ? parent.height
                          : (step.okName !== "" ? Theme.touch + Theme.margin + Theme.spacing
                                                  + noteRoom : 0)
        readonly property real noteRoom: note.visible ? note.height + 6 : 0
        // On its side: the title and the help above the OK.
        Column {
            id: side
            visible: step.titleBeside
            y: Theme.spacing
            width: parent.width - Theme.margin
            spacing: 6
            Text {
                id: sideTitle
                visible: step.titleName === ""
                width: parent.width
                text: step.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                color: Theme.ink
            }
            CmLabel {
                id: sideTitleLabel
                visible: step.titleName !== "" && view.visible
                name: step.titleBeside ? step.titleName : ""
                width: parent.width
                font.pixelSize: Theme.fontButton
                font.weight: Font.Bold
            }
            Text {
                // What does not fit above the OK is cut short, and where not a line fits (the
                // offline notice takes the foot) the help goes.
                readonly property int room: Math.floor((okButton.y - foot.noteRoom - Theme.spacing
                                                        - side.y - y) / (font.pixelSize * 1.4))
                visible: step.hint !== "" && room >= 1
                // The layout test lets this text be cut short.
                readonly property bool mayShorten: true
                width: parent.width
                maximumLineCount: Math.max(1, room)
                text: step.hint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                color: Theme.inkSoft
            }
        }
        // On its side the two ways on stand one over the other, the main one lowest; upright
        // side by side, the main one on the right.
        readonly property real buttonWidth: step.wide ? width - Theme.margin
                                                      : (step.twoWays ? (step.cardWidth - Theme.spacing) / 2
                                                                      : step.cardWidth)
        readonly property real lowestY: step.wide ? height - Theme.touch - Theme.margin
                                                  : Theme.spacing + noteRoom
        CmLabel {
            id: note
            name: step.startNoteName
            // On its side, above the buttons where it fits beneath the title beside the card.
            readonly property real titleBottom: !side.visible ? 0
                : side.y + (sideTitle.visible ? sideTitle.y + sideTitle.height
                                              : sideTitleLabel.y + sideTitleLabel.height)
            visible: step.twoWays && step.startNoteName !== "" && view.visible && text !== ""
                     && (!step.wide || y >= titleBottom + 6)
            x: okButton.x
            y: step.wide ? okButton.y - height - 6 : Theme.spacing
            width: step.wide ? foot.buttonWidth : step.cardWidth
            horizontalAlignment: step.wide ? Text.AlignLeft : Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
            font.weight: Font.DemiBold
            color: Theme.inkSoft
        }
        CmButton {
            id: okButton
            name: step.okName
            visible: step.okName !== "" && view.visible
            x: step.wide ? 0 : (parent.width - step.cardWidth) / 2
            y: step.wide && step.twoWays ? foot.lowestY - height - Theme.spacing : foot.lowestY
            width: foot.buttonWidth
            height: Theme.touch
            leftPadding: step.wide || step.twoWays ? 12 : 24
            rightPadding: leftPadding
            variant: step.twoWays ? "outlined" : "filled"
            wrap: step.twoWays
            text: step.okText
            opacity: visible ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: Theme.fadeMs }
            }
        }
        CmButton {
            id: startButton
            name: step.startName
            visible: step.twoWays && view.visible
            x: step.wide ? 0 : okButton.x + foot.buttonWidth + Theme.spacing
            y: foot.lowestY
            width: foot.buttonWidth
            height: Theme.touch
            leftPadding: 12
            rightPadding: leftPadding
            text: step.startText
            Accessible.name: step.startAccessibleName !== "" ? step.startAccessibleName : text
        }
    }

    // Over the card and its OK while a move waits.
    MouseArea {
        objectName: "stepShield"
        anchors.fill: parent
        visible: step.moving
        Accessible.ignored: true
        hoverEnabled: true
        preventStealing: true
    }
}
