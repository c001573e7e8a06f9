#pragma once

#include "session/match_session.h"
#include "shell/host.h"

namespace courtmark {

// The match session of a run: one for the host, over its rally log and its record, kept
// across screens.
inline MatchSession& matchSession(Host& host) {
    return host.kept<MatchSession>(
        [&host] { return new MatchSession(host.platform().matches, host.record()); });
}

}  // namespace courtmark
