#pragma once

// Test support: a match played straight into a log, as the match session would play it.

#include <sstream>
#include <string>
#include <string_view>

#include "matchlog/match_log.h"
#include "rules/rules.h"
#include "sheet/score_sheet_model.h"

namespace courtmark {

// 24-12-2026 18:00 UTC.
inline constexpr std::int64_t kStart = 1798135200000;

// Plays a match into a log in memory, ten seconds a step, as the match session would: "A" and
// "B" rallies, "-A" a take-back, "wB" "fB" "iB" "rB" "dB" "oA" a warning, a fault, an injury,
// a retirement, a disqualification and a walkover against or of the side (a trailing 2: the
// partner), "p" play on, "s" a suspension, "n" a new shuttle, "O" "C" "R" "J" the umpire's
// other marks (overruled, correction, referee, service judge; ":text" a note), "/" the next
// game.
class MatchPlay {
  public:
    MatchPlay(bool doubles, int points) : format_(rules::playableFormat(points, 3)) {
        log_.setWallClock([this] { return now_; });
        setup_ = {.kind = doubles ? 2 : 1,
                  .sets = 3,
                  .points = points,
                  .name = {"ANN", "BEA"},
                  .partner = {doubles ? "BEN" : "", doubles ? "DAN" : ""},
                  .toss = 1,
                  .choice = 1,
                  .position = {doubles ? 2 : 0, doubles ? 2 : 0},
                  .firstServer = 1,
                  .startedAt = kStart};
        start_.firstServer = rules::Side::A;
        start_.firstName = setup_.name;
        start_.partnerName = setup_.partner;
        if (doubles) start_.courts = {rules::Courts{"BEN", "ANN"}, rules::Courts{"DAN", "BEA"}};
        log_.beginMatch(setup_);
        log_.beginSet(1, rules::firstSetStart(start_), points, {0, 0}, 0);
    }

    MatchPlay& play(std::string_view script) {
        std::istringstream words{std::string(script)};
        for (std::string word; words >> word;) step(word);
        return *this;
    }

    ScoreSheet sheet(const MatchDetails& details = {}) {
        const MatchLog::StoredMatch match = log_.matches().front();
        return makeScoreSheet(match, log_.entries(match.id), details, 60);
    }
    MatchLog& log() { return log_; }

  private:
    static rules::Side sideOf(char c) { return c == 'B' ? rules::Side::B : rules::Side::A; }
    rules::Side sideIn(const std::string& word, std::size_t at) const {
        return at < word.size() ? sideOf(word[at]) : rules::Side::A;
    }

    void step(const std::string& word) {
        now_ += 10000;
        clock_ += 10000000;
        const std::string note =
            word.find(':') != std::string::npos ? word.substr(word.find(':') + 1) : std::string();
        LogEntry e;
        e.side = sideIn(word, word[0] == '-' ? 1 : 1);
        e.player = word.size() > 2 && word[2] == '2' ? 1 : 0;
        e.note = note;
        e.at = now_;
        switch (word[0]) {
            case 'A':
            case 'B':
                log_.rally(format_, sideOf(word[0]), clock_);
                return;
            case '-':
                log_.takeBack(sideOf(word[1]), clock_);
                return;
            case '/': {
                const rules::SetState& last = log_.state(format_);
                ++won_[rules::index(*last.winner)];
                log_.beginSet(log_.set() + 1, rules::nextSetStart(start_, last), setup_.points,
                              won_, 0);
                clock_ = 0;
                return;
            }
            case 'f':
                e.kind = LogEntry::Kind::Fault;
                if (log_.state(format_).winner)
                    log_.faultBeforeNextSet(e, clock_);
                else
                    log_.fault(format_, e, clock_);
                return;
            case 'w':
                e.kind = LogEntry::Kind::Warning;
                break;
            case 'i':
                e.kind = LogEntry::Kind::Injury;
                break;
            case 'r':
                e.kind = LogEntry::Kind::Retire;
                break;
            case 'd':
                e.kind = LogEntry::Kind::Disqualify;
                break;
            case 'o':
                e.kind = LogEntry::Kind::Walkover;
                break;
            case 'p':
                e.kind = LogEntry::Kind::PlayOn;
                break;
            case 's':
                e.kind = LogEntry::Kind::Suspend;
                break;
            case 'n':
                e.kind = LogEntry::Kind::Shuttle;
                break;
            default:
                e.kind = LogEntry::Kind::Mark;
                e.side = rules::Side::A;
                e.detail = word[0] == 'O'   ? LogEntry::Overruled
                           : word[0] == 'C' ? LogEntry::Correction
                           : word[0] == 'R' ? LogEntry::RefereeCalled
                                            : LogEntry::ServiceJudgeFault;
                break;
        }
        log_.umpire(e, clock_);
        if (e.kind == LogEntry::Kind::Retire || e.kind == LogEntry::Kind::Disqualify ||
            e.kind == LogEntry::Kind::Walkover)
            log_.endMatch(MatchOutcome::Finished, now_);
    }

    MatchLog log_{":memory:"};
    rules::Format format_;
    MatchSetup setup_;
    rules::MatchStart start_;
    std::array<int, 2> won_{0, 0};
    std::int64_t now_ = kStart;
    Micros clock_ = 0;
};

}  // namespace courtmark
