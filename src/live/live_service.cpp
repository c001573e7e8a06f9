#include "live/live_service.h"

#include <algorithm>

#include "json/json.h"
#include "live/live_address.h"
#include "live/match_snapshot.h"
#include "matchlog/match_log.h"
#include "session/match_session.h"

namespace courtmark {

namespace {

std::string eventDocument(const LiveSettings& where, std::int64_t match, const LogEntry& e) {
    const bool sided = e.kind == LogEntry::Kind::Rally || e.kind == LogEntry::Kind::TakeBack ||
                       (umpireEntry(e.kind) && e.kind != LogEntry::Kind::Suspend &&
                        e.kind != LogEntry::Kind::Shuttle && e.kind != LogEntry::Kind::Mark &&
                        e.kind != LogEntry::Kind::PlayOn);
    return "{\"schema\":1,\"hall\":" + json::quote(where.hall) +
           ",\"court\":" + json::quote(where.court) + ",\"match\":" + std::to_string(match) +
           ",\"entry\":\"" + std::string(liveEntryName(e.kind)) +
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

void LiveService::update(const MatchSession& match, std::int64_t nowMillis) {
    if (!active_) return;
    const MatchLog& log = match.log();
    // The umpire's entries shown beside the score change only with the match.
    if (match.changes() != marksSeen_) {
        marksSeen_ = match.changes();
        marks_.clear();
        if (log.matchId() != 0)
            marks_ = liveMarks(replay(match.setup(0), log.entries(log.matchId())).marks);
    }
    if (auto snapshot = liveSnapshotOf(match, marks_)) {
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
    sendEvents(match, nowMillis);
}

void LiveService::sendEvents(const MatchSession& match, std::int64_t) {
    const MatchLog& log = match.log();
    // The session counts its own changes; an interval is logged beside it.
    const decltype(logSeen_) seen{log.matchId(), match.changes(), log.breakOn().has_value(),
                                  log.playedAny()};
    if (seen == logSeen_ && !firstLook_) return;
    logSeen_ = seen;
    // A decided match leaves the log at once: its last entries are still to tell.
    const std::int64_t id = log.inMatch() ? log.matchId() : eventsMatch_;
    if (id == 0) {
        firstLook_ = false;
        return;
    }
    const std::vector<LogEntry> entries = log.entries(id);
    if (id != eventsMatch_) {
        eventsMatch_ = id;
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
