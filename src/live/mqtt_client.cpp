#include "live/mqtt_client.h"

#include <mosquitto.h>
#ifndef LIBMOSQUITTO_STATIC
#include <dlfcn.h>
#endif

#include <algorithm>
#include <chrono>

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

// The library's functions the client calls. Off the phone the library is opened with the first
// client, with its TLS stack (some 2 MB once mapped and a few ms of symbol binding at start): a
// run that never turns the live score on never loads it. On a phone it is linked in.
// clang-format off
#define COURTMARK_MOSQUITTO_CALLS(X) \
    X(mosquitto_lib_init) \
    X(mosquitto_new) \
    X(mosquitto_destroy) \
    X(mosquitto_int_option) \
    X(mosquitto_connect_callback_set) \
    X(mosquitto_disconnect_callback_set) \
    X(mosquitto_publish_callback_set) \
    X(mosquitto_message_callback_set) \
    X(mosquitto_reconnect_delay_set) \
    X(mosquitto_username_pw_set) \
    X(mosquitto_tls_set) \
    X(mosquitto_tls_insecure_set) \
    X(mosquitto_will_set) \
    X(mosquitto_connect_async) \
    X(mosquitto_loop_start) \
    X(mosquitto_loop_stop) \
    X(mosquitto_publish) \
    X(mosquitto_subscribe) \
    X(mosquitto_disconnect)
// clang-format on

struct Library {
#define COURTMARK_DECLARE(name) decltype(&::name) name = nullptr;
    COURTMARK_MOSQUITTO_CALLS(COURTMARK_DECLARE)
#undef COURTMARK_DECLARE
};

#ifndef LIBMOSQUITTO_STATIC
// Debian's library by its soname (libmosquitto1).
constexpr char kLibraryFile[] = "libmosquitto.so.1";
#endif

// The library, opened and initialised once; null when it cannot be loaded.
const Library* library() {
    static const Library* const loaded = []() -> const Library* {
        static Library calls;
#ifdef LIBMOSQUITTO_STATIC
#define COURTMARK_BIND(name) calls.name = &::name;
        COURTMARK_MOSQUITTO_CALLS(COURTMARK_BIND)
#else
        // Kept open for the rest of the run.
        void* opened = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (opened == nullptr) return nullptr;
#define COURTMARK_BIND(name)                                                   \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(opened, #name)); \
    if (calls.name == nullptr) return nullptr;
        COURTMARK_MOSQUITTO_CALLS(COURTMARK_BIND)
#endif
#undef COURTMARK_BIND
        calls.mosquitto_lib_init();
        return &calls;
    }();
    return loaded;
}

// Only once a client was made with the library loaded.
const Library& lib() {
    return *library();
}

}  // namespace

MqttClient::MqttClient(const MqttOptions& options, MqttCallbacks callbacks)
    : callbacks_(std::move(callbacks)) {
    if (library() == nullptr) {
        problem_ = "the MQTT library could not be loaded";
        return;
    }
    mosq_ = lib().mosquitto_new(options.clientId.empty() ? nullptr : options.clientId.c_str(), true,
                                this);
    if (mosq_ == nullptr) {
        problem_ = "the MQTT client could not be made";
        return;
    }
    lib().mosquitto_int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    lib().mosquitto_connect_callback_set(mosq_, &MqttClient::onConnect);
    lib().mosquitto_disconnect_callback_set(mosq_, &MqttClient::onDisconnect);
    lib().mosquitto_publish_callback_set(mosq_, &MqttClient::onPublish);
    lib().mosquitto_message_callback_set(mosq_, &MqttClient::onMessage);
    lib().mosquitto_reconnect_delay_set(mosq_, kFirstRetrySeconds, kLongestRetrySeconds, true);
    if (!options.user.empty() &&
        lib().mosquitto_username_pw_set(
            mosq_, options.user.c_str(),
            options.password.empty() ? nullptr : options.password.c_str()) != MOSQ_ERR_SUCCESS) {
        problem_ = "the user name was refused";
        return;
    }
    if (options.broker.tls) {
        const char* caFile = options.caFile.empty() ? nullptr : options.caFile.c_str();
        const char* caPath = caFile == nullptr ? kSystemCaFolder : nullptr;
        if (lib().mosquitto_tls_set(mosq_, caFile, caPath, nullptr, nullptr, nullptr) !=
            MOSQ_ERR_SUCCESS) {
            problem_ = "the CA certificates could not be read";
            return;
        }
        // The broker's certificate must name the host: no insecure mode.
        lib().mosquitto_tls_insecure_set(mosq_, false);
    }
    if (options.will &&
        lib().mosquitto_will_set(mosq_, options.will->topic.c_str(),
                                 static_cast<int>(options.will->payload.size()),
                                 options.will->payload.data(), 1, true) != MOSQ_ERR_SUCCESS) {
        problem_ = "the last will was refused";
        return;
    }
    connector_ = std::thread([this, host = options.broker.host, port = options.broker.port] {
        connectLoop(host, port);
    });
}

void MqttClient::connectLoop(std::string host, int port) {
    std::chrono::seconds wait{kFirstRetrySeconds};
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // An attempt refused at once (nothing listens yet) leaves the library without a
        // connection to retry: it is tried again here.
        if (lib().mosquitto_connect_async(mosq_, host.c_str(), port, kKeepAliveSeconds) ==
            MOSQ_ERR_SUCCESS) {
            if (lib().mosquitto_loop_start(mosq_) == MOSQ_ERR_SUCCESS)
                running_ = true;
            else
                problem_ = "the network thread could not start";
            return;
        }
        ++failures_;
        wake_.wait_for(lock, wait, [this] { return stop_; });
        wait = std::min(wait * 2, std::chrono::seconds(kLongestRetrySeconds));
    }
}

MqttClient::~MqttClient() {
    stop();
    if (mosq_ != nullptr) lib().mosquitto_destroy(mosq_);
}

std::optional<int> MqttClient::publish(const std::string& topic, const std::string& payload,
                                       bool retain) {
    if (!running_) return std::nullopt;
    int mid = 0;
    const int rc = lib().mosquitto_publish(
        mosq_, &mid, topic.c_str(), static_cast<int>(payload.size()), payload.data(), 1, retain);
    if (rc != MOSQ_ERR_SUCCESS) return std::nullopt;
    return mid;
}

bool MqttClient::subscribe(const std::string& filter) {
    return running_ &&
           lib().mosquitto_subscribe(mosq_, nullptr, filter.c_str(), 1) == MOSQ_ERR_SUCCESS;
}

void MqttClient::stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        wake_.notify_all();
    }
    if (connector_.joinable()) connector_.join();
    if (!running_.exchange(false)) return;
    lib().mosquitto_disconnect(mosq_);
    lib().mosquitto_loop_stop(mosq_, false);
}

void MqttClient::onConnect(mosquitto*, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    if (rc != 0) ++client->failures_;
    if (rc == 0 && client->callbacks_.connected) client->callbacks_.connected(*client);
}

void MqttClient::onDisconnect(mosquitto*, void* self, int) {
    auto* client = static_cast<MqttClient*>(self);
    // A connection refused in the library's own loop ends here too.
    ++client->failures_;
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
