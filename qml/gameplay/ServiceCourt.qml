import QtQuick
import Courtmark

// The court from above, the net between the halves: team 1's half on the left and team 2's on
// the right, or the other way round while the sides stand at the ends they changed to.
// A player faces the net, so team 1's right service court is the lower one of its half and
// team 2's the upper one. The arrow runs from the server's court to the court it serves into,
// diagonally across the net; in a double match each player's name stands on their court.
Item {
    id: court

    property string teamALeftArrow
    property string teamARightArrow
    property string teamBLeftArrow
    property string teamBRightArrow
    property string team1nameLeft
    property string team1nameRight
    property string team2nameLeft
    property string team2nameRight
    // The sides' names, said with the serve where the court shows no player's name.
    property string team1Name
    property string team2Name
    // The element shown while the sides stand at the ends they changed to.
    property string endsName
    readonly property bool swapped: endsName !== "" && Core.element(endsName).shown

    // The court's lines, as fractions of its length (13.4 m) and width (6.1 m).
    readonly property real shortService: 1.98 / 13.4
    readonly property real longService: 0.76 / 13.4
    readonly property real singlesSide: 0.46 / 6.1

    // Where a server stands: at the back of the service court, so the arrow crosses the
    // court's middle and leaves the front of each service court to the players' names.
    // Team 1's half is x < 0.5; "upper" is y < 0.5.
    function courtSpot(leftCourt, team1) {
        // The side at the left end faces right: its left hand is up. The other faces left.
        const atLeft = team1 !== court.swapped
        const upper = atLeft ? leftCourt : !leftCourt
        return Qt.point(lines.x + (atLeft ? 0.085 : 0.915) * lines.width,
                        lines.y + (upper ? 0.29 : 0.71) * lines.height)
    }
    // A name has the court from just in front of the server's spot to just short of the net.
    readonly property real nameFrom: 0.085 * lines.width + 18
    readonly property real nameTo: 0.47 * lines.width
    function nameSpot(leftCourt, team1) {
        const atLeft = team1 !== court.swapped
        const upper = atLeft ? leftCourt : !leftCourt
        const front = (nameFrom + nameTo) / 2
        return Qt.point(lines.x + (atLeft ? front : lines.width - front),
                        lines.y + (upper ? 0.22 : 0.78) * lines.height)
    }

    Rectangle {
        anchors.fill: lines
        anchors.margins: -6
        radius: Theme.radiusSmall
        color: Theme.courtDark
    }
    // Each side's colour along its back line.
    Rectangle {
        anchors.right: lines.left
        anchors.rightMargin: 2
        anchors.verticalCenter: lines.verticalCenter
        width: 4
        height: lines.height - 8
        radius: 2
        color: court.swapped ? Theme.team2 : Theme.team1
    }
    Rectangle {
        anchors.left: lines.right
        anchors.leftMargin: 2
        anchors.verticalCenter: lines.verticalCenter
        width: 4
        height: lines.height - 8
        radius: 2
        color: court.swapped ? Theme.team1 : Theme.team2
    }

    Canvas {
        id: lines
        anchors.fill: parent
        anchors.margins: 10
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const w = width, h = height
            ctx.reset()
            ctx.fillStyle = Theme.court
            ctx.fillRect(0, 0, w, h)
            ctx.strokeStyle = "#FFFFFF"
            ctx.lineWidth = 2
            ctx.strokeRect(1, 1, w - 2, h - 2)
            ctx.beginPath()
            // Singles side lines.
            const s = court.singlesSide * h
            ctx.moveTo(0, s); ctx.lineTo(w, s)
            ctx.moveTo(0, h - s); ctx.lineTo(w, h - s)
            // Short service lines, either side of the net.
            const ss = court.shortService * w
            ctx.moveTo(w / 2 - ss, 0); ctx.lineTo(w / 2 - ss, h)
            ctx.moveTo(w / 2 + ss, 0); ctx.lineTo(w / 2 + ss, h)
            // Doubles long service lines.
            const ls = court.longService * w
            ctx.moveTo(ls, 0); ctx.lineTo(ls, h)
            ctx.moveTo(w - ls, 0); ctx.lineTo(w - ls, h)
            // Centre lines, from each short service line to the back.
            ctx.moveTo(0, h / 2); ctx.lineTo(w / 2 - ss, h / 2)
            ctx.moveTo(w / 2 + ss, h / 2); ctx.lineTo(w, h / 2)
            ctx.stroke()
            // The net.
            ctx.strokeStyle = Theme.shuttleLight
            ctx.lineWidth = 4
            ctx.beginPath()
            ctx.moveTo(w / 2, -4); ctx.lineTo(w / 2, h + 4)
            ctx.stroke()
        }
    }

    // One of the four serves. Only the one whose arrow element is shown is drawn.
    component ServeArrow: Item {
        id: arrow
        property string name
        property bool team1
        property bool leftCourt
        // The label of the server's service court: the name the court shows there.
        property string serverName
        readonly property ElementBinding view: ElementBinding { name: arrow.name }
        readonly property ElementBinding server: ElementBinding { name: arrow.serverName }
        readonly property ElementBinding side: ElementBinding {
            name: arrow.team1 ? court.team1Name : court.team2Name
        }
        Accessible.role: Accessible.StaticText
        Accessible.name: (leftCourt ? qsTr("Serve: %1, left court") : qsTr("Serve: %1, right court")).arg(server.text !== "" ? server.text : side.text)
        readonly property point from: court.courtSpot(leftCourt, team1)
        // Diagonally opposite: the receiver stands in the service court on its own same side.
        readonly property point to: court.courtSpot(leftCourt, !team1)
        objectName: name
        anchors.fill: parent
        visible: view.visible

        // Each of the four arrows is drawn while hidden as well, when its court's size or the
        // ends change: a serve only shows one and hides another, and draws nothing.
        Canvas {
            anchors.fill: parent
            readonly property point from: arrow.from
            onFromChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const ox = lines.x, oy = lines.y
                const a = Qt.point(arrow.from.x - ox, arrow.from.y - oy)
                const b = Qt.point(arrow.to.x - ox, arrow.to.y - oy)
                const dx = b.x - a.x, dy = b.y - a.y
                const len = Math.sqrt(dx * dx + dy * dy)
                const ux = dx / len, uy = dy / len
                // From the edge of the server's spot to just short of the receiver's.
                const start = Qt.point(a.x + ux * 18, a.y + uy * 18)
                const tip = Qt.point(b.x - ux * 10, b.y - uy * 10)
                ctx.strokeStyle = Theme.shuttle
                ctx.fillStyle = Theme.shuttle
                ctx.lineWidth = 5
                ctx.lineCap = "round"
                ctx.beginPath()
                ctx.moveTo(start.x, start.y)
                ctx.lineTo(tip.x - ux * 10, tip.y - uy * 10)
                ctx.stroke()
                ctx.beginPath()
                ctx.moveTo(tip.x, tip.y)
                ctx.lineTo(tip.x - ux * 18 - uy * 10, tip.y - uy * 18 + ux * 10)
                ctx.lineTo(tip.x - ux * 18 + uy * 10, tip.y - uy * 18 - ux * 10)
                ctx.closePath()
                ctx.fill()
            }
        }
        // The server's spot.
        Rectangle {
            x: arrow.from.x - lines.x - width / 2
            y: arrow.from.y - lines.y - height / 2
            width: 30
            height: 30
            radius: 15
            color: Theme.shuttle
            border.width: 3
            border.color: arrow.team1 ? Theme.team1 : Theme.team2
            Image {
                anchors.centerIn: parent
                source: Theme.icon("shuttle")
                sourceSize.width: 20
                sourceSize.height: 20
            }
        }
    }

    // The four serves in an item of their own: one shown and another hidden at a rally takes
    // only those two in and out of what is drawn, not the names drawn after them.
    Item {
        anchors.fill: lines
        ServeArrow { name: court.teamALeftArrow; serverName: court.team1nameLeft; team1: true; leftCourt: true }
        ServeArrow { name: court.teamARightArrow; serverName: court.team1nameRight; team1: true; leftCourt: false }
        ServeArrow { name: court.teamBLeftArrow; serverName: court.team2nameLeft; team1: false; leftCourt: true }
        ServeArrow { name: court.teamBRightArrow; serverName: court.team2nameRight; team1: false; leftCourt: false }
    }

    // A player's name on the front of their service court, as large as the court allows (a
    // tablet's court has room for a title's size): a long one is set smaller until it fits, a
    // name of two words may take two lines, a word too long for the line at 12 px is broken in
    // its middle onto a second where the court has the height, and only what does not fit at
    // the smallest size is cut short.
    component CourtName: CmLabel {
        id: courtName
        property bool team1
        property bool leftCourt
        readonly property point centre: court.nameSpot(leftCourt, team1)
        readonly property string longest: view.text.split(" ").reduce(
                                              (a, b) => b.length > a.length ? b : a, "")
        readonly property TextMetrics atSmallest: TextMetrics {
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.Bold
            text: courtName.longest
        }
        // Halves of even length, not a line of all but a letter and a line of the last one.
        function halved(name) {
            const letters = Array.from(courtName.longest)
            const half = Math.ceil(letters.length / 2)
            return name.replace(courtName.longest, letters.slice(0, half).join("") + "\n"
                                                   + letters.slice(half).join(""))
        }
        // Only where the box holds two lines at that size (a line is about 1.17 of it): on a
        // smaller court the name stays on one line, set smaller still.
        text: atSmallest.advanceWidth > width - 2 && height >= 2 * 12 * 1.17 ? halved(view.text)
                                                                               : view.text
        x: centre.x - width / 2
        y: centre.y - height / 2
        width: court.nameTo - court.nameFrom
        // From the side line to the middle of the service court.
        height: lines.height * 0.32
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        // The box's height holds the lines (two at the largest size): a line count would cut
        // the name short where a smaller size fits it.
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        elide: Text.ElideRight
        font.pixelSize: Math.max(Theme.fontSmall, Math.min(Theme.fontTitle,
                                                           Math.round(lines.height * 0.15)))
        font.weight: Font.Bold
        color: Theme.inkOnCourt
    }

    CourtName { name: court.team1nameLeft; team1: true; leftCourt: true }
    CourtName { name: court.team1nameRight; team1: true; leftCourt: false }
    CourtName { name: court.team2nameLeft; team1: false; leftCourt: true }
    CourtName { name: court.team2nameRight; team1: false; leftCourt: false }
}
