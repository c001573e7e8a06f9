#include "live/live_service.h"

#include <algorithm>

#include "json/json.h"
#include "live/live_address.h"
#include "live/match_snapshot.h"
#include "matchlog/match_log.h"

namespace courtmark {

namespace {

std::string_view entryName(LogEntry::Kind kind) {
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

std::string eventDocument(const LiveSettings& where, std::int64_t match, const LogEntry& e) {
    const bool sided = e.kind == LogEntry::Kind::Rally || e.kind == LogEntry::Kind::TakeBack ||
                       (umpireEntry(e.kind) && e.kind != LogEntry::Kind::Suspend &&
                        e.kind != LogEntry::Kind::Shuttle && e.kind != LogEntry::Kind::Mark &&
                        e.kind != LogEntry::Kind::PlayOn);
    return "{\"schema\":1,\"hall\":" + json::quote(where.hall) +
           ",\"court\":" + json::quote(where.court) + ",\"match\":" + std::to_string(match) +
           ",\"entry\":\"" + std::string(entryName(e.kind)) +
           "\",\"game\":" + std::to_string(e.set) +
           ",\"side\":" + (sided ? std::to_string(rules::index(e.side) + 1) : std::string("null")) +
           ",\"clock\":" + json::seconds(e.clock) + ",\"at\":" + json::quote(live::isoTime(e.at)) +
           "}";
}

}  // namespace

LiveService::LiveService(std::function<void(const std::string&)> published)
    : published_(std::move(published)) {}

LiveService::~LiveService() = default;

void LiveService::configure(const LiveSettings& settings) {
    if (settings == settings_ && (active_ || !problem_.empty() || !settings.on)) return;
    settings_ = settings;
    publisher_.reset();
    active_ = false;
    problem_.clear();
    last_.reset();
    if (!settings.on) return;

    live::LiveTarget target;
    target.hall = settings.hall;
    target.court = settings.court;
    target.mqtt.user = settings.user;
    target.mqtt.password = settings.password;
    target.mqtt.caFile = settings.caFile;
    if (!settings.broker.empty()) {
        auto url = live::parseBrokerUrl(settings.broker);
        if (const auto* why = std::get_if<std::string>(&url)) {
            problem_ = "The broker's address: " + *why;
            return;
        }
        target.mqtt.broker = std::get<live::BrokerUrl>(url);
    }
    if (auto why = live::targetProblem(target)) {
        problem_ = *why;
        return;
    }
    stateTopic_ = live::stateTopic(settings.hall, settings.court);
    eventsTopic_ = live::eventsTopic(settings.hall, settings.court);
    if (!settings.broker.empty()) publisher_ = std::make_unique<live::LivePublisher>(target);
    active_ = true;
}

std::optional<live::LinkState> LiveService::link() const {
    if (!publisher_) return std::nullopt;
    return publisher_->state();
}

void LiveService::update(const MatchRecord& record, const MatchLog& log, std::int64_t nowMillis) {
    if (!active_) return;
    if (auto snapshot = liveSnapshotOf(record, log)) {
        snapshot->hall = settings_.hall;
        snapshot->court = settings_.court;
        if (!last_ || !last_->sameState(*snapshot)) {
            // At least the time of the change in milliseconds: a phone started again after a
            // kill goes on above whatever it sent before.
            seq_ = std::max(seq_ + 1, nowMillis);
            snapshot->seq = seq_;
            snapshot->updated = live::isoTime(nowMillis);
            if (publisher_) publisher_->publishState(live::toJson(*snapshot));
            if (published_) published_(stateTopic_);
            last_ = std::move(*snapshot);
        }
    }
    sendEvents(log, nowMillis);
}

void LiveService::sendEvents(const MatchLog& log, std::int64_t) {
    const decltype(logSeen_) seen{
        log.matchId(),  log.set(), log.rallies().size(), log.lastClock(), log.breakOn().has_value(),
        log.playedAny()};
    if (seen == logSeen_ && !firstLook_) return;
    logSeen_ = seen;
    // A decided match leaves the log at once: its last entries are still to tell.
    const std::int64_t match = log.inMatch() ? log.matchId() : eventsMatch_;
    if (match == 0) {
        firstLook_ = false;
        return;
    }
    const std::vector<LogEntry> entries = log.entries(match);
    if (match != eventsMatch_) {
        eventsMatch_ = match;
        // A match taken up from an earlier run told its entries then.
        eventsSent_ = firstLook_ ? entries.size() : 0;
    }
    firstLook_ = false;
    for (; eventsSent_ < entries.size(); ++eventsSent_) {
        if (publisher_)
            publisher_->publishEvent(eventDocument(settings_, eventsMatch_, entries[eventsSent_]));
        if (published_) published_(eventsTopic_);
    }
}

bool LiveService::flush(std::chrono::milliseconds timeout) {
    return !publisher_ || publisher_->flush(timeout);
}

}  // namespace courtmark
