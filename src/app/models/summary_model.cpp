#include "summary_model.h"

#include <optional>

#include "history/history_texts.h"
#include "history/match_history_manager.h"
#include "play/game_play_manager.h"
#include "session/host_session.h"
#include "shell/host.h"

namespace courtmark {

SummaryModel::SummaryModel(QObject* parent) : ViewModel(parent) {
    for (TrailModel& trail : trails_) trail.setParent(this);
    statistics_.setParent(this);
}

void SummaryModel::readStatistics(const stats::MatchStats* stats) {
    // A walkover played nothing: there is nothing to tell.
    const bool anyPoint = stats != nullptr && stats->points() > 0;
    statistics_.show(anyPoint ? stats::statisticsRows(*stats, host()->platform().texts)
                              : std::vector<stats::StatisticsRow>{});
}

TrailModel* SummaryModel::trail(int set) {
    return set >= 1 && set <= 3 ? &trails_[static_cast<std::size_t>(set - 1)] : nullptr;
}

void SummaryModel::read() {
    Host* h = host();
    if (h == nullptr) return;
    const std::string& screen = h->scene().name();
    if (screen == "GamePlay") {
        const MatchSession& match = matchSession(*h);
        const rules::Format format = match.format();
        for (int set = 1; set <= 3; ++set) {
            TrailModel& model = trails_[static_cast<std::size_t>(set - 1)];
            if (set == match.trailSlot()) {
                model.show(match.state().steps, &format);
            } else {
                const std::array<std::string, 2> texts = match.trail(set);
                model.show(rules::trailSteps(texts[0], texts[1]), &format);
            }
        }
        const auto* board =
            dynamic_cast<const gamePlayManager*>(h->scene().findController("gamePlayManager"));
        readStatistics(board != nullptr ? board->summaryStatistics() : nullptr);
        return;
    }
    const auto* history =
        dynamic_cast<const matchHistory*>(h->scene().findController("matchHistory"));
    const HistoryEntry* entry = history != nullptr ? history->summaryEntry() : nullptr;
    readStatistics(history != nullptr ? history->summaryStatistics() : nullptr);
    if (entry == nullptr) {
        for (TrailModel& model : trails_) model.clear();
        return;
    }
    // A match of no known format draws its graphs without an interval.
    const std::optional<rules::Format> format =
        rules::formatFor(entry->match.setup.points, entry->match.setup.sets);
    for (std::size_t n = 0; n < trails_.size(); ++n) {
        const HistorySet* set =
            n < entry->sets.size() && played(entry->sets[n]) ? &entry->sets[n] : nullptr;
        if (set == nullptr)
            trails_[n].clear();
        else
            trails_[n].show(rules::trailSteps(set->trail[0], set->trail[1]),
                            format ? &*format : nullptr);
    }
}

}  // namespace courtmark
