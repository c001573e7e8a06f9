#include "live/hall_board.h"

#include "json/json.h"
#include "live/live_address.h"
#include "rules/rules.h"

namespace courtmark::live {

namespace {

std::optional<long long> wholeNumber(const std::string& s) {
    if (s.empty() || s.size() > 15) return std::nullopt;
    long long n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

bool CourtOrder::operator()(const std::string& a, const std::string& b) const {
    const auto na = wholeNumber(a);
    const auto nb = wholeNumber(b);
    if (na && nb && *na != *nb) return *na < *nb;
    if (na.has_value() != nb.has_value()) return na.has_value();
    return a < b;
}

std::string_view pointOf(const LiveSnapshot& s) {
    if (s.phase != Phase::Play && s.phase != Phase::Interval && s.phase != Phase::Suspended)
        return {};
    const auto format = rules::formatFor(s.points, s.games);
    if (!format) return {};
    const int a = s.sides[0].score;
    const int b = s.sides[1].score;
    if (rules::wins(*format, a, b) || rules::wins(*format, b, a)) return {};
    for (int i = 0; i < 2; ++i) {
        const int mine = s.sides[static_cast<std::size_t>(i)].score;
        const int theirs = s.sides[static_cast<std::size_t>(1 - i)].score;
        if (!rules::wins(*format, mine + 1, theirs)) continue;
        return s.sides[static_cast<std::size_t>(i)].games + 1 >= format->setsToWin() ? "match"
                                                                                     : "game";
    }
    return {};
}

std::optional<std::string> HallBoard::drop(std::string why) {
    ++dropped_;
    lastDrop_ = std::move(why);
    return std::nullopt;
}

std::optional<std::string> HallBoard::take(std::string_view topic, std::string_view payload) {
    ++received_;
    if (payload.size() > kMaxDocument) return drop("larger than 64 KiB");
    if (const auto name = courtOf(hall_, topic, "status")) {
        if (payload != "online" && payload != "offline")
            return drop("a status is online or offline");
        const bool online = payload == "online";
        auto found = courts_.find(*name);
        if (found == courts_.end()) {
            // A status alone shows nothing: a court is there once it has a state.
            if (online) return std::nullopt;
            found = courts_.emplace(*name, Court{}).first;
        }
        if (found->second.online == online) return std::nullopt;
        found->second.online = online;
        if (!found->second.state) return std::nullopt;
        return courtMessage(found->first, found->second);
    }
    const auto name = courtOf(hall_, topic, "state");
    if (!name) return drop("not a topic of the hall");
    if (payload.empty()) {
        // A retained state cleared: the court is gone.
        const auto found = courts_.find(*name);
        if (found == courts_.end() || !found->second.state) return std::nullopt;
        found->second.state.reset();
        found->second.document.clear();
        return courtMessage(found->first, found->second);
    }
    auto parsed = parseSnapshot(payload);
    if (auto* why = std::get_if<std::string>(&parsed)) return drop(std::move(*why));
    LiveSnapshot& state = std::get<LiveSnapshot>(parsed);
    if (state.hall != hall_ || state.court != *name)
        return drop("the document names another hall or court than its topic");
    Court& court = courts_[*name];
    std::string document = toJson(state);
    if (document == court.document) return std::nullopt;
    court.document = std::move(document);
    court.state = std::move(state);
    return courtMessage(*name, court);
}

std::string HallBoard::courtMessage(const std::string& name, const Court& court) const {
    std::string out = "{\"type\":\"court\",\"court\":" + json::quote(name) + ",\"state\":";
    out += court.state ? court.document : std::string("null");
    out += ",\"online\":" + std::string(court.online ? "true" : "false") + ",\"point\":";
    const std::string_view point = court.state ? pointOf(*court.state) : std::string_view{};
    out += point.empty() ? std::string("null") : "\"" + std::string(point) + "\"";
    out += "}";
    return out;
}

std::string HallBoard::courtsJson() const {
    std::string out = "{\"courts\":[";
    bool first = true;
    for (const auto& [name, court] : courts_) {
        if (!court.state) continue;
        out += (first ? "" : ",") + court.document;
        first = false;
    }
    return out + "]}";
}

std::string HallBoard::snapshotMessage() const {
    std::string out = "{\"type\":\"snapshot\",\"hall\":" + json::quote(hall_) + ",\"courts\":[";
    bool first = true;
    for (const auto& [name, court] : courts_) {
        if (!court.state) continue;
        out += (first ? "" : ",") + courtMessage(name, court);
        first = false;
    }
    return out + "]}";
}

std::string HallBoard::statsJson() const {
    std::size_t shown = 0;
    for (const auto& [name, court] : courts_) shown += court.state ? 1 : 0;
    return "{\"received\":" + std::to_string(received_) +
           ",\"dropped\":" + std::to_string(dropped_) + ",\"courts\":" + std::to_string(shown) +
           "}";
}

}  // namespace courtmark::live
