#include "play/serve_choice.h"

namespace courtmark {

void chooseFirstServer(MatchRecord& record, Element& team1Picture, Element& team2Picture,
                       int side) {
    team1Picture.setEnabled(side == 1);
    team2Picture.setEnabled(side == 2);
    record.set(key::serve, side);
    record.set(side == 1 ? key::trackServeA : key::trackServeB, 1);
    record.set(side == 1 ? key::trackServeB : key::trackServeA, 0);
}

}  // namespace courtmark
