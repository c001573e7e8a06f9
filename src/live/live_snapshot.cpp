#include "live/live_snapshot.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "json/json.h"

namespace courtmark::live {

namespace {

constexpr std::array<std::string_view, 6> kPhases = {"warmup", "play",      "interval",
                                                     "break",  "suspended", "finished"};
// Bounds of the texts a document may carry: long enough for any real name, short enough that a
// screen never has to lay out a novel.
constexpr std::size_t kLongestName = 120;
constexpr std::size_t kLongestResult = 300;
constexpr std::size_t kMostMarks = 64;
// A game to 21 ends at 30 at the latest; no format goes further.
constexpr int kHighestScore = 30;

std::string number(long long n) {
    return std::to_string(n);
}

void appendSide(std::string& out, const SideState& side) {
    out += "{\"names\":[";
    for (std::size_t i = 0; i < side.names.size(); ++i)
        out += (i ? "," : "") + json::quote(side.names[i]);
    out += "],\"games\":" + number(side.games) + ",\"score\":" + number(side.score) +
           ",\"serving\":" + (side.serving ? "true" : "false") + "}";
}

// ---- Reading: each check throws its reason, caught once at the top.
struct Bad {
    std::string what;
};

[[noreturn]] void bad(std::string what) {
    throw Bad{std::move(what)};
}

const json::Value& member(const json::Value& object, std::string_view key) {
    const json::Value* v = object.find(key);
    if (v == nullptr) bad("no \"" + std::string(key) + "\"");
    return *v;
}

void onlyMembers(const json::Value& object, std::initializer_list<std::string_view> keys,
                 std::string_view what) {
    if (object.type != json::Value::Type::Object) bad(std::string(what) + " is no object");
    for (const auto& [name, value] : object.members) {
        bool known = false;
        for (std::string_view key : keys) known = known || key == name;
        if (!known) bad("unknown member \"" + name + "\" in " + std::string(what));
    }
    // A repeated member would let two readers see two different documents.
    for (std::size_t i = 0; i < object.members.size(); ++i)
        for (std::size_t j = i + 1; j < object.members.size(); ++j)
            if (object.members[i].first == object.members[j].first)
                bad("\"" + object.members[i].first + "\" twice in " + std::string(what));
}

long long integer(const json::Value& v, std::string_view what, long long low, long long high) {
    if (v.type != json::Value::Type::Number) bad(std::string(what) + " is no number");
    long long n = 0;
    const char* begin = v.text.data();
    const char* end = begin + v.text.size();
    const auto [stop, ec] = std::from_chars(begin, end, n);
    if (ec != std::errc() || stop != end) bad(std::string(what) + " is no whole number");
    if (n < low || n > high) bad(std::string(what) + " out of range");
    return n;
}

std::string text(const json::Value& v, std::string_view what, std::size_t longest) {
    if (v.type != json::Value::Type::String) bad(std::string(what) + " is no text");
    if (v.text.size() > longest) bad(std::string(what) + " too long");
    if (!validUtf8(v.text)) bad(std::string(what) + " is no UTF-8");
    return v.text;
}

bool boolean(const json::Value& v, std::string_view what) {
    if (v.type != json::Value::Type::Bool) bad(std::string(what) + " is no true or false");
    return v.boolean;
}

const std::vector<json::Value>& array(const json::Value& v, std::string_view what,
                                      std::size_t fewest, std::size_t most) {
    if (v.type != json::Value::Type::Array) bad(std::string(what) + " is no array");
    if (v.items.size() < fewest || v.items.size() > most)
        bad(std::string(what) + " has the wrong number of entries");
    return v.items;
}

bool isoShaped(std::string_view t) {
    // YYYY-MM-DDTHH:MM:SS, optional fraction, Z.
    if (t.size() < 20 || t.size() > 30 || t.back() != 'Z') return false;
    const std::string_view shape = "dddd-dd-ddTdd:dd:dd";
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = t[i] >= '0' && t[i] <= '9';
        if (shape[i] == 'd' ? !digit : t[i] != shape[i]) return false;
    }
    std::string_view rest = t.substr(shape.size(), t.size() - shape.size() - 1);
    if (rest.empty()) return true;
    if (rest.front() != '.' || rest.size() < 2) return false;
    for (char c : rest.substr(1))
        if (c < '0' || c > '9') return false;
    return true;
}

LiveSnapshot read(const json::Value& doc) {
    onlyMembers(doc,
                {"schema", "hall", "court", "seq", "updated", "kind", "games", "points", "game",
                 "phase", "sides", "server", "scores", "winner", "result", "marks"},
                "the document");
    if (integer(member(doc, "schema"), "schema", 1, 1) != 1) bad("schema is not 1");
    LiveSnapshot s;
    s.hall = text(member(doc, "hall"), "hall", kLongestName);
    s.court = text(member(doc, "court"), "court", kLongestName);
    if (s.hall.empty() || s.court.empty()) bad("hall or court empty");
    s.seq = integer(member(doc, "seq"), "seq", 0, (1LL << 53));
    s.updated = text(member(doc, "updated"), "updated", 30);
    if (!isoShaped(s.updated)) bad("updated is no ISO 8601 time in UTC");
    const std::string kind = text(member(doc, "kind"), "kind", 10);
    if (kind != "single" && kind != "double") bad("kind is neither single nor double");
    s.doubles = kind == "double";
    s.games = static_cast<int>(integer(member(doc, "games"), "games", 1, 3));
    if (s.games == 2) bad("games is neither 1 nor 3");
    s.points = static_cast<int>(integer(member(doc, "points"), "points", 11, 21));
    if (s.points != 11 && s.points != 15 && s.points != 21) bad("points is not 11, 15 or 21");
    s.game = static_cast<int>(integer(member(doc, "game"), "game", 1, s.games));
    const std::string phase = text(member(doc, "phase"), "phase", 20);
    bool knownPhase = false;
    for (std::size_t i = 0; i < kPhases.size(); ++i) {
        if (kPhases[i] != phase) continue;
        s.phase = static_cast<Phase>(i);
        knownPhase = true;
    }
    if (!knownPhase) bad("unknown phase");

    const auto& sides = array(member(doc, "sides"), "sides", 2, 2);
    for (std::size_t i = 0; i < 2; ++i) {
        const json::Value& side = sides[i];
        onlyMembers(side, {"names", "games", "score", "serving"}, "a side");
        SideState& out = s.sides[i];
        for (const json::Value& name : array(member(side, "names"), "names", 1, 2))
            out.names.push_back(text(name, "a name", kLongestName));
        out.games = static_cast<int>(integer(member(side, "games"), "games won", 0, 2));
        out.score = static_cast<int>(integer(member(side, "score"), "score", 0, kHighestScore));
        out.serving = boolean(member(side, "serving"), "serving");
    }

    const json::Value& server = member(doc, "server");
    if (server.type != json::Value::Type::Null) {
        onlyMembers(server, {"side", "court", "name"}, "the server");
        Server out;
        out.side = static_cast<int>(integer(member(server, "side"), "server side", 1, 2));
        const std::string court = text(member(server, "court"), "server court", 10);
        if (court != "left" && court != "right") bad("server court is neither left nor right");
        out.left = court == "left";
        out.name = text(member(server, "name"), "server name", kLongestName);
        s.server = std::move(out);
    }

    for (const json::Value& game : array(member(doc, "scores"), "scores", 0, 3)) {
        const auto& pair = array(game, "a game's score", 2, 2);
        s.scores.push_back({static_cast<int>(integer(pair[0], "a score", 0, kHighestScore)),
                            static_cast<int>(integer(pair[1], "a score", 0, kHighestScore))});
    }
    const json::Value& winner = member(doc, "winner");
    if (winner.type != json::Value::Type::Null)
        s.winner = static_cast<int>(integer(winner, "winner", 1, 2));
    const json::Value& result = member(doc, "result");
    if (result.type != json::Value::Type::Null) s.result = text(result, "result", kLongestResult);
    for (const json::Value& mark : array(member(doc, "marks"), "marks", 0, kMostMarks)) {
        onlyMembers(mark, {"side", "kind"}, "a mark");
        s.marks.push_back({static_cast<int>(integer(member(mark, "side"), "mark side", 1, 2)),
                           text(member(mark, "kind"), "mark kind", 40)});
    }
    return s;
}

}  // namespace

std::string_view phaseName(Phase phase) {
    return kPhases[static_cast<std::size_t>(phase)];
}

bool LiveSnapshot::sameState(const LiveSnapshot& other) const {
    LiveSnapshot a = *this;
    a.seq = other.seq;
    a.updated = other.updated;
    return a == other;
}

std::string toJson(const LiveSnapshot& s) {
    std::string out = "{\"schema\":1,\"hall\":" + json::quote(s.hall) +
                      ",\"court\":" + json::quote(s.court) + ",\"seq\":" + number(s.seq) +
                      ",\"updated\":" + json::quote(s.updated) + ",\"kind\":\"" +
                      (s.doubles ? "double" : "single") + "\",\"games\":" + number(s.games) +
                      ",\"points\":" + number(s.points) + ",\"game\":" + number(s.game) +
                      ",\"phase\":\"" + std::string(phaseName(s.phase)) + "\",\"sides\":[";
    appendSide(out, s.sides[0]);
    out += ",";
    appendSide(out, s.sides[1]);
    out += "],\"server\":";
    if (s.server)
        out += "{\"side\":" + number(s.server->side) + ",\"court\":\"" +
               (s.server->left ? "left" : "right") + "\",\"name\":" + json::quote(s.server->name) +
               "}";
    else
        out += "null";
    out += ",\"scores\":[";
    for (std::size_t i = 0; i < s.scores.size(); ++i)
        out += (i ? ",[" : "[") + number(s.scores[i][0]) + "," + number(s.scores[i][1]) + "]";
    out += "],\"winner\":" + (s.winner ? number(*s.winner) : std::string("null"));
    out += ",\"result\":" + (s.result ? json::quote(*s.result) : std::string("null"));
    out += ",\"marks\":[";
    for (std::size_t i = 0; i < s.marks.size(); ++i)
        out += (i ? ",{\"side\":" : "{\"side\":") + number(s.marks[i].side) +
               ",\"kind\":" + json::quote(s.marks[i].kind) + "}";
    out += "]}";
    return out;
}

std::string isoTime(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buf[40];
    const auto length = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &utc);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis % 1000));
    return std::string(buf, length) + fraction;
}

std::variant<LiveSnapshot, std::string> parseSnapshot(std::string_view document) {
    if (document.size() > kMaxDocument) return std::string("larger than 64 KiB");
    auto parsed = json::parse(document);
    if (const auto* error = std::get_if<json::ParseError>(&parsed))
        return "not JSON: " + error->what;
    try {
        return read(std::get<json::Value>(parsed));
    } catch (const Bad& b) {
        return b.what;
    }
}

bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past Unicode's end.
        constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace courtmark::live
