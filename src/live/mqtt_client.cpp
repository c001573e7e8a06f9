#include "live/mqtt_client.h"

#include <mosquitto.h>

#include <mutex>

namespace courtmark::live {

namespace {

constexpr int kKeepAliveSeconds = 15;
constexpr unsigned kFirstRetrySeconds = 1;
constexpr unsigned kLongestRetrySeconds = 16;
// The system's CA store: a folder of hashed certificates, on a phone and on a desktop.
#ifdef __ANDROID__
constexpr char kSystemCaFolder[] = "/system/etc/security/cacerts";
#else
constexpr char kSystemCaFolder[] = "/etc/ssl/certs";
#endif

void initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

}  // namespace

MqttClient::MqttClient(const MqttOptions& options, MqttCallbacks callbacks)
    : callbacks_(std::move(callbacks)) {
    initialiseLibrary();
    mosq_ =
        mosquitto_new(options.clientId.empty() ? nullptr : options.clientId.c_str(), true, this);
    if (mosq_ == nullptr) {
        problem_ = "the MQTT client could not be made";
        return;
    }
    mosquitto_int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(mosq_, &MqttClient::onConnect);
    mosquitto_disconnect_callback_set(mosq_, &MqttClient::onDisconnect);
    mosquitto_publish_callback_set(mosq_, &MqttClient::onPublish);
    mosquitto_message_callback_set(mosq_, &MqttClient::onMessage);
    mosquitto_reconnect_delay_set(mosq_, kFirstRetrySeconds, kLongestRetrySeconds, true);
    if (!options.user.empty() &&
        mosquitto_username_pw_set(mosq_, options.user.c_str(),
                                  options.password.empty() ? nullptr : options.password.c_str()) !=
            MOSQ_ERR_SUCCESS) {
        problem_ = "the user name was refused";
        return;
    }
    if (options.broker.tls) {
        const char* caFile = options.caFile.empty() ? nullptr : options.caFile.c_str();
        const char* caPath = caFile == nullptr ? kSystemCaFolder : nullptr;
        if (mosquitto_tls_set(mosq_, caFile, caPath, nullptr, nullptr, nullptr) !=
            MOSQ_ERR_SUCCESS) {
            problem_ = "the CA certificates could not be read";
            return;
        }
        // The broker's certificate must name the host: no insecure mode.
        mosquitto_tls_insecure_set(mosq_, false);
    }
    if (options.will &&
        mosquitto_will_set(mosq_, options.will->topic.c_str(),
                           static_cast<int>(options.will->payload.size()),
                           options.will->payload.data(), 1, true) != MOSQ_ERR_SUCCESS) {
        problem_ = "the last will was refused";
        return;
    }
    // A first attempt that fails at once (nothing listens) is retried by the network thread.
    mosquitto_connect_async(mosq_, options.broker.host.c_str(), options.broker.port,
                            kKeepAliveSeconds);
    running_ = mosquitto_loop_start(mosq_) == MOSQ_ERR_SUCCESS;
    if (!running_) problem_ = "the network thread could not start";
}

MqttClient::~MqttClient() {
    stop();
    if (mosq_ != nullptr) mosquitto_destroy(mosq_);
}

std::optional<int> MqttClient::publish(const std::string& topic, const std::string& payload,
                                       bool retain) {
    if (mosq_ == nullptr) return std::nullopt;
    int mid = 0;
    const int rc = mosquitto_publish(mosq_, &mid, topic.c_str(), static_cast<int>(payload.size()),
                                     payload.data(), 1, retain);
    if (rc != MOSQ_ERR_SUCCESS) return std::nullopt;
    return mid;
}

bool MqttClient::subscribe(const std::string& filter) {
    return mosq_ != nullptr &&
           mosquitto_subscribe(mosq_, nullptr, filter.c_str(), 1) == MOSQ_ERR_SUCCESS;
}

void MqttClient::stop() {
    if (!running_) return;
    running_ = false;
    mosquitto_disconnect(mosq_);
    mosquitto_loop_stop(mosq_, false);
}

void MqttClient::onConnect(mosquitto*, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    if (rc == 0 && client->callbacks_.connected) client->callbacks_.connected();
}

void MqttClient::onDisconnect(mosquitto*, void* self, int) {
    auto* client = static_cast<MqttClient*>(self);
    if (client->callbacks_.disconnected) client->callbacks_.disconnected();
}

void MqttClient::onPublish(mosquitto*, void* self, int mid) {
    auto* client = static_cast<MqttClient*>(self);
    if (client->callbacks_.published) client->callbacks_.published(mid);
}

void MqttClient::onMessage(mosquitto*, void* self, const mosquitto_message* message) {
    auto* client = static_cast<MqttClient*>(self);
    if (!client->callbacks_.message) return;
    client->callbacks_.message(message->topic,
                               std::string(static_cast<const char*>(message->payload),
                                           static_cast<std::size_t>(message->payloadlen)));
}

}  // namespace courtmark::live
