#include "matchlog/match_history.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <set>
#include <tuple>

#include "json/json.h"

namespace courtmark {

namespace {

constexpr std::string_view kExportName = "courtmark matches";
constexpr int kExportVersion = 1;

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

const char* kindName(LogEntry::Kind kind) {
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

constexpr LogEntry::Kind kKinds[] = {
    LogEntry::Kind::SetStart, LogEntry::Kind::Rally,      LogEntry::Kind::TakeBack,
    LogEntry::Kind::Break,    LogEntry::Kind::BreakOver,  LogEntry::Kind::Warning,
    LogEntry::Kind::Fault,    LogEntry::Kind::Disqualify, LogEntry::Kind::Retire,
    LogEntry::Kind::Walkover, LogEntry::Kind::Injury,     LogEntry::Kind::Suspend,
    LogEntry::Kind::PlayOn,   LogEntry::Kind::Shuttle,    LogEntry::Kind::Mark,
};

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
    std::string out =
        "{\"set\": " + std::to_string(e.set) + ", \"kind\": " + json::quote(kindName(e.kind)) +
        ", \"clock\": " + std::to_string(e.clock) + ", \"at\": " + std::to_string(e.at);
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

// Reads one export into logs, or says where it is wrong.
class Reader {
  public:
    std::vector<MatchLog::StoredLog> logs;
    std::string error;

    bool read(const json::Value& root) {
        if (root.type != json::Value::Type::Object) return fail(root, "", "is not an object");
        const json::Value* name = root.find("export");
        if (name == nullptr || name->type != json::Value::Type::String || name->text != kExportName)
            return fail(name ? *name : root, "export", "is not \"courtmark matches\"");
        const json::Value* version = root.find("version");
        if (version == nullptr || !integer(*version, "version", kExportVersion, kExportVersion))
            return false;
        const json::Value* matches = field(root, "matches", json::Value::Type::Array);
        if (matches == nullptr) return false;
        for (const json::Value& m : matches->items)
            if (!match(m)) return false;
        return true;
    }

  private:
    bool fail(const json::Value& at, std::string_view field, std::string_view what) {
        error =
            "line " + std::to_string(at.line) + ": " +
            (field.empty() ? std::string("the value") : "field \"" + std::string(field) + "\"") +
            " " + std::string(what);
        return false;
    }
    const json::Value* field(const json::Value& object, std::string_view name,
                             json::Value::Type type) {
        if (object.type != json::Value::Type::Object)
            return fail(object, name, "has no object"), nullptr;
        const json::Value* v = object.find(name);
        if (v == nullptr) return fail(object, name, "is missing"), nullptr;
        if (v->type != type) return fail(*v, name, "has the wrong type"), nullptr;
        return v;
    }
    bool integer(const json::Value& v, std::string_view name, long long low, long long high,
                 long long* out = nullptr) {
        if (v.type != json::Value::Type::Number || v.text.find_first_of(".eE") != std::string::npos)
            return fail(v, name, "is not a whole number");
        long long n = 0;
        const auto [end, ec] = std::from_chars(v.text.data(), v.text.data() + v.text.size(), n);
        if (ec != std::errc() || end != v.text.data() + v.text.size() || n < low || n > high)
            return fail(v, name, "is out of range");
        if (out != nullptr) *out = n;
        return true;
    }
    bool number(const json::Value& object, std::string_view name, long long low, long long high,
                long long& out) {
        const json::Value* v = field(object, name, json::Value::Type::Number);
        return v != nullptr && integer(*v, name, low, high, &out);
    }
    template <class T>
    bool small(const json::Value& object, std::string_view name, long long low, long long high,
               T& out) {
        long long n = 0;
        if (!number(object, name, low, high, n)) return false;
        out = static_cast<T>(n);
        return true;
    }
    bool text(const json::Value& object, std::string_view name, std::string& out) {
        const json::Value* v = field(object, name, json::Value::Type::String);
        if (v == nullptr) return false;
        out = v->text;
        return true;
    }
    bool twoInts(const json::Value& object, std::string_view name, long long low, long long high,
                 std::array<int, 2>& out) {
        const json::Value* v = field(object, name, json::Value::Type::Array);
        if (v == nullptr) return false;
        if (v->items.size() != 2) return fail(*v, name, "does not hold two values");
        for (int i = 0; i < 2; ++i) {
            long long n = 0;
            if (!integer(v->items[i], name, low, high, &n)) return false;
            out[i] = static_cast<int>(n);
        }
        return true;
    }
    bool twoTexts(const json::Value& v, std::string_view name, std::array<std::string, 2>& out) {
        if (v.type != json::Value::Type::Array || v.items.size() != 2)
            return fail(v, name, "does not hold two texts");
        for (int i = 0; i < 2; ++i) {
            if (v.items[i].type != json::Value::Type::String)
                return fail(v.items[i], name, "does not hold two texts");
            out[i] = v.items[i].text;
        }
        return true;
    }
    bool twoTexts(const json::Value& object, std::string_view name, std::array<std::string, 2>& out,
                  bool) {
        const json::Value* v = field(object, name, json::Value::Type::Array);
        return v != nullptr && twoTexts(*v, name, out);
    }

    bool match(const json::Value& m) {
        MatchLog::StoredLog log;
        MatchSetup& s = log.match.setup;
        std::string outcome;
        constexpr long long kTime = 1LL << 50;
        if (!small(m, "started", 0, kTime, s.startedAt) ||
            !small(m, "ended", 0, kTime, log.match.endedAt) || !text(m, "outcome", outcome) ||
            !small(m, "kind", 0, 2, s.kind) || !small(m, "sets", 0, 3, s.sets) ||
            !small(m, "points", 0, 99, s.points) || !twoTexts(m, "names", s.name, true) ||
            !twoTexts(m, "partners", s.partner, true) || !small(m, "toss", 0, 2, s.toss) ||
            !small(m, "choice", 0, 3, s.choice) || !twoInts(m, "positions", 0, 2, s.position) ||
            !small(m, "firstServer", 0, 2, s.firstServer))
            return false;
        if (outcome == "finished")
            log.match.outcome = MatchOutcome::Finished;
        else if (outcome == "abandoned" || outcome == "in play")
            // A match still in play elsewhere is no match to take up here.
            log.match.outcome = MatchOutcome::Abandoned;
        else
            return fail(*m.find("outcome"), "outcome", "is not finished, abandoned or in play");
        const json::Value* entries = field(m, "log", json::Value::Type::Array);
        if (entries == nullptr) return false;
        for (const json::Value& e : entries->items) {
            LogEntry entry;
            if (!this->entry(e, entry)) return false;
            log.entries.push_back(std::move(entry));
        }
        logs.push_back(std::move(log));
        return true;
    }

    bool entry(const json::Value& e, LogEntry& out) {
        std::string kind;
        if (!small(e, "set", 1, 5, out.set) || !text(e, "kind", kind) ||
            !small(e, "clock", 0, 1LL << 50, out.clock) || !small(e, "at", 0, 1LL << 50, out.at))
            return false;
        bool known = false;
        for (LogEntry::Kind k : kKinds) {
            if (kind == kindName(k)) {
                out.kind = k;
                known = true;
            }
        }
        if (!known) return fail(*e.find("kind"), "kind", "is no kind of log entry");
        if (out.kind == LogEntry::Kind::Rally || out.kind == LogEntry::Kind::TakeBack ||
            umpireEntry(out.kind)) {
            int side = 0;
            if (!small(e, "side", 1, 2, side)) return false;
            out.side = side == 1 ? rules::Side::A : rules::Side::B;
        }
        if (umpireEntry(out.kind) &&
            (!small(e, "player", 0, 1, out.player) || !small(e, "detail", 0, 4, out.detail) ||
             !text(e, "note", out.note)))
            return false;
        if (out.kind != LogEntry::Kind::SetStart) return true;
        rules::SetStart& s = out.start;
        int server = 0;
        const json::Value* courts = nullptr;
        if (!small(e, "points", 0, 99, out.points) || !twoInts(e, "setsWon", 0, 3, out.setsWon) ||
            !twoInts(e, "score", 0, 999, s.score) || !small(e, "server", 0, 2, server) ||
            !twoInts(e, "runs", -999, 999, s.run) || !twoTexts(e, "names", s.firstName, true) ||
            !twoTexts(e, "partners", s.partnerName, true) ||
            (courts = field(e, "courts", json::Value::Type::Array)) == nullptr ||
            !twoTexts(e, "trails", s.trail, true))
            return false;
        if (server != 0) s.server = server == 1 ? rules::Side::A : rules::Side::B;
        if (courts->items.size() != 2) return fail(*courts, "courts", "does not hold two sides");
        for (int i = 0; i < 2; ++i) {
            std::array<std::string, 2> lr;
            if (!twoTexts(courts->items[i], "courts", lr)) return false;
            s.courts[i] = {lr[0], lr[1]};
        }
        return true;
    }
};

}  // namespace

HistoryEntry summarize(const MatchLog::StoredLog& log) {
    HistoryEntry out;
    out.match = log.match;
    const MatchReplay play = replay(log.match.setup, log.entries);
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
    if (log.match.outcome != MatchOutcome::Finished) return out;
    const int toWin =
        rules::playableFormat(log.match.setup.points, log.match.setup.sets).setsToWin();
    if (play.ending)
        out.winner = rules::otherSide(play.ending->side);
    else if (out.setsWon[0] != out.setsWon[1] && std::max(out.setsWon[0], out.setsWon[1]) >= toWin)
        out.winner = out.setsWon[0] > out.setsWon[1] ? rules::Side::A : rules::Side::B;
    return out;
}

std::vector<HistoryEntry> history(const MatchLog& log) {
    std::vector<HistoryEntry> out;
    for (const MatchLog::StoredLog& stored : log.everything()) out.push_back(summarize(stored));
    return out;
}

std::string exportCsv(const std::vector<HistoryEntry>& matches) {
    std::string out =
        "started,ended,outcome,kind,sets,points,team1,partner1,team2,partner2,set,score1,score2,"
        "duration_s,set_winner\r\n";
    for (const HistoryEntry& m : matches) {
        const MatchSetup& s = m.match.setup;
        const std::string common = isoTime(s.startedAt) + "," +
                                   (m.match.endedAt != 0 ? isoTime(m.match.endedAt) : "") + "," +
                                   outcomeName(m.match.outcome) + "," + kindText(s.kind) + "," +
                                   std::to_string(s.sets) + "," + std::to_string(s.points) + "," +
                                   csvField(s.name[0]) + "," + csvField(s.partner[0]) + "," +
                                   csvField(s.name[1]) + "," + csvField(s.partner[1]) + ",";
        if (m.sets.empty()) out += common + ",,,,\r\n";
        for (const HistorySet& set : m.sets) {
            out += common + std::to_string(set.number) + "," + std::to_string(set.score[0]) + "," +
                   std::to_string(set.score[1]) + "," + std::to_string(set.duration / 1000000) +
                   "," +
                   (!set.winner                    ? ""
                    : set.winner == rules::Side::A ? "1"
                                                   : "2") +
                   "\r\n";
        }
    }
    return out;
}

std::string exportJson(const std::vector<MatchLog::StoredLog>& logs) {
    std::string out = "{\"export\": " + json::quote(kExportName) +
                      ", \"version\": " + std::to_string(kExportVersion) + ", \"matches\": [";
    bool firstMatch = true;
    for (const MatchLog::StoredLog& log : logs) {
        const MatchSetup& s = log.match.setup;
        out += firstMatch ? "\n" : ",\n";
        firstMatch = false;
        out += "{\"started\": " + std::to_string(s.startedAt) +
               ", \"ended\": " + std::to_string(log.match.endedAt) +
               ", \"outcome\": " + json::quote(outcomeName(log.match.outcome)) +
               ", \"kind\": " + std::to_string(s.kind) + ", \"sets\": " + std::to_string(s.sets) +
               ", \"points\": " + std::to_string(s.points) +
               ", \"names\": " + pair(s.name[0], s.name[1]) +
               ", \"partners\": " + pair(s.partner[0], s.partner[1]) +
               ", \"toss\": " + std::to_string(s.toss) +
               ", \"choice\": " + std::to_string(s.choice) +
               ", \"positions\": " + pair(s.position[0], s.position[1]) +
               ", \"firstServer\": " + std::to_string(s.firstServer) + ", \"log\": [";
        for (std::size_t i = 0; i < log.entries.size(); ++i)
            out += (i == 0 ? "\n  " : ",\n  ") + entryJson(log.entries[i]);
        out += "]}";
    }
    return out + "\n]}\n";
}

ImportResult importJson(MatchLog& log, std::string_view text) {
    ImportResult result;
    const auto parsed = json::parse(text);
    if (const auto* e = std::get_if<json::ParseError>(&parsed)) {
        result.error = "line " + std::to_string(e->line) + ": " + e->what;
        return result;
    }
    Reader reader;
    if (!reader.read(std::get<json::Value>(parsed))) {
        result.error = reader.error;
        return result;
    }
    // A match is known by when it began and who played it.
    using Identity = std::tuple<std::int64_t, std::string, std::string>;
    std::set<Identity> known;
    for (const MatchLog::StoredMatch& m : log.matches())
        known.insert({m.setup.startedAt, m.setup.name[0], m.setup.name[1]});
    std::vector<MatchLog::StoredLog> fresh;
    for (MatchLog::StoredLog& l : reader.logs) {
        const MatchSetup& s = l.match.setup;
        if (!known.insert({s.startedAt, s.name[0], s.name[1]}).second) {
            ++result.known;
            continue;
        }
        fresh.push_back(std::move(l));
    }
    if (!log.insert(fresh)) {
        result.error = "the history could not be written";
        return result;
    }
    result.added = static_cast<int>(fresh.size());
    return result;
}

}  // namespace courtmark
