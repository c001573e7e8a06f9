#include "sheet/score_sheet_model.h"

#include <algorithm>

#include "rules/rules.h"
#include "session/match_session.h"
#include "text/civil_time.h"
#include "text/clock_text.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

using Kind = LogEntry::Kind;

// A player's place in the grid: a single match has a row a side, a double match two.
class Rows {
  public:
    explicit Rows(const MatchSetup& setup)
        : doubles_(setup.kind == 2 && !setup.partner[0].empty() && !setup.partner[1].empty()) {
        for (int i = 0; i < 2; ++i) {
            names_.push_back(setup.name[static_cast<std::size_t>(i)]);
            if (doubles_) names_.push_back(setup.partner[static_cast<std::size_t>(i)]);
        }
    }
    const std::vector<std::string>& names() const { return names_; }
    std::size_t of(rules::Side side, int player) const {
        const std::size_t first = doubles_ ? 2 * rules::index(side) : rules::index(side);
        return first + (doubles_ && player == 1 ? 1 : 0);
    }
    // The row of the player of `side` standing under `name` in the set's courts: the partner's
    // only when the name is the partner's and not also the first-named player's.
    std::size_t of(const rules::SetStart& start, rules::Side side, const std::string& name) const {
        const auto i = static_cast<std::size_t>(rules::index(side));
        const bool partner = name == start.partnerName[i] && name != start.firstName[i];
        return of(side, partner ? 1 : 0);
    }

  private:
    bool doubles_;
    std::vector<std::string> names_;
};

std::string scoreText(std::array<int, 2> score) {
    return std::to_string(score[0]) + "-" + std::to_string(score[1]);
}

std::string_view markWords(const LogEntry& e) {
    switch (e.kind) {
        case Kind::Warning:
            return "warning for misconduct";
        case Kind::Fault:
            return "fault for misconduct";
        case Kind::Disqualify:
            return "disqualified by the referee";
        case Kind::Retire:
            return "retired";
        case Kind::Walkover:
            return "did not appear";
        case Kind::Injury:
            return "injury";
        case Kind::Suspend:
            return "play suspended";
        case Kind::Mark:
            switch (e.detail) {
                case LogEntry::ServiceJudgeFault:
                    return "service fault called by the service judge";
                case LogEntry::Overruled:
                    return "a line judge's call overruled";
                case LogEntry::RefereeCalled:
                    return "referee called";
                case LogEntry::Correction:
                    return "correction";
                default:
                    return "";
            }
        default:
            return "";
    }
}

// Whether the mark concerns a player of its side: a card, an end of the match, an injury.
bool playersMark(Kind kind) {
    return kind == Kind::Warning || kind == Kind::Fault || kind == Kind::Disqualify ||
           kind == Kind::Retire || kind == Kind::Walkover || kind == Kind::Injury;
}

// "00:21:45": a game's time.
std::string durationText(Micros duration) {
    const ClockText c = clockText(duration);
    return c.hours + ":" + c.minutes + ":" + c.seconds;
}

// "03:12": how long play stood, with its hours only when it stood that long.
std::string standText(std::int64_t millis) {
    const ClockText c = clockText(millis * 1000);
    return (c.hours == "00" ? "" : c.hours + ":") + c.minutes + ":" + c.seconds;
}

struct Event {
    enum class Kind { Stroke, Mark, Start };
    std::size_t entry;  // position in the log
    Kind kind;
    std::size_t part = 0;   // a stroke's or a start's stretch of the game
    std::size_t index = 0;  // which stroke of the stretch, or which mark
};

// A stretch of a game from one of its starts to the next.
struct Part {
    const rules::SetStart* start;
    const std::vector<rules::Side>* rallies;
    const std::vector<std::size_t>* entries;
    std::size_t startEntry;
};

class SheetBuilder {
  public:
    SheetBuilder(const MatchLog::StoredMatch& match, std::span<const LogEntry> entries, int offset)
        : match_(match),
          setup_(match.setup),
          entries_(entries),
          offset_(offset),
          play_(replay(match.setup, entries)),
          rows_(match.setup) {}

    ScoreSheet build(const MatchDetails& details) {
        ScoreSheet sheet;
        sheet.title = "Score sheet";
        sheet.fileName =
            "courtmark-sheet-" + fileStamp(civilTime(setup_.startedAt, offset_)) + ".pdf";
        header(sheet, details);
        for (std::size_t g = 0; g < play_.sets.size(); ++g) {
            ScoreSheet::Game game = this->game(g);
            // A game begun but neither played nor marked (the next one of an ended match) is
            // none; the first is kept, so a walkover shows where it fell.
            if (g > 0 && game.columns.size() == 1) continue;
            sheet.games.push_back(std::move(game));
        }
        sheet.result = result();
        sheet.signatures = {"Umpire", "Service judge", "Referee"};
        return sheet;
    }

  private:
    std::string side(rules::Side s) const {
        const auto i = static_cast<std::size_t>(rules::index(s));
        return sideName(setup_.kind, setup_.name[i], setup_.partner[i]);
    }
    std::string when(std::int64_t millis) const {
        return millis > 0 ? dateTimeText(civilTime(millis, offset_)) : std::string();
    }
    std::string clock(std::int64_t millis) const {
        return millis > 0 ? timeOfDayText(civilTime(millis, offset_)) : std::string();
    }

    void header(ScoreSheet& sheet, const MatchDetails& d) const {
        const Texts& english = englishTexts();
        std::string format = english(matchKind(setup_.kind).value_or(Message()));
        if (const auto description = matchDescription(setup_.sets, setup_.points))
            format += (format.empty() ? "" : "  ") + english(*description);
        std::string toss;
        if (setup_.toss == 1 || setup_.toss == 2)
            toss = english(
                tossLine(side(setup_.toss == 1 ? rules::Side::A : rules::Side::B), setup_.choice)
                    .value_or(Message()));
        sheet.header = {{"Event", d.event},
                        {"Court", d.court},
                        {"Umpire", d.umpire},
                        {"Service judge", d.serviceJudge},
                        {"Match", format},
                        {"Side 1", side(rules::Side::A)},
                        {"Side 2", side(rules::Side::B)},
                        {"Toss", toss},
                        {"Start", when(setup_.startedAt)},
                        {"End", when(match_.endedAt)},
                        {"Shuttles", std::to_string(play_.shuttles)}};
    }

    // The marks that fall in game `g`: those logged with its number, and in the last game also
    // those kept for a game that never began.
    bool inGame(const LogEntry& mark, std::size_t g) const {
        const int number = play_.sets[g].number;
        return mark.set == number || (g + 1 == play_.sets.size() && mark.set > number);
    }

    // The rows of the server and of the receiver at the position.
    std::array<std::size_t, 2> servingRows(const rules::SetStart& start,
                                           const rules::SetState& state) const {
        const rules::Side server = *state.server;
        return {rows_.of(start, server, state.serverName()),
                rows_.of(start, rules::otherSide(server), state.receiverName())};
    }

    // The server's and the receiver's scores in their rows: what the sheet writes where a game
    // starts, or starts anew.
    ScoreSheet::Column opening(const rules::SetStart& start, const rules::SetState& state) const {
        ScoreSheet::Column column{std::vector<std::string>(rows_.names().size()), false};
        if (!state.server) return column;
        const auto [server, receiver] = servingRows(start, state);
        column.cells[server] = std::to_string(state.score[rules::index(*state.server)]);
        column.cells[receiver] =
            std::to_string(state.score[rules::index(rules::otherSide(*state.server))]);
        return column;
    }

    // A correction logged as the game starts anew from it: a service court error corrected,
    // with the player who serves now.
    bool serviceCorrection(std::size_t mark) const {
        const LogEntry& e = play_.marks[mark];
        const std::size_t next = play_.markEntries[mark] + 1;
        return e.kind == Kind::Mark && e.detail == LogEntry::Correction && next < entries_.size() &&
               entries_[next].kind == Kind::SetStart && entries_[next].set == e.set;
    }

    ScoreSheet::Game game(std::size_t g) const {
        const SetReplay& set = play_.sets[g];
        const rules::Format format = rules::playableFormat(set.points, setup_.sets);
        ScoreSheet::Game out;
        out.title = "Game " + std::to_string(set.number);
        out.rows = rows_.names();
        out.roles.assign(out.rows.size(), "");

        // The game's stretches in order; one without a rally before a later start only set
        // the game up, and the later one stands for it.
        std::vector<Part> parts;
        for (const SetReplay::Stretch& s : set.before)
            if (!s.rallies.empty())
                parts.push_back({&s.start, &s.rallies, &s.entries, s.startEntry});
        parts.push_back({&set.start, &set.rallies, &set.entries, set.startEntry});

        const rules::SetStart* start = parts.front().start;
        rules::SetState state = rules::playSet(format, *start, {});
        if (!state.server && set.number == 1 &&
            (setup_.firstServer == 1 || setup_.firstServer == 2))
            state.server = setup_.firstServer == 1 ? rules::Side::A : rules::Side::B;
        out.columns.push_back(opening(*start, state));
        if (state.server) {
            const auto [server, receiver] = servingRows(*start, state);
            out.roles[server] = "S";
            out.roles[receiver] = "R";
        }

        std::vector<Event> events;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (p > 0) events.push_back({parts[p].startEntry, Event::Kind::Start, p});
            for (std::size_t k = 0; k < parts[p].entries->size(); ++k)
                events.push_back({(*parts[p].entries)[k], Event::Kind::Stroke, p, k});
        }
        for (std::size_t m = 0; m < play_.marks.size(); ++m)
            if (inGame(play_.marks[m], g))
                events.push_back({play_.markEntries[m], Event::Kind::Mark, 0, m});
        // A fault's mark and the point it gives share their entry: the mark comes first.
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
            return a.entry != b.entry ? a.entry < b.entry
                                      : a.kind == Event::Kind::Mark && b.kind != Event::Kind::Mark;
        });

        int shuttles = 0;
        std::optional<std::int64_t> startedAt;
        std::int64_t endedAt = 0;
        for (const Event& e : events) {
            if (e.kind == Event::Kind::Start) {
                // Started anew: where the server and the receiver stand now, unless the sheet
                // shows that already.
                rules::SetState now = rules::playSet(format, *parts[e.part].start, {});
                ScoreSheet::Column column = opening(*parts[e.part].start, now);
                if (column != opening(*start, state)) out.columns.push_back(std::move(column));
                start = parts[e.part].start;
                state = std::move(now);
                continue;
            }
            if (e.kind == Event::Kind::Stroke) {
                const rules::Side winner = (*parts[e.part].rallies)[e.index];
                rules::playRally(format, *start, state, winner);
                ScoreSheet::Column column{std::vector<std::string>(out.rows.size()), false};
                column.cells[rows_.of(*start, winner, state.serverName())] =
                    std::to_string(state.score[rules::index(winner)]);
                out.columns.push_back(std::move(column));
                const LogEntry& logged = entries_[e.entry];
                // The game's clock ran from its start to the first rally.
                if (!startedAt && logged.kind == Kind::Rally)
                    startedAt = logged.at - logged.clock / 1000;
                if (state.winner) endedAt = logged.at;
                continue;
            }
            const LogEntry& mark = play_.marks[e.index];
            if (mark.kind == Kind::Shuttle) ++shuttles;
            if (mark.kind == Kind::Retire || mark.kind == Kind::Walkover ||
                mark.kind == Kind::Disqualify) {
                if (!state.winner) endedAt = mark.at;
            }
            const std::string_view letter = markLetter(mark);
            if (letter.empty()) continue;
            const bool corrected = serviceCorrection(e.index);
            const bool players = playersMark(mark.kind) || corrected;
            const std::size_t row =
                players
                    ? rows_.of(mark.side, mark.player)
                    : rows_.of(*start, state.server.value_or(rules::Side::A), state.serverName());
            ScoreSheet::Column column{std::vector<std::string>(out.rows.size()), true};
            column.cells[row] = std::string(letter);
            out.columns.push_back(std::move(column));
            out.notes.push_back(note(mark, e.index, players ? out.rows[row] : std::string(),
                                     corrected ? "service court error corrected" : markWords(mark),
                                     state.score, out.columns.size() - 1));
        }

        const bool over = state.winner || endedAt != 0;
        out.facts = {{"Score", scoreText(state.score)},
                     {"Start", clock(startedAt.value_or(set.begunAt))},
                     {"End", clock(endedAt)},
                     {"Time", over || set.clock > 0 ? durationText(set.clock) : std::string()},
                     {"Shuttles", std::to_string(shuttles)}};
        return out;
    }

    // "W  ANN  warning for misconduct, at 4-3 (column 8): delaying the game".
    std::string note(const LogEntry& mark, std::size_t index, const std::string& who,
                     std::string_view words, std::array<int, 2> score, std::size_t column) const {
        std::string text = std::string(markLetter(mark)) + "  ";
        if (!who.empty()) text += who + "  ";
        text += std::string(words) + ", at " + scoreText(score) + " (column " +
                std::to_string(column) + ")";
        if (mark.kind == Kind::Injury || mark.kind == Kind::Suspend) {
            for (std::size_t m = index + 1; m < play_.marks.size(); ++m) {
                if (play_.marks[m].kind != Kind::PlayOn) continue;
                text += ", play stood " + standText(play_.marks[m].at - mark.at);
                break;
            }
        }
        if (!mark.note.empty()) text += ": " + mark.note;
        return text;
    }

    std::string result() const {
        if (match_.outcome == MatchOutcome::Abandoned) return "This match was abandoned.";
        if (const auto end = MatchSession::endingOf(play_)) {
            const EndedBy how = end->how == MatchSession::Ending::Retired ? EndedBy::Retirement
                                : end->how == MatchSession::Ending::Walkover
                                    ? EndedBy::Walkover
                                    : EndedBy::Disqualification;
            return englishTexts()(endedMessage(setup_.kind, side(end->winner),
                                               side(rules::otherSide(end->winner)), how));
        }
        const std::array<int, 2> won = play_.setsWon();
        if (match_.outcome != MatchOutcome::Finished || won[0] == won[1]) return {};
        return englishTexts()(resultMessage(
            setup_.kind, side(won[0] > won[1] ? rules::Side::A : rules::Side::B), true));
    }

    const MatchLog::StoredMatch& match_;
    const MatchSetup& setup_;
    std::span<const LogEntry> entries_;
    int offset_;
    MatchReplay play_;
    Rows rows_;
};

}  // namespace

std::string_view markLetter(const LogEntry& e) {
    switch (e.kind) {
        case Kind::Warning:
            return "W";
        case Kind::Fault:
            return "F";
        case Kind::Disqualify:
            return "R";
        case Kind::Retire:
            return "RET";
        case Kind::Walkover:
            return "WO";
        case Kind::Injury:
            return "I";
        case Kind::Suspend:
            return "S";
        case Kind::Mark:
            switch (e.detail) {
                case LogEntry::ServiceJudgeFault:
                    return "SJ";
                case LogEntry::Overruled:
                    return "O";
                case LogEntry::RefereeCalled:
                    return "R";
                case LogEntry::Correction:
                    return "C";
                default:
                    return "";
            }
        default:
            return "";
    }
}

ScoreSheet makeScoreSheet(const MatchLog::StoredMatch& match, std::span<const LogEntry> entries,
                          const MatchDetails& details, int utcOffsetMinutes) {
    return SheetBuilder(match, entries, utcOffsetMinutes).build(details);
}

}  // namespace courtmark
