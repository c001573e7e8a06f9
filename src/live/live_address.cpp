#include "live/live_address.h"

#include <charconv>

#include "live/live_snapshot.h"

namespace courtmark::live {

namespace {

constexpr std::string_view kRoot = "courtmark/";
constexpr std::size_t kLongestTopicName = 64;

bool hostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

std::string courtTopic(std::string_view hall, std::string_view court, std::string_view leaf) {
    std::string t(kRoot);
    t.append(hall).append("/court/").append(court).append("/").append(leaf);
    return t;
}

}  // namespace

std::variant<BrokerUrl, std::string> parseBrokerUrl(std::string_view url) {
    BrokerUrl out;
    std::string_view rest;
    if (url.starts_with("mqtt://")) {
        rest = url.substr(7);
    } else if (url.starts_with("mqtts://")) {
        rest = url.substr(8);
        out.tls = true;
        out.port = 8883;
    } else {
        return std::string("the address starts with mqtt:// or mqtts://");
    }
    if (rest.ends_with("/")) rest.remove_suffix(1);
    if (rest.find('@') != std::string_view::npos)
        return std::string("the user and password go in their own fields, not in the address");
    if (rest.find_first_of("/?#") != std::string_view::npos)
        return std::string("the address has no path");
    std::string_view host = rest;
    std::string_view port;
    bool portGiven = false;
    if (rest.starts_with("[")) {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return std::string("an IPv6 address lacks its ]");
        host = rest.substr(1, close - 1);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::string("text after the IPv6 address");
            port = after.substr(1);
            portGiven = true;
        }
        for (char c : host)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
                  c == ':' || c == '.'))
                return std::string("not an IPv6 address");
        if (host.find(':') == std::string_view::npos) return std::string("not an IPv6 address");
    } else {
        const auto colon = rest.find(':');
        if (colon != std::string_view::npos) {
            host = rest.substr(0, colon);
            port = rest.substr(colon + 1);
            portGiven = true;
        }
        for (char c : host)
            if (!hostChar(c)) return std::string("the host has a character no host name has");
    }
    if (host.empty() || host.size() > 253) return std::string("the address names no host");
    if (portGiven) {
        int value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 ||
            value > 65535)
            return std::string("the port is a number from 1 to 65535");
        out.port = value;
    }
    out.host = std::string(host);
    return out;
}

bool isLoopback(std::string_view host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

std::optional<std::string> nameProblem(std::string_view name) {
    if (name.empty()) return std::string("a name is needed");
    if (name.size() > kLongestTopicName) return std::string("at most 64 bytes");
    if (!validUtf8(name)) return std::string("not UTF-8");
    for (char c : name) {
        if (c == '/' || c == '+' || c == '#') return std::string("no '/', '+' or '#'");
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return std::string("no control characters");
    }
    return std::nullopt;
}

std::string stateTopic(std::string_view hall, std::string_view court) {
    return courtTopic(hall, court, "state");
}
std::string eventsTopic(std::string_view hall, std::string_view court) {
    return courtTopic(hall, court, "events");
}
std::string statusTopic(std::string_view hall, std::string_view court) {
    return courtTopic(hall, court, "status");
}
std::string hallStateFilter(std::string_view hall) {
    return courtTopic(hall, "+", "state");
}
std::string hallStatusFilter(std::string_view hall) {
    return courtTopic(hall, "+", "status");
}

std::optional<std::string> courtOf(std::string_view hall, std::string_view topic,
                                   std::string_view leaf) {
    std::string prefix(kRoot);
    prefix.append(hall).append("/court/");
    std::string suffix("/");
    suffix.append(leaf);
    if (!topic.starts_with(prefix) || !topic.ends_with(suffix)) return std::nullopt;
    if (topic.size() <= prefix.size() + suffix.size()) return std::nullopt;
    std::string_view court =
        topic.substr(prefix.size(), topic.size() - prefix.size() - suffix.size());
    if (nameProblem(court)) return std::nullopt;
    return std::string(court);
}

}  // namespace courtmark::live
