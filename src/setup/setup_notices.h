#pragma once

#include "scene/element.h"

namespace courtmark {

// What lies over the wizard's cards: the question before leaving the app, which takes every tap
// while it is up; the notice that the network is away, which does not, so a match can be set
// up without one; and the notice, said once a run, that the history could not be read and was
// set aside.
struct SetupNotices {
    Element* leave = nullptr;
    Element* leaveQuestion = nullptr;
    Element* offline = nullptr;
    Element* offlineOk = nullptr;
    Element* history = nullptr;
    Element* historyText = nullptr;
};

}  // namespace courtmark
