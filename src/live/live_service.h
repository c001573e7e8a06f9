#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "live/live_publisher.h"
#include "live/live_snapshot.h"

namespace courtmark {

class MatchSession;

// What the user set for live scores (the settings sheet, or a script's settings).
struct LiveSettings {
    bool on = false;
    std::string broker;  // empty: nothing leaves the phone
    std::string hall;
    std::string court;
    std::string user;
    std::string password;  // a secret: never logged, never in a message
    std::string caFile;
    bool operator==(const LiveSettings&) const = default;
};

// The live score of this phone: after each frame it looks at the match in play and, when its
// state differs from the last one sent, sends the new state with a higher seq; each new entry
// of the rally log goes out as an event. The sending happens on the publisher's thread.
class LiveService {
  public:
    // `published`: told the topic of every state and event handed to the publisher (the
    // script tool records them).
    explicit LiveService(std::function<void(const std::string& topic)> published = {});
    ~LiveService();

    // Takes the settings; the publisher is started, restarted or stopped as they say.
    void configure(const LiveSettings& settings);
    // Why the settings cannot be used, if they cannot (shown beside them, never with the
    // password in it).
    const std::string& problem() const { return problem_; }
    bool active() const { return active_; }
    std::optional<live::LinkState> link() const;

    // The hook: once after every frame.
    void update(const MatchSession& match, std::int64_t nowMillis);

    // Waits until what was handed in has reached the broker, or the time is up.
    bool flush(std::chrono::milliseconds timeout);

  private:
    void sendEvents(const MatchSession& match, std::int64_t nowMillis);

    std::function<void(const std::string&)> published_;
    LiveSettings settings_;
    std::string problem_;
    bool active_ = false;
    std::string stateTopic_;
    std::string eventsTopic_;
    std::unique_ptr<live::LivePublisher> publisher_;

    std::optional<live::LiveSnapshot> last_;
    std::int64_t seq_ = 0;
    // The log as last seen: a change means new entries to send as events.
    std::tuple<std::int64_t, std::uint64_t, bool, bool> logSeen_{};
    std::uint64_t marksSeen_ = ~std::uint64_t{0};
    std::vector<live::Mark> marks_;
    std::int64_t eventsMatch_ = 0;
    std::size_t eventsSent_ = 0;
    bool firstLook_ = true;
};

}  // namespace courtmark
