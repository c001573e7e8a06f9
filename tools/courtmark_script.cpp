// courtmark-script: plays a scenario against the whole app core on a scripted platform.

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "live/live_address.h"
#include "live/live_service.h"
#include "matchlog/data_lock.h"
#include "matchlog/match_log.h"
#include "platform/file_store.h"
#include "platform/scripted_platform.h"
#include "platform/user_preferences.h"
#include "play/board_keys.h"
#include "scene/element_path.h"
#include "screens/app_screens.h"
#include "session/host_session.h"
#include "shell/host.h"

namespace courtmark {
namespace {

constexpr int kFailed = 1;
constexpr int kUnreadable = 2;
constexpr int kDataInUse = 3;

// Ends the run with the line's number and the reason.
struct Stop {
    int status;
    std::string message;
};

[[noreturn]] void unreadable(const std::string& why) {
    throw Stop{kUnreadable, why};
}
[[noreturn]] void failed(const std::string& why) {
    throw Stop{kFailed, why};
}

std::string_view nextWord(std::string_view& rest) {
    const auto start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const auto end = rest.find(' ');
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return word;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::optional<long long> parseInteger(std::string_view s) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

std::optional<double> parseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const std::string copy(s);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

Micros seconds(std::string_view s) {
    const auto value = parseNumber(s);
    if (!value || *value < 0) unreadable("not a time in seconds: " + std::string(s));
    return toMicros(*value);
}

bool parseBool(std::string_view s) {
    if (s == "true") return true;
    if (s == "false") return false;
    unreadable("expected true or false, not " + std::string(s));
}

std::string jsonArgument(std::string_view s) {
    std::string out;
    if (!json::parseString(s, out)) unreadable("not a JSON string: " + std::string(s));
    return out;
}

LiveSettings liveSettings(PreferenceStore& preferences) {
    const UserPreferences prefs(preferences);
    LiveSettings s;
    s.on = prefs.liveScore();
    s.broker = prefs.liveBroker();
    s.hall = prefs.liveHall();
    s.court = prefs.liveCourt();
    return s;
}

// How long the tool waits at its end for the broker to take what it was handed.
constexpr std::chrono::seconds kLiveFlushTime{5};

const char* screenName(Host& host) {
    return host.scene().name().c_str();
}

class Runner {
  public:
    // `kept`: the record's file in a data folder, flushed as the app flushes its own.
    // `keptPreferences`: the user's settings there, written as soon as they change.
    Runner(ScriptedPlatform& platform, Host& host, LiveService& live, Micros dt, FileStore* kept,
           FileStore* keptPreferences)
        : platform_(platform),
          host_(host),
          live_(live),
          dt_(dt),
          kept_(kept),
          keptPreferences_(keptPreferences) {}

    void run(std::string_view line);

  private:
    Element& element(std::string_view name);
    Controller& controllerOf(std::string_view qualified, std::string_view& member);
    void expect(std::string_view rest);
    void dump();
    void frame(Micros dt);
    void flushKept();
    void liveSetting(std::string_view name, std::string_view value);

    ScriptedPlatform& platform_;
    Host& host_;
    LiveService& live_;
    Micros dt_;
    FileStore* kept_;
    FileStore* keptPreferences_;
    Micros keptAt_ = 0;
    std::size_t dumpedEvents_ = 0;
};

Element& Runner::element(std::string_view name) {
    const ElementLookup found = lookUpElement(host_.scene(), name);
    if (found.element == nullptr) unreadable(found.error);
    return *found.element;
}

Controller& Runner::controllerOf(std::string_view qualified, std::string_view& member) {
    const auto dot = qualified.find('.');
    if (dot != std::string_view::npos) {
        member = qualified.substr(dot + 1);
        Controller* c = host_.scene().findController(qualified.substr(0, dot));
        if (c == nullptr || c->handler(member) == nullptr)
            unreadable("no handler " + std::string(qualified));
        return *c;
    }
    member = qualified;
    Controller* found = nullptr;
    for (Controller* c : host_.scene().controllers()) {
        if (c->handler(member) == nullptr) continue;
        if (found != nullptr) unreadable("ambiguous handler " + std::string(member));
        found = c;
    }
    if (found == nullptr)
        unreadable("no handler " + std::string(member) + " on " + screenName(host_));
    return *found;
}

void Runner::run(std::string_view line) {
    std::string_view rest = line;
    const std::string_view command = nextWord(rest);
    if (command == "tap") {
        Element& e = element(trimmed(rest));
        const TapResult result = host_.tap(e);
        if (result != TapResult::Accepted)
            failed("tap " + std::string(trimmed(rest)) + " refused: " + describe(result));
    } else if (command == "call") {
        std::string_view member;
        Controller& c = controllerOf(trimmed(rest), member);
        host_.call(c, member);
    } else if (command == "type") {
        const std::string_view name = nextWord(rest);
        Element& e = element(name);
        if (e.kind() != ElementKind::InputField)
            unreadable(std::string(name) + " is no input field");
        // The text is the rest of the line as written, blanks included.
        std::string_view text = rest;
        while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        host_.edit(e, std::string(text));
    } else if (command == "back") {
        const std::string_view state = trimmed(rest);
        if (state != "down" && state != "up") unreadable("back down or back up");
        platform_.setBackHeld(state == "down");
    } else if (command == "key") {
        const std::string_view name = trimmed(rest);
        const auto key = keyNamed(name);
        if (!key) unreadable("no key " + std::string(name));
        platform_.pressKey(*key);
    } else if (command == "focus") {
        const std::string_view state = trimmed(rest);
        if (state != "lost" && state != "gained") unreadable("focus lost or focus gained");
        host_.focusChanged(state == "gained");
        if (state == "lost") flushKept();
    } else if (command == "network") {
        const std::string_view state = trimmed(rest);
        if (state != "off" && state != "on") unreadable("network off or network on");
        platform_.setReachable(state == "on");
    } else if (command == "record") {
        const std::string_view key = nextWord(rest);
        const std::string_view value = trimmed(rest);
        if (key.empty() || value.empty()) unreadable("record KEY VALUE");
        if (value.front() == '"') {
            host_.record().setNamed(key, jsonArgument(value));
        } else {
            const auto number = parseInteger(value);
            if (!number) unreadable("not an integer: " + std::string(value));
            host_.record().setNamed(key, static_cast<int>(*number));
        }
    } else if (command == "setting") {
        const std::string_view name = nextWord(rest);
        const std::string_view value = trimmed(rest);
        if (name.starts_with("live")) liveSetting(name, value);
        if (!UserPreferences(platform_.preferences()).setByName(name, value))
            unreadable("setting NAME VALUE: " + std::string(name) + " " + std::string(value));
        host_.preferencesChanged();
        live_.configure(liveSettings(platform_.preferences()));
        if (keptPreferences_ != nullptr) keptPreferences_->flush();
    } else if (command == "goto") {
        const std::string_view screen = trimmed(rest);
        if (!host_.hasScreen(screen)) unreadable("no screen " + std::string(screen));
        host_.switchNow(screen);
    } else if (command == "frame") {
        const std::string_view step = trimmed(rest);
        frame(step.empty() ? dt_ : seconds(step));
    } else if (command == "wait") {
        const Micros length = seconds(trimmed(rest));
        if (dt_ <= 0) unreadable("wait needs a positive --dt");
        for (Micros passed = 0; passed < length; passed += dt_) frame(dt_);
    } else if (command == "dump") {
        dump();
    } else if (command == "expect") {
        expect(rest);
    } else {
        unreadable("unknown command " + std::string(command));
    }
}

// The app writes its record file when it is paused or quits, and every few seconds; what it
// has not written, a kill loses (the rally log keeps the rallies).
void Runner::frame(Micros dt) {
    host_.frame(dt);
    live_.update(matchSession(host_), platform_.platform().clock.nowMillis());
    if (kept_ != nullptr &&
        (platform_.quitRequested() || host_.time() - keptAt_ >= kRecordFlushInterval))
        flushKept();
}

// A live setting the tool cannot use is a line it cannot read, said at once rather than
// found out as a match that never shows.
void Runner::liveSetting(std::string_view name, std::string_view value) {
    if (name == "liveBroker" && !value.empty()) {
        const auto url = live::parseBrokerUrl(value);
        if (const auto* why = std::get_if<std::string>(&url))
            unreadable("setting liveBroker: " + *why);
    } else if (name == "liveHall" || name == "liveCourt") {
        if (const auto why = live::nameProblem(value))
            unreadable("setting " + std::string(name) + ": " + *why);
    } else if (name != "liveScore") {
        unreadable("no setting " + std::string(name));
    }
}

void Runner::flushKept() {
    if (kept_ == nullptr) return;
    kept_->flush();
    keptAt_ = host_.time();
}

void Runner::expect(std::string_view rest) {
    const std::string_view what = nextWord(rest);
    const auto mismatch = [](std::string expected, std::string found) {
        failed("expected " + expected + ", found " + found);
    };
    if (what == "screen") {
        const std::string_view name = trimmed(rest);
        if (host_.scene().name() != name)
            mismatch("screen " + std::string(name), screenName(host_));
    } else if (what == "record") {
        const std::string_view key = nextWord(rest);
        const std::string_view value = trimmed(rest);
        if (key.empty() || value.empty()) unreadable("expect record KEY VALUE");
        if (value.front() == '"') {
            const std::string want = jsonArgument(value);
            const std::string have = platform_.store().readText(key);
            if (have != want)
                mismatch(std::string(key) + " " + json::quote(want), json::quote(have));
        } else {
            const auto want = parseInteger(value);
            if (!want) unreadable("not an integer: " + std::string(value));
            const int have = platform_.store().readInt(key);
            if (have != *want)
                mismatch(std::string(key) + " " + std::to_string(*want), std::to_string(have));
        }
    } else if (what == "keys") {
        const auto want = parseInteger(trimmed(rest));
        if (!want) unreadable("expect keys N");
        const auto have = platform_.store().entries().size();
        if (static_cast<long long>(have) != *want)
            mismatch(std::to_string(*want) + " keys", std::to_string(have));
    } else if (what == "text") {
        const std::string_view name = nextWord(rest);
        const std::string want = jsonArgument(trimmed(rest));
        const std::string& have = element(name).text();
        if (have != want)
            mismatch("text of " + std::string(name) + " " + json::quote(want), json::quote(have));
    } else if (what == "visible" || what == "interactable" || what == "enabled") {
        const std::string_view name = nextWord(rest);
        const bool want = parseBool(trimmed(rest));
        const Element& e = element(name);
        const bool have = what == "visible"        ? e.visible()
                          : what == "interactable" ? e.interactable()
                                                   : e.enabled();
        if (have != want)
            mismatch(std::string(what) + " " + std::string(name) + (want ? " true" : " false"),
                     have ? "true" : "false");
    } else if (what == "scale") {
        const std::string_view name = nextWord(rest);
        const auto want = parseNumber(trimmed(rest));
        if (!want) unreadable("expect scale NAME X");
        const float have = element(name).scale();
        if (std::fabs(static_cast<double>(have) - *want) > 1e-6)
            mismatch("scale of " + std::string(name) + " " + std::string(trimmed(rest)),
                     json::number(have));
    } else if (what == "count") {
        const std::string_view kind = nextWord(rest);
        const auto want = parseInteger(trimmed(rest));
        if (kind.empty() || !want) unreadable("expect count KIND N");
        const auto have = platform_.count(kind);
        if (static_cast<long long>(have) != *want)
            mismatch(std::to_string(*want) + " " + std::string(kind), std::to_string(have));
    } else if (what == "last") {
        const std::string_view kind = nextWord(rest);
        const std::string want = jsonArgument(trimmed(rest));
        const PlatformEvent* event = platform_.last(kind);
        if (event == nullptr) mismatch("a " + std::string(kind) + " event", "none");
        if (event->text != want)
            mismatch("last " + std::string(kind) + " " + json::quote(want),
                     json::quote(event->text));
    } else {
        unreadable("unknown expectation " + std::string(what));
    }
}

void Runner::dump() {
    std::string out = "{\"time\": " + json::seconds(host_.time()) +
                      ", \"frame\": " + std::to_string(host_.frameCount()) +
                      ", \"screen\": " + json::quote(host_.scene().name()) + ", \"record\": {";
    bool first = true;
    for (const auto& [key, value] : platform_.store().entries()) {
        out += (first ? "" : ", ") + json::quote(key) + ": ";
        if (const int* i = std::get_if<int>(&value))
            out += std::to_string(*i);
        else
            out += json::quote(std::get<std::string>(value));
        first = false;
    }
    out += "}, \"elements\": {";
    first = true;
    for (const Controller* c : host_.scene().controllers()) {
        for (const auto& [field, e] : c->fields()) {
            out += (first ? "" : ", ") + json::quote(c->name() + "." + field) + ": {";
            out += "\"shown\": " + std::string(e->shown() ? "true" : "false");
            out += ", \"visible\": " + std::string(e->visible() ? "true" : "false");
            const ElementKind kind = e->kind();
            if (kind == ElementKind::Label || kind == ElementKind::InputField)
                out += ", \"text\": " + json::quote(e->text());
            if (kind == ElementKind::Button)
                out += ", \"interactable\": " + std::string(e->interactable() ? "true" : "false");
            if (kind == ElementKind::ImageToggle || kind == ElementKind::Sound)
                out += ", \"enabled\": " + std::string(e->enabled() ? "true" : "false");
            out += ", \"scale\": " + json::number(e->scale()) + "}";
            first = false;
        }
    }
    out += "}, \"events\": [";
    const auto& events = platform_.events();
    for (std::size_t i = dumpedEvents_; i < events.size(); ++i) {
        out += (i == dumpedEvents_ ? "" : ", ");
        out += "{\"time\": " + json::seconds(events[i].micros) +
               ", \"kind\": " + json::quote(events[i].kind) +
               ", \"text\": " + json::quote(events[i].text) + "}";
    }
    dumpedEvents_ = events.size();
    out += "]}";
    std::cout << out << '\n';
}

struct Options {
    Micros dt = 20000;
    LocalDate date{22, 12, 2026};
    bool device = false;
    std::string start;
    std::string file = "-";
    std::string data;  // the kept data folder, if any
};

std::optional<LocalDate> parseDate(std::string_view s) {
    if (s.size() != 10 || s[2] != '-' || s[5] != '-') return std::nullopt;
    const auto d = parseInteger(s.substr(0, 2));
    const auto m = parseInteger(s.substr(3, 2));
    const auto y = parseInteger(s.substr(6, 4));
    if (!d || !m || !y || *d < 1 || *d > 31 || *m < 1 || *m > 12) return std::nullopt;
    return LocalDate{static_cast<int>(*d), static_cast<int>(*m), static_cast<int>(*y)};
}

int usage(const char* why) {
    std::cerr << "courtmark-script: " << why
              << "\nusage: courtmark-script [--dt SECONDS] [--date DD-MM-YYYY] [--device] "
                 "[--start SCREEN] [--data DIR] [FILE | -]\n";
    return kUnreadable;
}

int play(const Options& options, std::istream& in) {
    // Held until everything below has let go of the folder.
    std::unique_ptr<DataLock> lock;
    std::unique_ptr<FileStore> keptRecord;
    std::unique_ptr<FileStore> keptPreferences;
    std::unique_ptr<MatchLog> keptLog;
    std::unique_ptr<ScriptedPlatform> scripted;
    if (options.data.empty()) {
        scripted = std::make_unique<ScriptedPlatform>();
    } else {
        // One writer a data folder, as in the app: a folder in use is left alone.
        lock = std::make_unique<DataLock>(options.data);
        if (lock->taken()) {
            std::cerr << "courtmark-script: Courtmark is already running on this data ("
                      << options.data << ")\n";
            return kDataInUse;
        }
        keptRecord = std::make_unique<FileStore>(options.data + "/record.txt");
        keptPreferences = std::make_unique<FileStore>(options.data + "/preferences.txt");
        keptLog = std::make_unique<MatchLog>(options.data + "/matches.sqlite");
        // An integrity check after an unclean end runs here in line; the app runs it aside.
        if (keptLog->checkDue() && !MatchLog::checkFile(keptLog->path()))
            keptLog->setAsideDamaged();
        scripted = std::make_unique<ScriptedPlatform>(*keptRecord, *keptLog, *keptPreferences);
    }
    ScriptedPlatform& platform = *scripted;
    platform.setDate(options.date);
    platform.setOnDevice(options.device);
    Host host(platform.platform(), appScreens(), platform.matches());
    platform.setClock([&host] { return host.time(); });
    if (!options.start.empty()) {
        host.record().reset();
        host.start(options.start);
    } else {
        host.start(kFirstScreen);
    }
    LiveService live([&platform](const std::string& topic) { platform.note("live", topic); });
    // Settings kept from an earlier run of the data folder apply from the start.
    live.configure(liveSettings(platform.preferences()));
    Runner runner(platform, host, live, options.dt, keptRecord.get(), keptPreferences.get());
    std::string line;
    int number = 0;
    int status = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string_view text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        try {
            runner.run(line);
        } catch (const Stop& stop) {
            std::cerr << "line " << number << ": " << stop.message << '\n';
            status = stop.status;
            break;
        }
    }
    // What was published reaches the broker before the tool ends, whatever the end.
    live.flush(kLiveFlushTime);
    return status;
}

}  // namespace
}  // namespace courtmark

int main(int argc, char** argv) {
    using namespace courtmark;
    Options options;
    bool haveFile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--dt") {
            const auto v = value();
            const auto dt = v ? parseNumber(*v) : std::nullopt;
            if (!dt || *dt <= 0) return usage("--dt takes a positive number of seconds");
            options.dt = toMicros(*dt);
        } else if (arg == "--date") {
            const auto v = value();
            const auto date = v ? parseDate(*v) : std::nullopt;
            if (!date) return usage("--date takes DD-MM-YYYY");
            options.date = *date;
        } else if (arg == "--data") {
            const auto v = value();
            if (!v || v->empty()) return usage("--data takes a folder");
            std::error_code ec;
            std::filesystem::create_directories(std::string(*v), ec);
            if (!std::filesystem::is_directory(std::string(*v), ec))
                return usage("--data takes a folder that can be made");
            options.data = std::string(*v);
        } else if (arg == "--device") {
            options.device = true;
        } else if (arg == "--start") {
            const auto v = value();
            if (!v || (*v != "MainMenu" && *v != "GamePlay"))
                return usage("--start takes MainMenu or GamePlay");
            options.start = std::string(*v);
        } else if (!haveFile && (arg == "-" || arg.substr(0, 2) != "--")) {
            options.file = std::string(arg);
            haveFile = true;
        } else {
            return usage("unknown argument");
        }
    }
    if (options.file == "-") return play(options, std::cin);
    std::ifstream file(options.file);
    if (!file) {
        std::cerr << "courtmark-script: cannot read " << options.file << '\n';
        return kUnreadable;
    }
    return play(options, file);
}
