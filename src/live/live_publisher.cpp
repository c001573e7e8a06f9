#include "live/live_publisher.h"

namespace courtmark::live {

namespace {
constexpr std::string_view kOnline = "online";
constexpr std::string_view kOffline = "offline";
}  // namespace

std::optional<std::string> targetProblem(const LiveTarget& target) {
    if (auto p = nameProblem(target.hall)) return "the hall's name: " + *p;
    if (auto p = nameProblem(target.court)) return "the court's name: " + *p;
    if (!target.mqtt.password.empty() && !target.mqtt.broker.tls &&
        !isLoopback(target.mqtt.broker.host))
        return std::string("a password is sent only over mqtts://");
    return std::nullopt;
}

LivePublisher::LivePublisher(LiveTarget target)
    : target_(std::move(target)),
      stateTopic_(live::stateTopic(target_.hall, target_.court)),
      eventsTopic_(live::eventsTopic(target_.hall, target_.court)),
      statusTopic_(live::statusTopic(target_.hall, target_.court)) {
    MqttOptions options = target_.mqtt;
    options.will = MqttOptions::Will{statusTopic_, std::string(kOffline)};
    MqttCallbacks callbacks;
    callbacks.connected = [this](MqttClient&) {
        std::lock_guard lock(mutex_);
        connected_ = true;
        everConnected_ = true;
        announce_ = true;
        // Whatever was in flight on the lost connection is sent again by the library or
        // superseded by the state sent now.
        unacknowledged_.clear();
        ackedEarly_.clear();
        wake_.notify_all();
    };
    callbacks.disconnected = [this] {
        std::lock_guard lock(mutex_);
        connected_ = false;
    };
    callbacks.published = [this](int mid) {
        std::lock_guard lock(mutex_);
        if (unacknowledged_.erase(mid) == 0) ackedEarly_.insert(mid);
        settled_.notify_all();
    };
    client_ = std::make_unique<MqttClient>(options, std::move(callbacks));
    thread_ = std::thread([this] { run(); });
}

LivePublisher::~LivePublisher() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        wake_.notify_all();
    }
    thread_.join();
    // Leaving on purpose: the court is no longer live.
    client_->publish(statusTopic_, std::string(kOffline), true);
    client_->stop();
}

void LivePublisher::publishState(std::string document) {
    std::lock_guard lock(mutex_);
    pendingState_ = std::move(document);
    wake_.notify_all();
}

void LivePublisher::publishEvent(std::string document) {
    std::lock_guard lock(mutex_);
    if (events_.size() == kMostEvents) events_.pop_front();
    events_.push_back(std::move(document));
    wake_.notify_all();
}

bool LivePublisher::idle() const {
    return !pendingState_ && events_.empty() && unacknowledged_.empty() && !announce_ && !sending_;
}

bool LivePublisher::flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, timeout, [this] { return connected_ && idle(); });
}

LinkState LivePublisher::state() const {
    if (!client_->problem().empty()) return LinkState::Failed;
    std::lock_guard lock(mutex_);
    if (connected_) return LinkState::Connected;
    // Not reached yet, and an attempt failed: the user is told it is out of reach, not left
    // looking at "Connecting" while the attempts go on.
    return everConnected_ || client_->failedAttempts() > 0 ? LinkState::Retrying
                                                           : LinkState::Connecting;
}

void LivePublisher::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] {
            return stop_ || (connected_ && (pendingState_ || !events_.empty() || announce_));
        });
        if (stop_) return;
        // Sent outside the lock: the library takes locks of its own.
        std::vector<std::pair<std::string, std::string>> out;
        if (announce_) {
            announce_ = false;
            out.emplace_back(statusTopic_, std::string(kOnline));
            if (!pendingState_ && !lastState_.empty()) out.emplace_back(stateTopic_, lastState_);
        }
        if (pendingState_) {
            lastState_ = std::move(*pendingState_);
            pendingState_.reset();
            out.emplace_back(stateTopic_, lastState_);
        }
        const std::size_t retained = out.size();
        while (!events_.empty()) {
            out.emplace_back(eventsTopic_, std::move(events_.front()));
            events_.pop_front();
        }
        sending_ = true;
        lock.unlock();
        std::vector<int> sent;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (auto mid = client_->publish(out[i].first, out[i].second, i < retained))
                sent.push_back(*mid);
        lock.lock();
        // An acknowledgement can come before the id is noted: the library calls back on its
        // own thread. Ids acknowledged already are not waited for.
        for (int mid : sent)
            if (ackedEarly_.erase(mid) == 0) unacknowledged_.insert(mid);
        sending_ = false;
        settled_.notify_all();
    }
}

}  // namespace courtmark::live
