#include "live/match_snapshot.h"

#include <cctype>

#include "matchlog/match_log.h"
#include "record/match_record.h"
#include "rules/rules.h"
#include "session/match_session.h"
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

std::string_view liveEntryName(LogEntry::Kind kind) {
    switch (kind) {
        case LogEntry::Kind::SetStart:
            return "gameStart";
        case LogEntry::Kind::Rally:
            return "rally";
        case LogEntry::Kind::TakeBack:
            return "takeBack";
        case LogEntry::Kind::Break:
            return "interval";
        case LogEntry::Kind::BreakOver:
            return "intervalOver";
        case LogEntry::Kind::Warning:
            return "warning";
        case LogEntry::Kind::Fault:
            return "fault";
        case LogEntry::Kind::Disqualify:
            return "disqualified";
        case LogEntry::Kind::Retire:
            return "retired";
        case LogEntry::Kind::Walkover:
            return "walkover";
        case LogEntry::Kind::Injury:
            return "injury";
        case LogEntry::Kind::Suspend:
            return "suspended";
        case LogEntry::Kind::PlayOn:
            return "playOn";
        case LogEntry::Kind::Shuttle:
            return "shuttle";
        case LogEntry::Kind::Mark:
            return "mark";
    }
    return "rally";
}

std::vector<live::Mark> liveMarks(std::span<const LogEntry> umpireEntries) {
    std::vector<live::Mark> out;
    for (const LogEntry& e : umpireEntries) {
        switch (e.kind) {
            case LogEntry::Kind::Warning:
            case LogEntry::Kind::Fault:
            case LogEntry::Kind::Disqualify:
            case LogEntry::Kind::Retire:
            case LogEntry::Kind::Walkover:
            case LogEntry::Kind::Injury:
                out.push_back({rules::index(e.side) + 1, std::string(liveEntryName(e.kind))});
                break;
            default:
                break;
        }
    }
    return out;
}

std::optional<live::LiveSnapshot> liveSnapshotOf(const MatchSession& match,
                                                 std::vector<live::Mark> marks) {
    const MatchRecord& record = match.record();
    const MatchLog& log = match.log();
    const int sets = record.get(key::set);
    const auto format = rules::formatFor(record.get(key::noOfPoints), sets);
    if (!format) return std::nullopt;
    // A match the umpire ended stays the log's until the next one begins; one decided by its
    // last rally leaves the log, and the record holds it until the next one begins.
    // A record let go (reset for the next match's set-up) has no match to show.
    const bool logged =
        log.inMatch() || (log.ended() && match.ended() && !record.get(key::team1Name).empty());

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
        state = match.state();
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
    // A retirement, a walkover or a disqualification decides it whatever the games say.
    if (const auto& end = match.ended(); end && logged) s.winner = rules::index(end->winner) + 1;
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
        // The hall's board shows the feed as it comes: in English, the feed's own language.
        s.result = englishTexts()(
            match.ended() && logged
                ? match.endSentence()
                : resultMessage(record.get(key::match),
                                sideName(record.get(key::match), first[w], partner[w]), true));
    } else if (logged && match.standing()) {
        s.phase = live::Phase::Suspended;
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
    s.marks = std::move(marks);
    return s;
}

}  // namespace courtmark
