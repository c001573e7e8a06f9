import QtQuick
import Courtmark

// The end a side that chose "court" takes, left or right of the umpire: two options side by
// side, shown on the choice card while "court" is its choice.
CmPanel {
    id: ends

    property string leftName: ""
    property string leftToggle: ""
    property string rightName: ""
    property string rightToggle: ""
    // On a short window: no heading, and lower options.
    property bool compact: false

    fade: false
    width: parent ? parent.width : 300
    height: column.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: caption.text

    Column {
        id: column
        width: parent.width
        spacing: 6
        SectionTitle {
            id: caption
            visible: !ends.compact
            text: "Its end, as the umpire sees it"
        }
        Row {
            width: parent.width
            spacing: Theme.spacing
            CmChoice {
                name: ends.leftName
                toggleName: ends.leftToggle
                width: (parent.width - parent.spacing) / 2
                height: ends.compact ? 56 : implicitHeight
                text: "Left"
                // Without the heading, each option says whose left it is.
                subtitle: ends.compact ? "of the umpire" : ""
                tight: ends.compact
                Accessible.name: "Left of the umpire"
            }
            CmChoice {
                name: ends.rightName
                toggleName: ends.rightToggle
                width: (parent.width - parent.spacing) / 2
                height: ends.compact ? 56 : implicitHeight
                text: "Right"
                subtitle: ends.compact ? "of the umpire" : ""
                tight: ends.compact
                Accessible.name: "Right of the umpire"
            }
        }
    }
}
