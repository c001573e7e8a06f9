// Reading a JSON export as a stream: a token at a time, a log entry at a time, each entry
// written as it is read inside one transaction. Memory stays the size of one entry and the
// set in play, whatever the size of the file; the file is trusted with nothing.

#include <charconv>
#include <istream>
#include <set>
#include <sstream>
#include <tuple>

#include "matchlog/match_history.h"

namespace courtmark {

namespace {

// A text longer than this (a name, a court, a trail) is no text of an export.
constexpr std::size_t kLongestText = 4096;
constexpr std::size_t kLongestNumber = 32;
// Values the reader does not know are skipped, to this depth.
constexpr int kDeepest = 64;

// The tokens of a JSON text, read from a stream in blocks, each with the line it began on.
class Tokens {
  public:
    enum class Kind {
        End,
        BeginObject,
        EndObject,
        BeginArray,
        EndArray,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null,
        Bad
    };

    Tokens(std::istream& in, WorkProgress* progress, std::uint64_t size)
        : in_(in), progress_(progress), size_(size) {}

    Kind next() {
        text.clear();
        int c = skipBlanks();
        line = line_;
        switch (c) {
            case -1:
                return Kind::End;
            case '{':
                return Kind::BeginObject;
            case '}':
                return Kind::EndObject;
            case '[':
                return Kind::BeginArray;
            case ']':
                return Kind::EndArray;
            case ':':
                return Kind::Colon;
            case ',':
                return Kind::Comma;
            case '"':
                return string();
            default:
                break;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            text += static_cast<char>(c);
            while (isNumberByte(peek())) {
                if (text.size() >= kLongestNumber) return bad("is too long a number");
                text += static_cast<char>(get());
            }
            return Kind::Number;
        }
        // true, false, null; anything else (NaN, Infinity, a stray word) is no JSON.
        std::string word(1, static_cast<char>(c));
        while (word.size() < 8 && std::isalpha(peek())) word += static_cast<char>(get());
        if (word == "true") return Kind::True;
        if (word == "false") return Kind::False;
        if (word == "null") return Kind::Null;
        return bad("is not a JSON value");
    }

    int line = 1;
    std::string text;  // a string's contents, a number as written, or what is wrong
    std::uint64_t consumed() const { return consumed_; }

  private:
    static bool isNumberByte(int c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }
    Kind bad(std::string_view why) {
        text = why;
        return Kind::Bad;
    }
    bool fill() {
        in_.read(buffer_, sizeof buffer_);
        end_ = static_cast<std::size_t>(in_.gcount());
        at_ = 0;
        if (progress_ != nullptr && size_ > 0)
            progress_->done.store(static_cast<double>(consumed_) / static_cast<double>(size_),
                                  std::memory_order_relaxed);
        return end_ > 0;
    }
    int peek() {
        if (at_ == end_ && !fill()) return -1;
        return static_cast<unsigned char>(buffer_[at_]);
    }
    int get() {
        const int c = peek();
        if (c < 0) return c;
        ++at_;
        ++consumed_;
        if (c == '\n') ++line_;
        return c;
    }
    int skipBlanks() {
        for (;;) {
            const int c = get();
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
        }
    }
    int hex4() {
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = get();
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                return -1;
        }
        return v;
    }
    void utf8(std::uint32_t cp) {
        if (cp < 0x80) {
            text += static_cast<char>(cp);
        } else if (cp < 0x800) {
            text += static_cast<char>(0xC0 | (cp >> 6));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            text += static_cast<char>(0xE0 | (cp >> 12));
            text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (cp >> 18));
            text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // The bytes of one UTF-8 character after its lead byte, checked: no overlong form, no
    // surrogate, nothing past U+10FFFF.
    bool continuation(int lead) {
        int more = 0;
        std::uint32_t cp = 0;
        std::uint32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, cp = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, cp = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        text += static_cast<char>(lead);
        for (int i = 0; i < more; ++i) {
            const int c = get();
            if (c < 0 || (c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
            text += static_cast<char>(c);
        }
        return cp >= least && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    }
    Kind string() {
        for (;;) {
            if (text.size() > kLongestText) return bad("is too long");
            // Plain bytes are taken a run at a time, straight from the block.
            std::size_t run = at_;
            while (run < end_ && run - at_ < kLongestText) {
                const auto b = static_cast<unsigned char>(buffer_[run]);
                if (b == '"' || b == '\\' || b < 0x20 || b >= 0x80) break;
                ++run;
            }
            if (run > at_) {
                text.append(buffer_ + at_, run - at_);
                consumed_ += run - at_;
                at_ = run;
                continue;
            }
            const int c = get();
            if (c < 0) return bad("ends inside a text");
            if (c == '"') return Kind::String;
            if (c < 0x20) return bad("holds a line break or a control character");
            if (c >= 0x80) {
                if (!continuation(c)) return bad("is not valid UTF-8");
                continue;
            }
            if (c != '\\') {
                text += static_cast<char>(c);
                continue;
            }
            const int e = get();
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    text += static_cast<char>(e);
                    break;
                case 'b':
                    text += '\b';
                    break;
                case 'f':
                    text += '\f';
                    break;
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u': {
                    int cp = hex4();
                    if (cp < 0) return bad("holds a bad escape");
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return bad("is not valid UTF-16");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (get() != '\\' || get() != 'u') return bad("is not valid UTF-16");
                        const int low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) return bad("is not valid UTF-16");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    utf8(static_cast<std::uint32_t>(cp));
                    break;
                }
                default:
                    return bad("holds a bad escape");
            }
        }
    }

    std::istream& in_;
    WorkProgress* progress_;
    std::uint64_t size_;
    char buffer_[1 << 16];
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::uint64_t consumed_ = 0;
    int line_ = 1;
};

using Kind = Tokens::Kind;

// The first error ends the reading: it is thrown to the top with its line and field.
struct Wrong {
    std::string what;
};

// A match is known by when it began and who played it.
using Identity = std::tuple<std::int64_t, std::string, std::string>;

class Importer {
  public:
    Importer(MatchLog& log, std::istream& in, WorkProgress* progress, std::uint64_t size)
        : log_(log), bulk_(log), tokens_(in, progress, size), progress_(progress) {
        for (const MatchLog::StoredMatch& m : log.matches())
            known_.insert({m.setup.startedAt, m.setup.name[0], m.setup.name[1]});
    }

    ImportResult run() {
        ImportResult result;
        try {
            if (!bulk_.ok()) throw Wrong{"the history cannot be written"};
            top();
            if (!bulk_.commit()) throw Wrong{"the history could not be written"};
            result.added = added_;
            result.known = knownCount_;
        } catch (const Wrong& wrong) {
            result.error = wrong.what;
        } catch (const Cancelled&) {
            result.cancelled = true;
        }
        return result;
    }

  private:
    struct Cancelled {};

    [[noreturn]] void fail(int line, std::string_view field, std::string_view what) {
        // A value outside any field is the text itself: "line 1: not a JSON value".
        if (field.empty() && what.starts_with("is ")) what.remove_prefix(3);
        throw Wrong{"line " + std::to_string(line) + ": " +
                    (field.empty() ? std::string() : "field \"" + std::string(field) + "\" ") +
                    std::string(what)};
    }
    Kind next(std::string_view field) {
        const Kind k = tokens_.next();
        if (k == Kind::Bad) fail(tokens_.line, field, tokens_.text);
        if (k == Kind::End) fail(tokens_.line, "", "the file ends too soon");
        if (++tokenCount_ % 4096 == 0 && progress_ != nullptr && progress_->cancelled())
            throw Cancelled{};
        return k;
    }
    void expect(Kind want, std::string_view field, std::string_view what) {
        if (next(field) != want) fail(tokens_.line, field, what);
    }

    // The names an object has given so far: few, short, and kept without an allocation.
    struct Names {
        std::array<std::string, 24> names;
        std::size_t count = 0;
        bool contains(std::string_view name) const {
            for (std::size_t i = 0; i < count; ++i)
                if (names[i] == name) return true;
            return false;
        }
    };

    // Members of an object, each name once: `member` reads the value after the colon.
    template <class F>
    void members(std::string_view object, Names& seen, F&& member) {
        Kind k = next(object);
        if (k == Kind::EndObject) return;
        for (;;) {
            if (k != Kind::String) fail(tokens_.line, object, "has a member without a name");
            const int line = tokens_.line;
            if (seen.contains(tokens_.text)) fail(line, tokens_.text, "appears twice");
            if (seen.count == seen.names.size()) fail(line, object, "has too many members");
            std::string& name = seen.names[seen.count++];
            name = tokens_.text;
            expect(Kind::Colon, name, "has no colon after its name");
            member(name, line);
            k = next(object);
            if (k == Kind::EndObject) return;
            if (k != Kind::Comma) fail(tokens_.line, object, "has no comma between members");
            k = next(object);
        }
    }
    template <class F>
    void members(std::string_view object, F&& member) {
        Names seen;
        members(object, seen, std::forward<F>(member));
    }

    // A value nobody asked for, skipped without keeping it.
    void skip(std::string_view field, Kind first) {
        if (first == Kind::EndObject || first == Kind::EndArray || first == Kind::Comma ||
            first == Kind::Colon)
            fail(tokens_.line, field, "is not a JSON value");
        int depth = 0;
        for (Kind k = first;; k = next(field)) {
            if (k == Kind::BeginObject || k == Kind::BeginArray) {
                if (++depth > kDeepest) fail(tokens_.line, field, "is nested too deeply");
            } else if (k == Kind::EndObject || k == Kind::EndArray) {
                --depth;
            }
            if (depth <= 0) return;
        }
    }

    long long integer(std::string_view field, long long low, long long high) {
        const Kind k = next(field);
        if (k != Kind::Number) fail(tokens_.line, field, "is not a number");
        const std::string& t = tokens_.text;
        if (t.find_first_of(".eE") != std::string::npos)
            fail(tokens_.line, field, "is not a whole number");
        long long n = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec != std::errc() || end != t.data() + t.size() || n < low || n > high)
            fail(tokens_.line, field, "is out of range");
        return n;
    }
    std::string text(std::string_view field) {
        if (next(field) != Kind::String) fail(tokens_.line, field, "is not a text");
        return tokens_.text;
    }
    std::array<int, 2> twoInts(std::string_view field, long long low, long long high) {
        expect(Kind::BeginArray, field, "does not hold two values");
        std::array<int, 2> out{};
        out[0] = static_cast<int>(integer(field, low, high));
        expect(Kind::Comma, field, "does not hold two values");
        out[1] = static_cast<int>(integer(field, low, high));
        expect(Kind::EndArray, field, "does not hold two values");
        return out;
    }
    std::array<std::string, 2> twoTexts(std::string_view field) {
        const auto one = [&] {
            if (next(field) != Kind::String) fail(tokens_.line, field, "does not hold two texts");
            return tokens_.text;
        };
        expect(Kind::BeginArray, field, "does not hold two texts");
        std::array<std::string, 2> out;
        out[0] = one();
        expect(Kind::Comma, field, "does not hold two texts");
        out[1] = one();
        expect(Kind::EndArray, field, "does not hold two texts");
        return out;
    }

    void top() {
        expect(Kind::BeginObject, "", "is not an object");
        bool isExport = false;
        bool versioned = false;
        int matchesLine = 0;
        members("", [&](const std::string& name, int line) {
            if (name == "export") {
                if (text(name) != kExportName) fail(line, name, "is not \"courtmark matches\"");
                isExport = true;
            } else if (name == "version") {
                integer(name, kExportVersion, kExportVersion);
                versioned = true;
            } else if (name == "matches") {
                // The file says what it is before it says anything else.
                if (!isExport) fail(line, "export", "is missing");
                if (!versioned) fail(line, "version", "is missing");
                matchesLine = line;
                matches();
            } else {
                skip(name, next(name));
            }
        });
        if (!isExport) fail(tokens_.line, "export", "is missing");
        if (!versioned) fail(tokens_.line, "version", "is missing");
        if (matchesLine == 0) fail(tokens_.line, "matches", "is missing");
        if (tokens_.next() != Kind::End)
            fail(tokens_.line, "", "the file goes on after the export");
    }

    void matches() {
        expect(Kind::BeginArray, "matches", "is not a list");
        Kind k = next("matches");
        if (k == Kind::EndArray) return;
        for (;;) {
            if (k != Kind::BeginObject)
                fail(tokens_.line, "matches", "holds a value that is no match");
            match(tokens_.line);
            k = next("matches");
            if (k == Kind::EndArray) return;
            if (k != Kind::Comma) fail(tokens_.line, "matches", "has no comma between matches");
            k = next("matches");
        }
    }

    void match(int line) {
        MatchLog::StoredMatch m;
        MatchSetup& s = m.setup;
        Names have;
        bool logged = false;
        constexpr long long kTime = 1LL << 50;
        members("matches", have, [&](const std::string& name, int at) {
            if (logged) fail(at, name, "comes after the log, which ends a match");
            if (name == "started") {
                s.startedAt = integer(name, 0, kTime);
            } else if (name == "ended") {
                m.endedAt = integer(name, 0, kTime);
            } else if (name == "outcome") {
                const std::string outcome = text(name);
                if (outcome == "finished")
                    m.outcome = MatchOutcome::Finished;
                else if (outcome == "abandoned" || outcome == "in play")
                    // A match still in play elsewhere is no match to take up here.
                    m.outcome = MatchOutcome::Abandoned;
                else
                    fail(at, name, "is not finished, abandoned or in play");
            } else if (name == "kind") {
                s.kind = static_cast<int>(integer(name, 0, 2));
            } else if (name == "sets") {
                s.sets = static_cast<int>(integer(name, 0, 3));
            } else if (name == "points") {
                s.points = static_cast<int>(integer(name, 0, 99));
            } else if (name == "names") {
                s.name = twoTexts(name);
            } else if (name == "partners") {
                s.partner = twoTexts(name);
            } else if (name == "toss") {
                s.toss = static_cast<int>(integer(name, 0, 2));
            } else if (name == "choice") {
                s.choice = static_cast<int>(integer(name, 0, 3));
            } else if (name == "positions") {
                s.position = twoInts(name, 0, 2);
            } else if (name == "firstServer") {
                s.firstServer = static_cast<int>(integer(name, 0, 2));
            } else if (name == "courtEnd") {
                // Exports of before the court's end have none.
                s.courtEnd = static_cast<int>(integer(name, 0, 2));
            } else if (name == "log") {
                for (const char* field :
                     {"started", "ended", "outcome", "kind", "sets", "points", "names", "partners",
                      "toss", "choice", "positions", "firstServer"})
                    if (!have.contains(field)) fail(line, field, "is missing");
                logged = true;
                log(m);
            } else {
                skip(name, next(name));
            }
        });
        if (!logged) fail(line, "log", "is missing");
    }

    // The entries of one match, each checked against the ones before it and written at once
    // (unless the match is already in the history, when they are only checked).
    void log(const MatchLog::StoredMatch& m) {
        const bool fresh =
            known_.insert({m.setup.startedAt, m.setup.name[0], m.setup.name[1]}).second;
        const std::int64_t id = fresh ? bulk_.beginMatch() : 0;
        if (fresh && id == 0) throw Wrong{"the history could not be written"};
        Replayer replayer(m.setup);
        int set = 0;
        Micros clock = 0;
        expect(Kind::BeginArray, "log", "is not a list");
        Kind k = next("log");
        while (k != Kind::EndArray) {
            if (k != Kind::BeginObject) fail(tokens_.line, "log", "holds a value that is no entry");
            const LogEntry e = entry(m.setup, set, clock);
            replayer.add(e);
            if (fresh && !bulk_.entry(id, e)) throw Wrong{"the history could not be written"};
            k = next("log");
            if (k == Kind::EndArray) break;
            if (k != Kind::Comma) fail(tokens_.line, "log", "has no comma between entries");
            k = next("log");
        }
        if (!fresh) {
            ++knownCount_;
            return;
        }
        if (!bulk_.finishMatch(id, m, summaryOf(replayer.finish())))
            throw Wrong{"the history could not be written"};
        ++added_;
    }

    LogEntry entry(const MatchSetup& setup, int& set, Micros& clock) {
        const int line = tokens_.line;
        LogEntry e;
        Names have;
        std::string kind;
        int kindLine = line;
        int setLine = line;
        int clockLine = line;
        int scoreLine = line;
        int server = 0;
        std::array<std::array<std::string, 2>, 2> courts;
        constexpr long long kTime = 1LL << 50;
        members("log", have, [&](const std::string& name, int at) {
            if (name == "set") {
                setLine = at;
                e.set = static_cast<int>(integer(name, 1, 5));
            } else if (name == "kind") {
                kindLine = at;
                kind = text(name);
            } else if (name == "clock") {
                clockLine = at;
                e.clock = integer(name, 0, kTime);
            } else if (name == "at") {
                e.at = integer(name, 0, kTime);
            } else if (name == "side") {
                e.side = integer(name, 1, 2) == 1 ? rules::Side::A : rules::Side::B;
            } else if (name == "player") {
                e.player = static_cast<int>(integer(name, 0, 1));
            } else if (name == "detail") {
                e.detail = static_cast<int>(integer(name, 0, 4));
            } else if (name == "note") {
                e.note = text(name);
            } else if (name == "points") {
                e.points = static_cast<int>(integer(name, 0, 99));
            } else if (name == "setsWon") {
                e.setsWon = twoInts(name, 0, 3);
            } else if (name == "score") {
                scoreLine = at;
                e.start.score = twoInts(name, 0, 999);
            } else if (name == "server") {
                server = static_cast<int>(integer(name, 0, 2));
            } else if (name == "runs") {
                e.start.run = twoInts(name, -999, 999);
            } else if (name == "names") {
                e.start.firstName = twoTexts(name);
            } else if (name == "partners") {
                e.start.partnerName = twoTexts(name);
            } else if (name == "courts") {
                expect(Kind::BeginArray, name, "does not hold two sides");
                courts[0] = twoTexts(name);
                expect(Kind::Comma, name, "does not hold two sides");
                courts[1] = twoTexts(name);
                expect(Kind::EndArray, name, "does not hold two sides");
            } else if (name == "trails") {
                e.start.trail = twoTexts(name);
            } else {
                skip(name, next(name));
            }
        });
        const auto need = [&](std::initializer_list<const char*> fields) {
            for (const char* field : fields)
                if (!have.contains(field)) fail(line, field, "is missing");
        };
        need({"set", "kind", "clock", "at"});
        bool known = false;
        // The kinds by how often a log has them: a rally first.
        for (int k = 0; !known && k <= static_cast<int>(LogEntry::Kind::Mark); ++k) {
            const auto candidate = static_cast<LogEntry::Kind>(k == 0 ? 1 : k == 1 ? 0 : k);
            if (kind == logEntryKindName(candidate)) {
                e.kind = candidate;
                known = true;
            }
        }
        if (!known) fail(kindLine, "kind", "is no kind of log entry");
        if (e.kind == LogEntry::Kind::Rally || e.kind == LogEntry::Kind::TakeBack ||
            umpireEntry(e.kind))
            need({"side"});
        if (umpireEntry(e.kind)) need({"player", "detail", "note"});
        // In order: a set begins before anything happens in it, sets follow one another, and
        // a set's clock never runs back.
        if (e.kind == LogEntry::Kind::SetStart) {
            need({"points", "setsWon", "score", "server", "runs", "names", "partners", "courts",
                  "trails"});
            if (e.set != set && e.set != set + 1)
                fail(setLine, "set",
                     "is out of order: set " + std::to_string(e.set) + " begins after set " +
                         std::to_string(set));
            if (e.set != set) clock = 0;
            if (server != 0) e.start.server = server == 1 ? rules::Side::A : rules::Side::B;
            for (int i = 0; i < 2; ++i) e.start.courts[i] = {courts[i][0], courts[i][1]};
            const rules::Format format = rules::playableFormat(e.points, setup.sets);
            const auto& score = e.start.score;
            if (score[0] > format.cap || score[1] > format.cap ||
                rules::wins(format, score[0], score[1]) || rules::wins(format, score[1], score[0]))
                fail(scoreLine, "score", "is past the end of a set");
            set = e.set;
        } else {
            if (set == 0) fail(kindLine, "kind", "comes before any set start");
            // A fault given between a decided set and the next is kept with the next, before
            // it begins; the clock it carries is the set's before.
            const bool carried = e.kind == LogEntry::Kind::Fault && e.set == set + 1;
            if (e.set != set && !carried)
                fail(setLine, "set",
                     "is out of order: an entry of set " + std::to_string(e.set) + " in set " +
                         std::to_string(set));
        }
        if (e.clock < clock) fail(clockLine, "clock", "runs back");
        clock = e.clock;
        return e;
    }

    MatchLog& log_;
    MatchLog::Bulk bulk_;
    Tokens tokens_;
    WorkProgress* progress_;
    std::set<Identity> known_;
    int added_ = 0;
    int knownCount_ = 0;
    std::uint64_t tokenCount_ = 0;
};

}  // namespace

ImportResult importJson(MatchLog& log, std::istream& in, WorkProgress* progress,
                        std::uint64_t size) {
    Importer importer(log, in, progress, size);
    ImportResult result = importer.run();
    if (progress != nullptr) progress->done.store(1, std::memory_order_relaxed);
    return result;
}

ImportResult importJson(MatchLog& log, std::string_view text) {
    std::istringstream in{std::string(text)};
    return importJson(log, in, nullptr, text.size());
}

}  // namespace courtmark
