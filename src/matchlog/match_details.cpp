#include <sqlite3.h>

#include "matchlog/match_log.h"

// The score sheet's details of a match live in a table of their own beside the match (the
// schema's version 4); reading a database of an older version, as it stands, finds none.

namespace courtmark {

namespace {

std::string column(sqlite3_stmt* stmt, int i) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)))
             : std::string();
}

void bindText(sqlite3_stmt* stmt, int i, const std::string& text) {
    sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::optional<MatchDetails> MatchLog::details(std::int64_t match) const {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db_,
                           "SELECT event, court, umpire, service_judge FROM match_details "
                           "WHERE match = ?",
                           -1, &q, nullptr) != SQLITE_OK) {
        sqlite3_finalize(q);
        return std::nullopt;
    }
    sqlite3_bind_int64(q, 1, match);
    std::optional<MatchDetails> out;
    if (sqlite3_step(q) == SQLITE_ROW)
        out = MatchDetails{column(q, 0), column(q, 1), column(q, 2), column(q, 3)};
    sqlite3_finalize(q);
    return out;
}

bool MatchLog::keepDetails(std::int64_t match, const MatchDetails& d) {
    if (access_ == Access::ReadOnly) return false;
    if (match != match_ && !this->match(match)) return false;
    write([this, match, d] {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db_,
                               "INSERT OR REPLACE INTO match_details(match, event, court, umpire, "
                               "service_judge) VALUES(?, ?, ?, ?, ?)",
                               -1, &q, nullptr) != SQLITE_OK) {
            sqlite3_finalize(q);
            return false;
        }
        sqlite3_bind_int64(q, 1, match);
        bindText(q, 2, d.event);
        bindText(q, 3, d.court);
        bindText(q, 4, d.umpire);
        bindText(q, 5, d.serviceJudge);
        const bool ok = sqlite3_step(q) == SQLITE_DONE;
        sqlite3_finalize(q);
        return ok;
    });
    return true;
}

}  // namespace courtmark
