#include "live/match_snapshot.h"

#include <cctype>

#include "matchlog/match_log.h"
#include "record/match_record.h"
#include "rules/rules.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

// A finished game's record as the scoreboard writes it ("21 : 15"): its two numbers.
std::optional<std::array<int, 2>> gameScore(const std::string& text) {
    std::array<int, 2> score{0, 0};
    int found = 0;
    std::size_t i = 0;
    while (i < text.size() && found < 2) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        int n = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n < 1000)
            n = n * 10 + (text[i++] - '0');
        score[static_cast<std::size_t>(found++)] = n;
    }
    if (found != 2) return std::nullopt;
    return score;
}

}  // namespace

std::optional<live::LiveSnapshot> liveSnapshotOf(const MatchRecord& record, const MatchLog& log) {
    const int sets = record.get(key::set);
    const auto format = rules::formatFor(record.get(key::noOfPoints), sets);
    if (!format) return std::nullopt;
    // The log lets go of a match the moment it is decided; the record holds it until the
    // next one begins.
    const bool logged = log.inMatch();

    live::LiveSnapshot s;
    s.doubles = record.get(key::match) == value::kDoubleMatch;
    s.games = sets;
    s.points = record.get(key::noOfPoints);
    s.game = sets == 1 ? 1 : std::clamp(record.get(key::currentSet), 1, 3);

    const std::array<std::string, 2> first = {record.get(key::team1Name),
                                              record.get(key::team2Name)};
    const std::array<std::string, 2> partner = {record.get(key::teamd1Name),
                                                record.get(key::teamd2Name)};
    std::array<int, 2> won = {record.get(key::ownTeamA), record.get(key::ownTeamB)};

    rules::SetState state;
    if (logged && log.inSet()) {
        state = log.state(*format);
    } else {
        state.score = {record.get(key::teamAScore), record.get(key::teamBScore)};
        const int serve = record.get(key::serve);
        if (serve == value::kTeam1 || serve == value::kTeam2)
            state.server = serve == value::kTeam1 ? rules::Side::A : rules::Side::B;
    }

    for (int n = 1; n <= sets; ++n)
        if (const auto k = key::setScore(sets, n))
            if (const auto score = gameScore(record.get(*k))) s.scores.push_back(*score);
    // A game just decided counts at once, before the scoreboard closes it out.
    std::optional<int> gameWinner;
    for (int i = 0; i < 2; ++i)
        if (rules::wins(*format, state.score[static_cast<std::size_t>(i)],
                        state.score[static_cast<std::size_t>(1 - i)]))
            gameWinner = i;
    const auto slot = key::setScore(sets, s.game);
    if (gameWinner && slot && record.get(*slot).empty()) {
        s.scores.push_back(state.score);
        ++won[static_cast<std::size_t>(*gameWinner)];
    }
    for (int i = 0; i < 2; ++i)
        if (won[static_cast<std::size_t>(i)] >= format->setsToWin()) s.winner = i + 1;
    // Without the log only a decided match is one: anything else in the record is a set-up
    // or what a reset left.
    if (!logged && !s.winner) return std::nullopt;

    for (std::size_t i = 0; i < 2; ++i) {
        live::SideState& side = s.sides[i];
        side.names.push_back(first[i]);
        if (s.doubles) side.names.push_back(partner[i]);
        side.games = std::clamp(won[i], 0, 2);
        side.score = std::clamp(state.score[i], 0, 30);
        side.serving =
            !s.winner && state.server && rules::index(*state.server) == static_cast<int>(i);
    }
    if (state.server && !s.winner) {
        const int i = rules::index(*state.server);
        s.server = live::Server{
            .side = i + 1,
            .left = state.serverOnLeft(),
            .name = s.doubles ? state.serverName() : first[static_cast<std::size_t>(i)]};
    }

    if (s.winner) {
        const auto w = static_cast<std::size_t>(*s.winner - 1);
        s.phase = live::Phase::Finished;
        s.result = resultMessage(record.get(key::match),
                                 sideName(record.get(key::match), first[w], partner[w]), true);
    } else if (log.breakOn()) {
        s.phase = live::Phase::Interval;
    } else if (!log.playedAny()) {
        s.phase = live::Phase::Warmup;
    } else if (gameWinner || (s.game > 1 && log.inSet() && log.rallies().empty() &&
                              state.score == std::array<int, 2>{0, 0})) {
        // A game decided, or the next one not yet under way: the break between games.
        s.phase = live::Phase::Break;
    } else {
        s.phase = live::Phase::Play;
    }
    return s;
}

}  // namespace courtmark
