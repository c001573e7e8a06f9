#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "live/mqtt_client.h"

namespace courtmark::live {

struct LiveTarget {
    MqttOptions mqtt;
    std::string hall;
    std::string court;
};

// What a target is missing or gets wrong, if anything: the names, or a password that would
// cross the network in the clear (without TLS to another machine).
std::optional<std::string> targetProblem(const LiveTarget& target);

enum class LinkState { Connecting, Connected, Retrying, Failed };

// Hands a court's state and events to the broker from a thread of its own. The caller only
// swaps a string under a short lock: scoring never waits on the network. Of the states handed
// in, only the latest is kept until it is sent (a court's state replaces the one before);
// events wait in a bounded queue whose oldest go first when it is full. The state is retained
// with QoS 1, the events are not retained; a retained "online" goes out on each connection
// and the last will sets "offline". After a reconnection the latest state goes out again, so
// a broker that lost it (restarted) has it back.
class LivePublisher {
  public:
    explicit LivePublisher(LiveTarget target);
    ~LivePublisher();
    LivePublisher(const LivePublisher&) = delete;
    LivePublisher& operator=(const LivePublisher&) = delete;

    void publishState(std::string document);
    void publishEvent(std::string document);

    // Waits until everything handed in has been acknowledged by the broker, or the time is
    // up; true when it all was.
    bool flush(std::chrono::milliseconds timeout);

    LinkState state() const;
    const std::string& stateTopic() const { return stateTopic_; }
    const std::string& eventsTopic() const { return eventsTopic_; }

    static constexpr std::size_t kMostEvents = 256;

  private:
    void run();
    bool idle() const;

    LiveTarget target_;
    std::string stateTopic_;
    std::string eventsTopic_;
    std::string statusTopic_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    std::optional<std::string> pendingState_;
    std::string lastState_;  // sent or not: what a new connection gets
    std::deque<std::string> events_;
    std::set<int> unacknowledged_;
    std::set<int> ackedEarly_;  // acknowledged before run() noted the id
    bool connected_ = false;
    bool announce_ = false;  // a new connection wants the status and the latest state
    bool everConnected_ = false;
    bool stop_ = false;
    bool sending_ = false;  // taken from the queue, not yet handed to the library
    std::unique_ptr<MqttClient> client_;
    std::thread thread_;
};

}  // namespace courtmark::live
