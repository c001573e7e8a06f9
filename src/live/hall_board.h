#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "live/live_snapshot.h"

namespace courtmark::live {

// Orders courts as a hall numbers them: "2" before "10", then names by their bytes.
struct CourtOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};

// What a hall's board knows: every court's latest state as checked, whether its phone is
// online, and how many messages it took and dropped. Messages come from the broker, which
// anyone on the hall's network may write to: each one is checked before it counts, and a bad
// one changes nothing but the count.
class HallBoard {
  public:
    explicit HallBoard(std::string hall) : hall_(std::move(hall)) {}

    // A message of one of the hall's topics. When it changed a court, the message for the
    // pages: {"type":"court","court":…,"state":…|null,"online":…,"point":…}.
    std::optional<std::string> take(std::string_view topic, std::string_view payload);

    // {"courts":[state…]}, in the hall's order.
    std::string courtsJson() const;
    // {"type":"snapshot","courts":[court…]}: every court as take() describes one.
    std::string snapshotMessage() const;
    // {"received":…,"dropped":…,"courts":…}
    std::string statsJson() const;

    std::uint64_t received() const { return received_; }
    std::uint64_t dropped() const { return dropped_; }
    // Why the last message was dropped (for the board's log).
    const std::string& lastDrop() const { return lastDrop_; }

  private:
    struct Court {
        std::optional<LiveSnapshot> state;
        std::string document;  // the state as the board serves it
        bool online = true;
    };
    std::optional<std::string> drop(std::string why);
    std::string courtMessage(const std::string& name, const Court& court) const;

    std::string hall_;
    std::map<std::string, Court, CourtOrder> courts_;
    std::uint64_t received_ = 0;
    std::uint64_t dropped_ = 0;
    std::string lastDrop_;
};

// "game" or "match" when the side at the lead wins the game, or the match, with its next
// point; empty otherwise (or once the game is decided).
std::string_view pointOf(const LiveSnapshot& state);

}  // namespace courtmark::live
