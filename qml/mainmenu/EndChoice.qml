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
            text: "Its end, as the umpire sees it"
        }
        Row {
            width: parent.width
            spacing: Theme.spacing
            CmChoice {
                name: ends.leftName
                toggleName: ends.leftToggle
                width: (parent.width - parent.spacing) / 2
                text: "Left"
                Accessible.name: "Left of the umpire"
            }
            CmChoice {
                name: ends.rightName
                toggleName: ends.rightToggle
                width: (parent.width - parent.spacing) / 2
                text: "Right"
                Accessible.name: "Right of the umpire"
            }
        }
    }
}
