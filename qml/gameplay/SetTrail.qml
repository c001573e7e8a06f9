import QtQuick
import Courtmark

// One set's record: its score and duration, and its point trail as two lines of entries, one
// per rally, lined up in columns whatever the number of digits. The newest rally stays in
// view; older ones scroll off to the left.
Item {
    id: record

    property string name
    property string title
    property string scoreName
    property string durationName
    property string trailAName
    property string trailBName
    // False for a second showing of the same set elsewhere: the names stay with the first.
    property bool bindsNames: true

    readonly property ElementBinding view: ElementBinding { name: record.name }
    readonly property ElementBinding trailA: ElementBinding { name: record.trailAName }
    readonly property ElementBinding trailB: ElementBinding { name: record.trailBName }
    // Lines that wrap onto rows instead of scrolling: for a picture, where nothing scrolls.
    property bool wraps: false

    // Hidden, the trail costs nothing: it is built again when it is next shown.
    readonly property var entries: visible ? pairs(trailA.text, trailB.text) : []
    readonly property var aligned: [entries.map(e => " " + e.a).join(""),
                                    entries.map(e => " " + e.b).join("")]
    readonly property bool played: Core.element(scoreName).text !== ""
    readonly property int rowChars: Math.max(8, Math.floor(scroller.width / mono.advanceWidth))
    readonly property var rows: wraps ? chunks(entries, rowChars) : []

    // The entries of the two lines side by side, each pair padded to the wider one, so the
    // columns stay true whatever the number of digits.
    function pairs(a, b) {
        const ta = a.split(" ").filter(t => t !== "")
        const tb = b.split(" ").filter(t => t !== "")
        const n = Math.max(ta.length, tb.length)
        const out = []
        for (let i = 0; i < n; ++i) {
            const ea = i < ta.length ? ta[i] : ""
            const eb = i < tb.length ? tb[i] : ""
            const w = Math.max(ea.length, eb.length)
            out.push({ a: ea.padStart(w, " "), b: eb.padStart(w, " ") })
        }
        return out
    }

    // Rows of whole entries, each row at most `width` characters.
    function chunks(list, width) {
        const out = []
        let a = "", b = ""
        for (const e of list) {
            if (a.length + e.a.length + 1 > width && a !== "") {
                out.push({ a: a, b: b })
                a = ""
                b = ""
            }
            a += " " + e.a
            b += " " + e.b
        }
        if (a !== "")
            out.push({ a: a, b: b })
        return out
    }

    TextMetrics {
        id: mono
        font.family: "DejaVu Sans Mono"
        font.pixelSize: 14
        text: "0"
    }

    objectName: bindsNames ? name : ""
    visible: view.visible
    implicitHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: 4

        Row {
            spacing: 10
            Text {
                text: record.title
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                color: Theme.ink
            }
            CmLabel {
                name: record.scoreName
                objectName: record.bindsNames ? name : ""
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontSmall
                font.weight: Font.Bold
                color: Theme.courtInk
            }
            // An unplayed set's duration is only its separators.
            CmLabel {
                name: record.durationName
                objectName: record.bindsNames ? name : ""
                visible: view.visible && record.played
                wrapMode: Text.NoWrap
                font.family: "DejaVu Sans Mono"
                font.pixelSize: Theme.fontSmall - 1
                color: Theme.inkSoft
            }
        }

        Item {
            width: parent.width
            height: record.wraps ? Math.max(40, wrapped.height) : 40

            // Who is who, fixed at the left.
            Column {
                id: tags
                width: 68
                Repeater {
                    model: [{ name: "gamePlayManager.team1Name", colour: Theme.team1 },
                            { name: "gamePlayManager.team2Name", colour: Theme.team2 }]
                    Row {
                        required property var modelData
                        height: 20
                        spacing: 5
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: modelData.colour
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: tags.width - 13
                            text: Core.element(modelData.name).text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: Theme.inkSoft
                        }
                    }
                }
            }

            Flickable {
                id: scroller
                // Wrapped rows take its place once there are rallies; its width sets theirs.
                opacity: !record.wraps || record.rows.length === 0 ? 1 : 0
                anchors.left: tags.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                height: parent.height
                clip: true
                contentWidth: Math.max(width, lines.width)
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                onContentWidthChanged: contentX = Math.max(0, contentWidth - width)

                Text {
                    visible: record.aligned[0] === "" && record.aligned[1] === ""
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: "No rallies yet"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.italic: true
                    color: Theme.inkSoft
                }

                Column {
                    id: lines
                    visible: !record.wraps
                    Text {
                        objectName: record.bindsNames ? record.trailAName : ""
                        visible: record.trailA.visible
                        // Positioners skip an empty, zero-wide line.
                        width: Math.max(1, implicitWidth)
                        height: 20
                        text: record.aligned[0]
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                        font.family: "DejaVu Sans Mono"
                        font.pixelSize: 14
                        color: Theme.team1
                    }
                    Text {
                        objectName: record.bindsNames ? record.trailBName : ""
                        visible: record.trailB.visible
                        width: Math.max(1, implicitWidth)
                        height: 20
                        text: record.aligned[1]
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                        font.family: "DejaVu Sans Mono"
                        font.pixelSize: 14
                        color: Theme.team2
                    }
                }
            }

            Column {
                id: wrapped
                visible: record.wraps && record.rows.length > 0
                anchors.left: scroller.left
                anchors.right: scroller.right
                spacing: 4
                Repeater {
                    model: record.rows
                    Column {
                        required property var modelData
                        Text {
                            height: 20
                            text: modelData.a
                            textFormat: Text.PlainText
                            verticalAlignment: Text.AlignVCenter
                            font: mono.font
                            color: Theme.team1
                        }
                        Text {
                            height: 20
                            text: modelData.b
                            textFormat: Text.PlainText
                            verticalAlignment: Text.AlignVCenter
                            font: mono.font
                            color: Theme.team2
                        }
                    }
                }
            }
        }
    }
}
