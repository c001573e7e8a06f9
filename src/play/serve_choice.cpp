#include "play/serve_choice.h"

namespace courtmark {

void chooseFirstServer(MatchRecord& record, Element& team1Picture, Element& team2Picture,
                       int side) {
    team1Picture.setEnabled(side == value::kTeam1);
    team2Picture.setEnabled(side == value::kTeam2);
    record.set(key::serve, side);
    record.set(side == value::kTeam1 ? key::trackServeA : key::trackServeB, 1);
    record.set(side == value::kTeam1 ? key::trackServeB : key::trackServeA, 0);
}

}  // namespace courtmark
