#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Where live scores go: the broker's address and the topics of a hall and its courts.
namespace courtmark::live {

struct BrokerUrl {
    bool tls = false;  // mqtts://
    std::string host;
    int port = 1883;
    bool operator==(const BrokerUrl&) const = default;
};

// "mqtt://host[:port]" or "mqtts://host[:port]" (1883 and 8883 by default); the host a name
// or an IPv4 address, or an IPv6 address in brackets. Anything else, a user or password in
// the address among it, is refused with the reason: credentials have fields of their own, so
// that an address can be shown and logged.
std::variant<BrokerUrl, std::string> parseBrokerUrl(std::string_view url);

// Whether the host is this machine itself (a password may travel to it without TLS).
bool isLoopback(std::string_view host);

// Why a hall's or a court's name cannot stand in a topic, if it cannot: empty, longer than 64
// bytes, not UTF-8, or holding '/', '+', '#' or a control character, which would reach
// another court's topics or subscribe to several.
std::optional<std::string> nameProblem(std::string_view name);

// courtmark/<hall>/court/<court>/state: retained, the court's latest state.
std::string stateTopic(std::string_view hall, std::string_view court);
// courtmark/<hall>/court/<court>/events: each log entry as it happens.
std::string eventsTopic(std::string_view hall, std::string_view court);
// courtmark/<hall>/court/<court>/status: retained, "online" or "offline" (the last will).
std::string statusTopic(std::string_view hall, std::string_view court);
// The filters a board of the hall subscribes to.
std::string hallStateFilter(std::string_view hall);
std::string hallStatusFilter(std::string_view hall);

// The court of a topic of the hall that ends in "/<leaf>" ("state", "status"), if it is one.
std::optional<std::string> courtOf(std::string_view hall, std::string_view topic,
                                   std::string_view leaf);

}  // namespace courtmark::live
