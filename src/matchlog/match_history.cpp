#include "matchlog/match_history.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <ostream>
#include <sstream>

#include "json/json.h"

namespace courtmark {

namespace {

const char* outcomeName(MatchOutcome outcome) {
    switch (outcome) {
        case MatchOutcome::Finished:
            return "finished";
        case MatchOutcome::Abandoned:
            return "abandoned";
        case MatchOutcome::InPlay:
            break;
    }
    return "in play";
}

}  // namespace

const char* logEntryKindName(LogEntry::Kind kind) {
    switch (kind) {
        case LogEntry::Kind::SetStart:
            return "set start";
        case LogEntry::Kind::Rally:
            return "rally";
        case LogEntry::Kind::TakeBack:
            return "take-back";
        case LogEntry::Kind::Break:
            return "break";
        case LogEntry::Kind::BreakOver:
            return "break over";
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
            return "play on";
        case LogEntry::Kind::Shuttle:
            return "shuttle";
        case LogEntry::Kind::Mark:
            break;
    }
    return "mark";
}

namespace {

// A CSV field: quoted when it holds a separator, a quote or a line break; a leading = + - @
// or tab would make a spreadsheet run it as a formula, so such a text gets a leading quote.
std::string csvField(const std::string& text) {
    std::string out = text;
    if (!out.empty() && std::string_view("=+-@\t\r").find(out.front()) != std::string_view::npos)
        out.insert(0, "'");
    if (out.find_first_of(",\"\n\r") == std::string::npos) return out;
    std::string quoted = "\"";
    for (char c : out) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A time as UTC in ISO 8601 ("2026-12-24T05:33:12Z"), which a spreadsheet reads as a date.
std::string isoTime(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

const char* kindText(int kind) {
    return kind == 1 ? "single" : kind == 2 ? "double" : "";
}

std::string pair(int a, int b) {
    return "[" + std::to_string(a) + ", " + std::to_string(b) + "]";
}
std::string pair(const std::string& a, const std::string& b) {
    return "[" + json::quote(a) + ", " + json::quote(b) + "]";
}

std::string entryJson(const LogEntry& e) {
    std::string out = "{\"set\": " + std::to_string(e.set) +
                      ", \"kind\": " + json::quote(logEntryKindName(e.kind)) +
                      ", \"clock\": " + std::to_string(e.clock) +
                      ", \"at\": " + std::to_string(e.at);
    if (e.kind == LogEntry::Kind::Rally || e.kind == LogEntry::Kind::TakeBack ||
        umpireEntry(e.kind))
        out += ", \"side\": " + std::to_string(e.side == rules::Side::A ? 1 : 2);
    if (umpireEntry(e.kind))
        out += ", \"player\": " + std::to_string(e.player) +
               ", \"detail\": " + std::to_string(e.detail) + ", \"note\": " + json::quote(e.note);
    if (e.kind == LogEntry::Kind::SetStart) {
        const rules::SetStart& s = e.start;
        out += ", \"points\": " + std::to_string(e.points) +
               ", \"setsWon\": " + pair(e.setsWon[0], e.setsWon[1]) +
               ", \"score\": " + pair(s.score[0], s.score[1]) + ", \"server\": " +
               std::to_string(!s.server                    ? 0
                              : s.server == rules::Side::A ? 1
                                                           : 2) +
               ", \"runs\": " + pair(s.run[0], s.run[1]) +
               ", \"names\": " + pair(s.firstName[0], s.firstName[1]) +
               ", \"partners\": " + pair(s.partnerName[0], s.partnerName[1]) + ", \"courts\": [" +
               pair(s.courts[0].left, s.courts[0].right) + ", " +
               pair(s.courts[1].left, s.courts[1].right) + "]" +
               ", \"trails\": " + pair(s.trail[0], s.trail[1]);
    }
    return out + "}";
}

}  // namespace

std::optional<rules::Side> winnerOf(const HistoryEntry& entry) {
    if (entry.match.outcome != MatchOutcome::Finished) return std::nullopt;
    // The umpire's ending decides, whatever the sets say.
    if (entry.ending) return entry.ending->winner;
    const MatchSetup& setup = entry.match.setup;
    const int toWin = rules::playableFormat(setup.points, setup.sets).setsToWin();
    const std::array<int, 2>& won = entry.setsWon;
    if (won[0] == won[1] || std::max(won[0], won[1]) < toWin) return std::nullopt;
    return won[0] > won[1] ? rules::Side::A : rules::Side::B;
}

HistoryEntry summarize(const MatchLog::StoredLog& log) {
    HistoryEntry out;
    out.match = log.match;
    const MatchReplay play = replay(log.match.setup, log.entries);
    out.ending = summaryOf(play).ending;
    for (const SetReplay& set : play.sets) {
        HistorySet h;
        h.number = set.number;
        h.score = set.state.score;
        h.duration = set.clock;
        h.winner = set.state.winner;
        h.trail = set.state.trail;
        if (h.winner) ++out.setsWon[rules::index(*h.winner)];
        out.duration += h.duration;
        out.sets.push_back(std::move(h));
    }
    out.winner = winnerOf(out);
    return out;
}

std::optional<HistoryEntry> summarize(const MatchLog& log, std::int64_t match) {
    std::optional<MatchLog::StoredMatch> m = log.match(match);
    if (!m) return std::nullopt;
    MatchLog::StoredLog stored{std::move(*m), log.entries(match)};
    return summarize(stored);
}

namespace {

std::vector<HistoryEntry> entriesOf(std::vector<MatchLog::Listed> rows) {
    std::vector<HistoryEntry> out;
    out.reserve(rows.size());
    for (MatchLog::Listed& row : rows) {
        HistoryEntry e;
        e.match = std::move(row.match);
        e.setsWon = row.summary.setsWon;
        e.duration = row.summary.duration;
        e.ending = row.summary.ending;
        for (const SetSummary& s : row.summary.sets)
            e.sets.push_back({s.number, s.score, s.duration, s.winner, {}});
        e.winner = winnerOf(e);
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

std::vector<HistoryEntry> history(const MatchLog& log) {
    return entriesOf(log.listed());
}

std::vector<HistoryEntry> keptHistory(const MatchLog& log, std::int64_t from, std::int64_t count) {
    return entriesOf(log.listed({.from = from, .count = count, .keptOnly = true}));
}

namespace {

void csvRows(std::ostream& out, const HistoryEntry& m) {
    const MatchSetup& s = m.match.setup;
    const std::string common =
        isoTime(s.startedAt) + "," + (m.match.endedAt != 0 ? isoTime(m.match.endedAt) : "") + "," +
        outcomeName(m.match.outcome) + "," + kindText(s.kind) + "," + std::to_string(s.sets) + "," +
        std::to_string(s.points) + "," + csvField(s.name[0]) + "," + csvField(s.partner[0]) + "," +
        csvField(s.name[1]) + "," + csvField(s.partner[1]) + ",";
    // The match's result on every row of it: its winner, and how the umpire ended it when
    // no rally did.
    const std::optional<rules::Side> winner = winnerOf(m);
    const std::string result = std::string(!winner                    ? ""
                                           : winner == rules::Side::A ? "1"
                                                                      : "2") +
                               "," +
                               (!m.ending                                    ? ""
                                : m.ending->kind == LogEntry::Kind::Retire   ? "retired"
                                : m.ending->kind == LogEntry::Kind::Walkover ? "walkover"
                                                                             : "disqualified");
    if (m.sets.empty()) out << common << ",,,,," << result << "\r\n";
    for (const HistorySet& set : m.sets) {
        out << common << set.number << ',' << set.score[0] << ',' << set.score[1] << ','
            << set.duration / 1000000 << ','
            << (!set.winner                    ? ""
                : set.winner == rules::Side::A ? "1"
                                               : "2")
            << ',' << result << "\r\n";
    }
}

constexpr const char* kCsvHeader =
    "started,ended,outcome,kind,sets,points,team1,partner1,team2,partner2,set,score1,score2,"
    "duration_s,set_winner,match_winner,ended_by\r\n";

void jsonMatchHead(std::ostream& out, const MatchLog::StoredMatch& m) {
    const MatchSetup& s = m.setup;
    out << "{\"started\": " << s.startedAt << ", \"ended\": " << m.endedAt
        << ", \"outcome\": " << json::quote(outcomeName(m.outcome)) << ", \"kind\": " << s.kind
        << ", \"sets\": " << s.sets << ", \"points\": " << s.points
        << ", \"names\": " << pair(s.name[0], s.name[1])
        << ", \"partners\": " << pair(s.partner[0], s.partner[1]) << ", \"toss\": " << s.toss
        << ", \"choice\": " << s.choice << ", \"positions\": " << pair(s.position[0], s.position[1])
        << ", \"firstServer\": " << s.firstServer << ", \"courtEnd\": " << s.courtEnd
        << ", \"log\": [";
}

void jsonHead(std::ostream& out) {
    out << "{\"export\": " << json::quote(kExportName) << ", \"version\": " << kExportVersion
        << ", \"matches\": [";
}

}  // namespace

std::string exportCsv(const std::vector<HistoryEntry>& matches) {
    std::ostringstream out;
    out << kCsvHeader;
    for (const HistoryEntry& m : matches) csvRows(out, m);
    return out.str();
}

std::string exportJson(const std::vector<MatchLog::StoredLog>& logs) {
    std::ostringstream out;
    jsonHead(out);
    bool firstMatch = true;
    for (const MatchLog::StoredLog& log : logs) {
        out << (firstMatch ? "\n" : ",\n");
        firstMatch = false;
        jsonMatchHead(out, log.match);
        for (std::size_t i = 0; i < log.entries.size(); ++i)
            out << (i == 0 ? "\n  " : ",\n  ") << entryJson(log.entries[i]);
        out << "]}";
    }
    out << "\n]}\n";
    return out.str();
}

bool exportCsv(const MatchLog& log, std::ostream& out, WorkProgress* progress) {
    out << kCsvHeader;
    const std::vector<HistoryEntry> all = history(log);
    for (std::size_t i = 0; i < all.size() && out; ++i) {
        if (all[i].match.outcome == MatchOutcome::InPlay) continue;
        csvRows(out, all[i]);
        if (progress != nullptr) {
            if (progress->cancelled()) return false;
            progress->done.store(static_cast<double>(i + 1) / static_cast<double>(all.size()),
                                 std::memory_order_relaxed);
        }
    }
    out.flush();
    return static_cast<bool>(out);
}

bool exportJson(const MatchLog& log, std::ostream& out, WorkProgress* progress) {
    jsonHead(out);
    const std::vector<MatchLog::StoredMatch> all = log.matches();
    const double total = static_cast<double>(log.entryCount()) + 1;
    double written = 0;
    bool firstMatch = true;
    for (const MatchLog::StoredMatch& m : all) {
        if (!out) return false;
        if (m.outcome == MatchOutcome::InPlay) continue;
        out << (firstMatch ? "\n" : ",\n");
        firstMatch = false;
        jsonMatchHead(out, m);
        bool first = true;
        log.eachEntry(m.id, [&](const LogEntry& e) {
            out << (first ? "\n  " : ",\n  ") << entryJson(e);
            first = false;
            ++written;
        });
        out << "]}";
        if (progress != nullptr) {
            if (progress->cancelled()) return false;
            progress->done.store(written / total, std::memory_order_relaxed);
        }
    }
    out << "\n]}\n";
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace courtmark
