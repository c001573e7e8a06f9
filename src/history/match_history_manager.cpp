#include "history/match_history_manager.h"

#include "history/history_texts.h"
#include "matchlog/match_log.h"
#include "rules/rules.h"
#include "shell/host.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

constexpr double kPressWait = 0.5;

// Where each label and button sits in a row.
enum RowPart : std::size_t {
    kDate = 0,
    kSides = 1,
    kScores = 2,
    kDuration = 3,
    kOutcome = 4,
    kOpen = 5,
    kDelete = 6
};

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

matchHistory::matchHistory() : Controller("matchHistory") {
    handles("BackClick", &matchHistory::BackClick);
    handles("ExportCsvClick", &matchHistory::ExportCsvClick);
    handles("ExportJsonClick", &matchHistory::ExportJsonClick);
    handles("ImportClick", &matchHistory::ImportClick);
    handles("ImportPathChanged", &matchHistory::ImportPathChanged);
    handles("DeleteYesClick", &matchHistory::DeleteYesClick);
    handles("DeleteNoClick", &matchHistory::DeleteNoClick);
    handles("SummaryBackClick", &matchHistory::SummaryBackClick);
    handles("ShareClick", &matchHistory::ShareClick);
}

void matchHistory::onActivate() {
    backWasHeld_ = host().platform().keys.backHeld();
    if (built_) return;
    built_ = true;
    Files& files = host().platform().files;
    // An import reads the JSON export unless told another file: a round trip needs no typing.
    importPath->setText(files.join(files.cacheDirectory(), kJsonExportName));
    load();
}

void matchHistory::load() {
    entries_.clear();
    for (HistoryEntry& entry : history(host().platform().matches)) {
        // The match in play (here, or left by a run that was stopped) is no history yet.
        if (entry.match.outcome != MatchOutcome::InPlay) entries_.push_back(std::move(entry));
    }
    showRows();
}

int matchHistory::utcOffset(std::int64_t millis) const {
    return host().platform().clock.utcOffsetMinutes(millis);
}

Element& matchHistory::addRow() {
    Element& row = *historyList->addChild(ElementKind::Panel);
    for (int i = 0; i < 5; ++i) row.addChild(ElementKind::Label);
    row.child(kOutcome)->setText(kAbandoned);
    const std::size_t index = historyList->children().size() - 1;
    Element& open = *row.addChild(ElementKind::Button);
    open.setHandler([this, index] { OpenClick(index); });
    open.setHandlerName("matchHistory.OpenClick");
    Element& remove = *row.addChild(ElementKind::Button);
    remove.setHandler([this, index] { DeleteClick(index); });
    remove.setHandlerName("matchHistory.DeleteClick");
    return row;
}

void matchHistory::showRows() {
    while (historyList->children().size() < entries_.size()) addRow();
    for (std::size_t i = 0; i < historyList->children().size(); ++i) {
        Element& row = *historyList->child(i);
        if (i >= entries_.size()) {
            row.hide();
            continue;
        }
        const HistoryEntry& entry = entries_[i];
        const MatchSetup& setup = entry.match.setup;
        row.child(kDate)->setText(startedText(setup.startedAt, utcOffset(setup.startedAt)));
        row.child(kSides)->setText(sidesText(setup));
        row.child(kScores)->setText(setScoresText(entry));
        row.child(kDuration)->setText(durationText(entry.duration));
        row.child(kOutcome)->setShown(entry.match.outcome == MatchOutcome::Abandoned);
        row.show();
    }
    emptyText->setShown(entries_.empty());
}

void matchHistory::fillSummary(const HistoryEntry& entry) {
    const MatchSetup& setup = entry.match.setup;
    finalResult->setText(resultText(entry));
    setAndDate->setText(startedDate(setup.startedAt, utcOffset(setup.startedAt)));
    matchBetween->setText(courtmark::matchBetween(sideText(setup, 1), sideText(setup, 2),
                                                  entry.setsWon[0], entry.setsWon[1]));
    matchSingleOrDouble->setText(matchKind(setup.kind).value_or(""));
    finalResultScreen->setText(matchDescription(setup.sets, setup.points).value_or(""));
    std::optional<std::string> toss;
    if (setup.toss == 1 || setup.toss == 2)
        toss = tossLine(sideText(setup, setup.toss), setup.choice);
    tossOwnBy->setText(toss.value_or(""));

    team1Name->setText(sideText(setup, 1));
    team2Name->setText(sideText(setup, 2));
    // A match of no known format draws its graphs without an interval.
    const std::optional<rules::Format> format = rules::formatFor(setup.points, setup.sets);
    Element* const intervals[] = {graphInterval1, graphInterval2, graphInterval3};

    Element* const panels[] = {set1, set2, set3};
    Element* const scores[] = {scoreShare1, scoreShare2, scoreShare3};
    Element* const durations[] = {TimeDisplaySet1, TimeDisplaySet2, TimeDisplaySet3};
    Element* const trailsA[] = {finalSet1AScore, finalSet2AScore, finalSet3AScore};
    Element* const trailsB[] = {finalSet1BScore, finalSet2BScore, finalSet3BScore};
    for (std::size_t n = 0; n < 3; ++n) {
        const HistorySet* set =
            n < entry.sets.size() && played(entry.sets[n]) ? &entry.sets[n] : nullptr;
        panels[n]->setShown(set != nullptr);
        scores[n]->setText(set ? setScoreText(*set) : std::string());
        durations[n]->setText(set ? setDurationText(set->duration) : std::string());
        trailsA[n]->setText(set ? set->trail[0] : std::string());
        trailsB[n]->setText(set ? set->trail[1] : std::string());
        const int interval =
            set && format ? rules::intervalEntry(*format, set->trail[0], set->trail[1]) : 0;
        intervals[n]->setText(interval > 0 ? std::to_string(interval) : std::string());
    }
}

// ---- The back key, once a frame.

void matchHistory::onFrame(float) {
    const bool held = host().platform().keys.backHeld();
    const bool pressed = held && !backWasHeld_;
    backWasHeld_ = held;
    if (!pressed) return;
    // The share is over only when its panel closes itself.
    if (shareDetails->visible()) return;
    if (deleteConfirmation->shown()) {
        deleteConfirmation->hide();
    } else if (summaryScreen->shown()) {
        summaryScreen->hide();
    } else {
        host().requestSwitch("MainMenu");
    }
}

// ---- Buttons.

void matchHistory::BackClick() {
    playSound(*btnClickSound);
    waitForBackClick();
}
Sequence matchHistory::waitForBackClick() {
    co_await seconds(kPressWait);
    // The record is kept: the set-up starts again as it stood.
    host().requestSwitch("MainMenu");
}

void matchHistory::OpenClick(std::size_t row) {
    playSound(*btnClickSound);
    waitForOpenClick(row);
}
Sequence matchHistory::waitForOpenClick(std::size_t row) {
    co_await seconds(kPressWait);
    if (row >= entries_.size()) co_return;
    // The list knows only the summary row: the summary reads the match's own log.
    const std::optional<HistoryEntry> opened =
        summarize(host().platform().matches, entries_[row].match.id);
    if (!opened) co_return;
    fillSummary(*opened);
    summaryScreen->show();
}

void matchHistory::SummaryBackClick() {
    playSound(*btnClickSound);
    waitForSummaryBackClick();
}
Sequence matchHistory::waitForSummaryBackClick() {
    co_await seconds(kPressWait);
    summaryScreen->hide();
}

void matchHistory::ShareClick() {
    playSound(*btnClickSound);
    waitForShareClick();
}
// As the scoreboard's summary shares: the buttons leave the picture, and the share
// controller brings them back when it closes its panel.
Sequence matchHistory::waitForShareClick() {
    co_await seconds(kPressWait);
    shareDetails->show();
    summaryBackBtn->hide();
    shareBtnOnFinal->hide();
}

void matchHistory::DeleteClick(std::size_t row) {
    playSound(*btnClickSound);
    waitForDeleteClick(row);
}
Sequence matchHistory::waitForDeleteClick(std::size_t row) {
    co_await seconds(kPressWait);
    if (row >= entries_.size()) co_return;
    pendingDelete_ = row;
    deleteConfirmation->show();
}

void matchHistory::DeleteYesClick() {
    playSound(*btnClickSound);
    waitForDeleteYesClick();
}
Sequence matchHistory::waitForDeleteYesClick() {
    co_await seconds(kPressWait);
    // Answered once: a second Yes still waiting finds the panel closed.
    if (!deleteConfirmation->shown()) co_return;
    deleteConfirmation->hide();
    if (pendingDelete_ >= entries_.size()) co_return;
    host().platform().matches.remove(entries_[pendingDelete_].match.id);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pendingDelete_));
    historyMessage->setText("");
    showRows();
}

void matchHistory::DeleteNoClick() {
    playSound(*btnClickSound);
    waitForDeleteNoClick();
}
Sequence matchHistory::waitForDeleteNoClick() {
    co_await seconds(kPressWait);
    deleteConfirmation->hide();
}

// ---- Export and import.

void matchHistory::ExportCsvClick() {
    playSound(*btnClickSound);
    waitForExportClick(false);
}
void matchHistory::ExportJsonClick() {
    playSound(*btnClickSound);
    waitForExportClick(true);
}
Sequence matchHistory::waitForExportClick(bool json) {
    co_await seconds(kPressWait);
    if (json) {
        std::vector<MatchLog::StoredLog> logs = host().platform().matches.everything();
        std::erase_if(logs, [](const MatchLog::StoredLog& l) {
            return l.match.outcome == MatchOutcome::InPlay;
        });
        exportFile(kJsonExportName, exportJson(logs));
    } else {
        exportFile(kCsvExportName, exportCsv(entries_));
    }
}

void matchHistory::exportFile(const char* name, const std::string& text) {
    Platform& platform = host().platform();
    const std::string path = platform.files.join(platform.files.cacheDirectory(), name);
    if (!platform.files.write(path, bytesOf(text))) {
        historyMessage->setText("Could not save the file");
        return;
    }
    historyMessage->setText("");
    platform.shareSheet.share({path, "Courtmark matches", "Courtmark match history"});
}

void matchHistory::ImportClick() {
    playSound(*btnClickSound);
    waitForImportClick();
}
Sequence matchHistory::waitForImportClick() {
    co_await seconds(kPressWait);
    Platform& platform = host().platform();
    const auto bytes = platform.files.read(importPath->text());
    if (!bytes) {
        historyMessage->setText("Could not read the file");
        co_return;
    }
    const ImportResult result =
        importJson(platform.matches,
                   std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!result.error.empty()) {
        historyMessage->setText(result.error);
        co_return;
    }
    historyMessage->setText("Added " + std::to_string(result.added) +
                            (result.added == 1 ? " match" : " matches"));
    load();
}

}  // namespace courtmark
