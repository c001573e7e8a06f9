import QtQuick
import Courtmark

// One side of the scoreboard: its name, its score as large as the side allows (to be read
// from three metres), its sets won and the serve marker. Nearly all of it is the side's plus
// area: a tap anywhere gives the side the rally. A press shows at once that it was taken and
// stays marked until the point lands. The minus button takes the side's last point back and
// looks unavailable while it cannot be pressed.
//
// Two arrangements: a wide band (a phone held upright: the name above, the score in the
// middle, the minus on the left, the "+1" and the serve on the right) and a tall card (the
// two sides next to each other: the serve above the name, the score, then minus, sets and
// "+1" along the foot).
Item {
    id: side

    property string plusName
    property string minusName
    property string nameName
    property string scoreName
    property string setsName
    property string markerName
    // The side's cards of the match ("W F"), shown beside its name while it has any.
    property string cardsName
    // Which side, for the names of the press marks ("team1", "team2").
    property string team: ""
    property color accent: Theme.team1
    property color tint: Theme.team1Light
    readonly property bool band: width > height * 1.5

    readonly property ElementBinding plus: ElementBinding { name: side.plusName }
    readonly property ElementBinding minusView: ElementBinding { name: side.minusName }
    // The side's name as the core shows it: what a screen reader says of the side's controls.
    readonly property ElementBinding teamName: ElementBinding { name: side.nameName }
    readonly property bool pressing: touch.pressed || plus.pending
    readonly property bool taking: minusTouch.pressed || minusView.pending

    readonly property int edge: band ? Theme.spacing : 8
    readonly property int footHeight: Theme.touch - 8

    // The plus area, under everything else of the side.
    Rectangle {
        id: plusArea
        objectName: side.plusName
        anchors.fill: parent
        radius: Theme.radius
        visible: side.plus.visible
        enabled: side.plus.interactable
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Plus one for %1").arg(side.teamName.text)
        Accessible.onPressAction: side.plus.tap()
        color: side.pressing ? Qt.darker(side.tint, 1.1) : side.tint
        border.width: side.plus.pending ? 4 : 2
        border.color: side.plus.pending ? side.accent
                                        : Qt.rgba(side.accent.r, side.accent.g, side.accent.b, 0.35)
        Behavior on color {
            ColorAnimation { duration: Theme.pressMs }
        }

        MouseArea {
            id: touch
            anchors.fill: parent
            onClicked: side.plus.tap()
        }
    }

    // The serve marker: this side serves the next rally. On a tall card it has a line of its
    // own above the name; on a band it stands at the foot on the right.
    CmPanel {
        id: marker
        name: side.markerName
        fade: false
        // Drawn after the side's other parts, which it never overlaps: the serve changes sides
        // nearly every rally, and showing or hiding it then takes only its own drawing in or
        // out, not that of everything drawn after it.
        z: 1
        // The court's serve arrow says who serves and from where.
        Accessible.ignored: true
        x: side.band ? parent.width - width - side.edge : side.edge
        y: side.band ? parent.height - height - 8 : side.edge
        width: side.band ? serveRow.implicitWidth + 20 : parent.width - 2 * side.edge
        height: side.band ? 34 : 30
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.shuttle
        }
        Row {
            id: serveRow
            anchors.centerIn: parent
            spacing: 6
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: Theme.icon("shuttle")
                sourceSize.width: 22
                sourceSize.height: 22
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("SERVE")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall - 1
                font.weight: Font.Bold
                font.letterSpacing: 1
                color: Theme.ink
            }
        }
    }

    // The name, and (on a band) the sets this side has won.
    Item {
        id: heading
        x: side.edge
        y: side.band ? 6 : marker.y + marker.height + 2
        width: parent.width - 2 * side.edge
        height: side.band ? 40 : 36

        Rectangle {
            id: stripe
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 30
            radius: 4
            color: side.accent
        }
        CmLabel {
            name: side.nameName
            x: stripe.width + 8
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - (side.band ? sets.width + 8 : 0)
                   - (cards.visible ? cards.width + 6 : 0)
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            // A long name shrinks to fit before it is cut short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
            font.pixelSize: side.band ? Theme.fontHeadline : Theme.fontTitle + 2
            font.weight: Font.Bold
            color: Theme.ink
        }
        // The marks as the score sheet writes them, on the alert colour: read from across the
        // court as "this side has been carded".
        Rectangle {
            id: cards
            readonly property ElementBinding view: ElementBinding { name: side.cardsName }
            visible: view.visible && view.text !== ""
            x: parent.width - width - (side.band ? sets.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            width: cardsText.implicitWidth + 14
            height: 26
            radius: 6
            color: Theme.danger
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Cards: %1").arg(view.text)
            Text {
                id: cardsText
                objectName: side.cardsName
                anchors.centerIn: parent
                text: cards.view.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                color: Theme.inkOnCourt
            }
        }
    }

    // The sets this side has won: beside the name on a band, at the foot of a tall card.
    Rectangle {
        id: sets
        x: side.band ? heading.x + heading.width - width
                     : minus.x + minus.width + (plusMark.x - minus.x - minus.width - width) / 2
        y: side.band ? heading.y + (heading.height - height) / 2
                     : minus.y + (minus.height - height) / 2
        width: setsRow.implicitWidth + 20
        height: 34
        radius: height / 2
        color: Theme.surface
        border.width: 1.5
        border.color: Qt.rgba(side.accent.r, side.accent.g, side.accent.b, 0.5)
        Row {
            id: setsRow
            anchors.centerIn: parent
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("SETS")
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall - 3
                font.weight: Font.DemiBold
                font.letterSpacing: 1
                color: Theme.inkSoft
            }
            CmLabel {
                name: side.setsName
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontTitle - 2
                font.weight: Font.Bold
                color: side.accent
            }
        }
    }

    // Take the last point back: greyed while there is nothing this side can undo; once taken,
    // marked until the point is gone.
    Item {
        id: minus
        objectName: side.minusName
        x: side.edge
        y: parent.height - height - 8
        width: Theme.touch
        height: side.footHeight
        visible: side.minusView.visible
        enabled: side.minusView.interactable
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Take back %1's last point").arg(side.teamName.text)
        Accessible.onPressAction: side.minusView.tap()
        opacity: enabled || side.taking ? 1 : 0.6
        // Its two faces, each drawn in its own colour once: a take-back that comes and goes
        // with nearly every rally shows one face and hides the other, and repaints neither.
        component Face: Rectangle {
            anchors.fill: parent
            radius: height / 2
        }
        Face {
            visible: minus.enabled
            color: side.taking ? Qt.darker(side.accent, 1.3) : side.accent
        }
        Face {
            visible: !minus.enabled
            color: Theme.disabled
        }
        Image {
            anchors.centerIn: parent
            source: Theme.icon("minus")
            sourceSize.width: 22
            sourceSize.height: 22
        }
        // The press is taken: a ring round the button until the point is gone.
        Rectangle {
            objectName: side.team + "MinusPendingMark"
            visible: side.minusView.pending
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            color: "transparent"
            border.width: 3
            border.color: side.accent
        }
        MouseArea {
            id: minusTouch
            anchors.fill: parent
            onClicked: side.minusView.tap()
        }
    }

    // What a tap on the side does; filled while a press waits to be counted.
    Rectangle {
        id: plusMark
        x: parent.width - width - side.edge
        y: side.band ? heading.y + heading.height + 2
                     : minus.y + (minus.height - height) / 2
        width: plusText.implicitWidth + 20
        height: 34
        radius: height / 2
        // Solid, in the side's colour: it says the whole card takes the tap.
        color: side.plus.pending ? side.accent : Theme.surface
        border.width: 2
        border.color: side.accent
        Text {
            id: plusText
            anchors.centerIn: parent
            text: "+1"
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            color: side.plus.pending ? Theme.inkOnCourt : side.accent
        }
        // The mark of a press not yet counted.
        Rectangle {
            objectName: side.team + "PendingMark"
            visible: side.plus.pending
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -3
            width: 12
            height: 12
            radius: 6
            color: Theme.shuttle
            border.width: 2
            border.color: Theme.surface
        }
    }

    // The room the score has: between the heading and the foot, clear of the side's controls.
    Item {
        id: scoreRoom
        x: side.band ? minus.x + minus.width + 8 : side.edge
        y: heading.y + heading.height
        width: side.band ? Math.min(plusMark.x, marker.x) - 8 - x : parent.width - 2 * side.edge
        height: side.band ? parent.height - y - 4 : minus.y - y
    }

    // The score, as large as its room allows.
    CmLabel {
        id: score
        name: side.scoreName
        Accessible.role: Accessible.StaticText
        Accessible.name: side.teamName.text + " " + text
        anchors.centerIn: scoreRoom
        wrapMode: Text.NoWrap
        // A line is about 1.17 of the type's size; two digits about 1.4 of it wide.
        font.pixelSize: Math.max(24, Math.min(scoreRoom.height / 1.17, scoreRoom.width / 1.42))
        font.weight: Font.Black
        color: side.accent
        opacity: side.taking ? 0.55 : 1
    }
}
