#pragma once

#include "matchlog/match_log.h"
#include "session/match_session.h"
#include "shell/host.h"

namespace courtmark {

// The rally log of a run, lent to the host by whoever opened it.
inline MatchLog& matchLog(Host& host) {
    return host.lent<MatchLog>();
}

// The match session of a run: one for the host, over its rally log and its record, kept
// across screens.
inline MatchSession& matchSession(Host& host) {
    return host.kept<MatchSession>(
        [&host] { return new MatchSession(matchLog(host), host.record()); });
}

}  // namespace courtmark
