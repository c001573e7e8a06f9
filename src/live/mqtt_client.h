#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "live/live_address.h"

struct mosquitto;
struct mosquitto_message;

namespace courtmark::live {

struct MqttOptions {
    BrokerUrl broker;
    std::string user;
    std::string password;  // a secret: never logged, never in a message
    std::string caFile;    // mqtts: the CA file; empty: the system's CA store
    std::string clientId;  // empty: one the library makes
    struct Will {
        std::string topic;
        std::string payload;
    };
    std::optional<Will> will;  // retained, QoS 1
};

class MqttClient;

// What the client reports, on its network thread. A connection can be made before the
// client's maker holds the client: `connected` is handed the client itself (to subscribe).
struct MqttCallbacks {
    std::function<void(MqttClient&)> connected;
    std::function<void()> disconnected;
    std::function<void(int mid)> published;  // a QoS 1 message was acknowledged
    std::function<void(std::string topic, std::string payload)> message;
};

// One connection to an MQTT broker through libmosquitto, on a network thread of the
// library's own. The connection is made in the background and made again after a loss, with
// a back-off from 1 s doubling up to 16 s; nothing here blocks on the network. The library
// retries only a connection it once had: until the first one is made, a thread of the
// client's own tries with the same back-off.
class MqttClient {
  public:
    MqttClient(const MqttOptions& options, MqttCallbacks callbacks);
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // Why the client could not be set up (a bad CA file, no memory), if it could not.
    const std::string& problem() const { return problem_; }
    // Connections tried that failed or were lost: none while the first attempt is under way.
    int failedAttempts() const { return failures_; }

    // The message's id, or nullopt when it could not be queued (not connected).
    std::optional<int> publish(const std::string& topic, const std::string& payload, bool retain);
    bool subscribe(const std::string& filter);
    // Says goodbye to the broker (no last will) and stops the network thread.
    void stop();

  private:
    void connectLoop(std::string host, int port);
    static void onConnect(mosquitto*, void* self, int rc);
    static void onDisconnect(mosquitto*, void* self, int rc);
    static void onPublish(mosquitto*, void* self, int mid);
    static void onMessage(mosquitto*, void* self, const mosquitto_message* message);

    mosquitto* mosq_ = nullptr;
    MqttCallbacks callbacks_;
    std::string problem_;
    std::atomic<bool> running_ = false;  // the library's network thread runs
    std::atomic<int> failures_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread connector_;
};

}  // namespace courtmark::live
