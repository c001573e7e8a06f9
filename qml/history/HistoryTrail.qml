import QtQuick
import Courtmark

// One set's point trail in a history summary: its title, score and duration, then the two
// sides' lines (team 1 above, in its colour) wrapped onto rows of whole rallies, the columns
// true whatever the number of digits. Nothing scrolls, so a shared picture holds it all.
Column {
    id: trail

    property string name
    property string title
    property string scoreName
    property string durationName
    property string trailAName
    property string trailBName

    readonly property ElementBinding view: ElementBinding { name: trail.name }
    readonly property var entries: visible ? pairs(Core.element(trailAName).text,
                                                   Core.element(trailBName).text) : []
    readonly property int rowChars: Math.max(8, Math.floor(width / mono.advanceWidth))
    readonly property var rows: chunks(entries, rowChars)

    // The entries of the two lines side by side, each pair padded to the wider one.
    function pairs(a, b) {
        const ta = a.split(" ").filter(t => t !== "")
        const tb = b.split(" ").filter(t => t !== "")
        const out = []
        for (let i = 0; i < Math.max(ta.length, tb.length); ++i) {
            const ea = i < ta.length ? ta[i] : ""
            const eb = i < tb.length ? tb[i] : ""
            const w = Math.max(ea.length, eb.length)
            out.push({ a: ea.padStart(w, " "), b: eb.padStart(w, " ") })
        }
        return out
    }
    // Rows of whole entries, each at most `width` characters.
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

    visible: view.visible
    spacing: 4

    TextMetrics {
        id: mono
        font.family: "DejaVu Sans Mono"
        font.pixelSize: 14
        text: "0"
    }

    Row {
        spacing: 10
        Text {
            text: trail.title
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
            color: Theme.ink
        }
        Text {
            text: Core.element(trail.scoreName).text
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
            color: Theme.courtInk
        }
        Text {
            text: Core.element(trail.durationName).text
            textFormat: Text.PlainText
            font.family: "DejaVu Sans Mono"
            font.pixelSize: Theme.fontSmall - 1
            color: Theme.inkSoft
        }
    }
    Repeater {
        model: trail.rows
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
