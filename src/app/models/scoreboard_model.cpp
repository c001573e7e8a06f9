#include "scoreboard_model.h"

#include "play/game_break.h"
#include "play/game_play_manager.h"
#include "play/interval_script.h"
#include "session/host_session.h"
#include "shell/host.h"

namespace courtmark {

namespace {

// A controller of the screen in its own type; null when the screen has none of it.
template <class T>
T* controllerOf(Host& host, const char* name) {
    return dynamic_cast<T*>(host.scene().findController(name));
}

// The seconds left of a countdown shown on a panel that is up; 0 otherwise.
template <class T>
int countdown(Host& host, const char* name) {
    T* c = controllerOf<T>(host, name);
    return c != nullptr && c->element().visible() ? c->secondsLeft() : 0;
}

}  // namespace

ScoreboardModel::ScoreboardModel(QObject* parent) : ViewModel(parent) {
    for (TrailModel& trail : trails_) trail.setParent(this);
}

TrailModel* ScoreboardModel::trail(int slot) {
    return slot >= 1 && slot <= 3 ? &trails_[static_cast<std::size_t>(slot - 1)] : nullptr;
}

void ScoreboardModel::read() {
    Host* h = host();
    // The session is the scoreboard's: another screen has no match in play to show.
    if (h == nullptr || h->scene().name() != "GamePlay") return;
    const MatchSession& match = matchSession(*h);
    const rules::SetState& state = match.state();
    update(this, score_, state.score, &ScoreboardModel::scoreChanged);
    update(this, setsWon_, match.setsWon(), &ScoreboardModel::setsWonChanged);
    update(this, setNumber_, match.setNumber(), &ScoreboardModel::setNumberChanged);
    const Side server = !state.server ? NoSide : *state.server == rules::Side::A ? SideA : SideB;
    if (server != server_ || state.serverOnLeft() != serverOnLeft_) {
        server_ = server;
        serverOnLeft_ = state.serverOnLeft();
        emit serveChanged();
    }
    update(this, endsChanged_, match.endsChanged(), &ScoreboardModel::endsChangedChanged);
    update(this, takeBack_,
           std::array<bool, 2>{match.takeBackOffered(rules::Side::A),
                               match.takeBackOffered(rules::Side::B)},
           &ScoreboardModel::takeBackChanged);
    update(this, shuttles_, match.shuttles(), &ScoreboardModel::shuttlesChanged);
    readClocks();
    readTrails();
}

void ScoreboardModel::readClocks() {
    Host& h = *host();
    if (auto* board = controllerOf<gamePlayManager>(h, "gamePlayManager"))
        update(this, clockSeconds_, static_cast<int>(board->setClock() / 1000000),
               &ScoreboardModel::clockSecondsChanged);
    update(this, breakSecondsLeft_, countdown<gameBreak>(h, "gameBreak"),
           &ScoreboardModel::breakSecondsLeftChanged);
    update(this, intervalSecondsLeft_, countdown<intervalScript>(h, "intervalScript"),
           &ScoreboardModel::intervalSecondsLeftChanged);
}

void ScoreboardModel::readTrails() {
    const MatchSession& match = matchSession(*host());
    const rules::Format format = match.format();
    const int inPlay = match.trailSlot();
    for (int slot = 1; slot <= 3; ++slot) {
        TrailModel& model = trails_[static_cast<std::size_t>(slot - 1)];
        if (slot == inPlay) {
            model.show(match.state().steps, &format);
            continue;
        }
        std::array<std::string, 2> texts = match.trail(slot);
        auto& seen = recordTrails_[static_cast<std::size_t>(slot - 1)];
        if (texts == seen && model.count() > 0) continue;
        seen = std::move(texts);
        model.show(rules::trailSteps(seen[0], seen[1]), &format);
    }
}

}  // namespace courtmark
