#include "history/match_history_manager.h"

#include "history/history_texts.h"
#include "matchlog/match_log.h"
#include "matchlog/match_restore.h"
#include "rules/rules.h"
#include "session/host_session.h"
#include "shell/host.h"

namespace courtmark {

namespace {

constexpr double kPressWait = 0.5;
// Matches a page of the list holds: more than a screen scrolls through at once.
constexpr std::int64_t kPage = 100;
// How often the progress of an export or import under way is looked at.
constexpr Micros kWorkPoll = 100000;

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

// The line under the history's tools after an export or an import.
constexpr TextId kSaveFailed = CM_TEXT("History", "Could not save the file");
constexpr TextId kReadFailed = CM_TEXT("History", "Could not read the file");
//: Why a file could not be imported, in English, where the file went wrong ("line 1: not a
//: JSON value"). English shows the reason alone; a translation says first that the import
//: failed.
constexpr TextId kImportFailed = CM_TEXT("History", "%1");
constexpr TextId kAddedOne = CM_TEXT("History", "Added 1 match");
constexpr TextId kAddedMany = CM_TEXT("History", "Added %1 matches");
constexpr TextId kImportCancelled = CM_TEXT("History", "Import cancelled: nothing was added");
constexpr TextId kExportCancelled = CM_TEXT("History", "Export cancelled");
constexpr TextId kSavedAs = CM_TEXT("History", "Saved as %1");
// The notice of a kept file, over the folder's name.
constexpr TextId kExportKept = CM_TEXT("History", "Export saved in your documents folder:");
// What the share sheet is given with an export.
constexpr TextId kExportSubject = CM_TEXT("History", "Courtmark matches");
constexpr TextId kExportText = CM_TEXT("History", "Courtmark match history");
// The progress panel: what runs, and its cancel with the share done ("Cancel (40 %)").
constexpr TextId kExportingHistory = CM_TEXT("History", "Exporting the history");
constexpr TextId kExportingList = CM_TEXT("History", "Exporting the list");
constexpr TextId kImporting = CM_TEXT("History", "Importing");
constexpr TextId kCancel = CM_TEXT("History", "Cancel");
constexpr TextId kCancelAt = CM_TEXT("History", "Cancel (%1 %)");

std::string percent(double fraction) {
    return std::to_string(static_cast<int>(fraction * 100 + 0.5));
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
    handles("PlayersClick", &matchHistory::PlayersClick);
    handles("PlayersBackClick", &matchHistory::PlayersBackClick);
    handles("RematchClick", &matchHistory::RematchClick);
    handles("WorkCancelClick", &matchHistory::WorkCancelClick);
    handles("MoreClick", &matchHistory::MoreClick);
}

void matchHistory::onActivate() {
    backWasHeld_ = host().platform().keys.backHeld();
    if (built_) return;
    built_ = true;
    Files& files = host().platform().files;
    // An import reads the JSON export unless told another file: a round trip needs no typing.
    const std::string folder =
        host().platform().app.onDevice() ? files.cacheDirectory() : files.documentsDirectory();
    importPath->setText(files.join(folder, kJsonExportName));
    load();
}

void matchHistory::load() {
    const MatchLog& log = matchLog(host());
    historyNotice->setText(log.writable() && log.access() != MatchLog::Access::InMemory
                               ? Message()
                               : log.problemMessage());
    historyNotice->setShown(!historyNotice->text().empty());
    entries_.clear();
    loadMore();
}

void matchHistory::loadMore() {
    // One more than a page: whether there are older ones still.
    std::vector<HistoryEntry> page =
        keptHistory(matchLog(host()), static_cast<std::int64_t>(entries_.size()), kPage + 1);
    more_ = static_cast<std::int64_t>(page.size()) > kPage;
    if (more_) page.pop_back();
    for (HistoryEntry& entry : page) entries_.push_back(std::move(entry));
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
    ++rowsRevision_;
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
        // A history read as it stands keeps every match it has.
        row.child(kDelete)->setShown(matchLog(host()).writable());
        row.show();
    }
    emptyText->setShown(entries_.empty());
    moreBtn->setShown(more_);
}

void matchHistory::fillSummary(const HistoryEntry& entry) {
    const MatchSetup& setup = entry.match.setup;
    SummaryContent shown = summaryOf(setup);
    shown.result = resultText(entry);
    shown.date = startedDate(setup.startedAt, utcOffset(setup.startedAt));
    shown.setsWon = entry.setsWon;
    shown.records.emplace();
    for (std::size_t n = 0; n < 3; ++n) {
        if (n >= entry.sets.size() || !played(entry.sets[n])) continue;
        const HistorySet& set = entry.sets[n];
        shown.trails[n] = set.trail;
        (*shown.records)[n] = SummarySet{.score = setScoreText(set),
                                         .duration = setDurationText(set.duration),
                                         .trail = set.trail};
    }
    showSummary(summary, shown);
}

const HistoryEntry* matchHistory::summaryEntry() const {
    if (!summary.panel->shown() || !opened_) return nullptr;
    return &*opened_;
}

const stats::MatchStats* matchHistory::summaryStatistics() const {
    return summaryEntry() != nullptr && summaryStats_ ? &*summaryStats_ : nullptr;
}

const std::vector<stats::PlayerRecord>* matchHistory::players() const {
    return playersScreen->shown() ? &players_ : nullptr;
}

// ---- The back key, once a frame.

void matchHistory::onFrame(float) {
    pollWork();
    const bool held = host().platform().keys.backHeld();
    const bool pressed = held && !backWasHeld_;
    backWasHeld_ = held;
    if (!pressed) return;
    // The back key stops an export or import under way, as its cancel does.
    if (work_) {
        work_->progress.cancel = true;
        return;
    }
    // The share is over only when its panel closes itself.
    if (summary.shareDetails->visible()) return;
    if (deleteConfirmation->shown()) {
        deleteConfirmation->hide();
    } else if (summary.panel->shown() && closeOverSummary && closeOverSummary()) {
        // The summary stays.
    } else if (summary.panel->shown()) {
        summary.panel->hide();
    } else if (playersScreen->shown()) {
        playersScreen->hide();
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
    // The list knows only the summary row: the summary reads the match's own log, once, for
    // its sets and its statistics.
    const MatchLog& log = matchLog(host());
    const MatchLog::StoredMatch& match = entries_[row].match;
    const std::vector<LogEntry> entries = log.entries(match.id);
    opened_ = summarize(MatchLog::StoredLog{match, entries});
    summaryStats_ = stats::matchStats(match.setup, entries);
    fillSummary(*opened_);
    summary.panel->show();
}

void matchHistory::SummaryBackClick() {
    playSound(*btnClickSound);
    waitForSummaryBackClick();
}
Sequence matchHistory::waitForSummaryBackClick() {
    co_await seconds(kPressWait);
    summary.panel->hide();
}

void matchHistory::ShareClick() {
    playSound(*btnClickSound);
    waitForShareClick();
}
// As the scoreboard's summary shares: the buttons leave the picture, and the share
// controller brings them back when it closes its panel.
Sequence matchHistory::waitForShareClick() {
    co_await seconds(kPressWait);
    summary.shareDetails->show();
    summary.backButton->hide();
    summary.shareButton->hide();
}

void matchHistory::PlayersClick() {
    playSound(*btnClickSound);
    waitForPlayersClick();
}
// From the matches the list holds: nothing more is read.
Sequence matchHistory::waitForPlayersClick() {
    co_await seconds(kPressWait);
    // Over the whole history, from its summary rows (the list may hold only its first page).
    players_ = stats::playerRecords(history(matchLog(host())));
    ++playersRevision_;
    playersEmpty->setShown(players_.empty());
    playersScreen->show();
}

void matchHistory::PlayersBackClick() {
    playSound(*btnClickSound);
    waitForPlayersBackClick();
}
Sequence matchHistory::waitForPlayersBackClick() {
    co_await seconds(kPressWait);
    playersScreen->hide();
}

void matchHistory::RematchClick() {
    playSound(*btnClickSound);
    waitForRematchClick();
}
// A match left in play by an earlier run is the one a new match replaces, as the resume card's
// "Start a new match" has it: kept as abandoned.
Sequence matchHistory::waitForRematchClick() {
    co_await seconds(kPressWait);
    const HistoryEntry* entry = summaryEntry();
    if (entry == nullptr) co_return;
    MatchLog& log = matchLog(host());
    if (log.resumable()) log.abandonResumable(host().platform().clock.nowMillis());
    prepareRematch(host().record(), entry->match.setup);
    host().navigation().rematch = true;
    host().requestSwitch("MainMenu");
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
    MatchLog& log = matchLog(host());
    if (!log.writable()) co_return;
    log.remove(entries_[pendingDelete_].match.id);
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
    if (work_) co_return;
    Platform& platform = host().platform();
    // On a device the share sheet takes the file on; on a desktop it goes where the user
    // keeps files, and is not opened.
    const std::string folder = platform.app.onDevice() ? platform.files.cacheDirectory()
                                                       : platform.files.documentsDirectory();
    auto work = std::make_shared<Work>();
    work->path = platform.files.join(folder, json ? kJsonExportName : kCsvExportName);
    std::shared_ptr<Files::Sink> sink = platform.files.writeStream(work->path);
    if (!sink) {
        historyMessage->setText(kSaveFailed);
        co_return;
    }
    const MatchLog& log = matchLog(host());
    Work& w = *work;
    startWork(std::move(work), json ? kExportingHistory : kExportingList, [&w, &log, sink, json] {
        w.ok = (json ? exportJson(log, sink->stream(), &w.progress)
                     : exportCsv(log, sink->stream(), &w.progress)) &&
               sink->commit();
    });
}

void matchHistory::ImportClick() {
    playSound(*btnClickSound);
    waitForImportClick();
}
Sequence matchHistory::waitForImportClick() {
    co_await seconds(kPressWait);
    if (work_) co_return;
    Platform& platform = host().platform();
    std::optional<Files::Source> source = platform.files.readStream(importPath->text());
    if (!source) {
        historyMessage->setText(kReadFailed);
        co_return;
    }
    auto work = std::make_shared<Work>();
    work->import = true;
    auto in = std::make_shared<Files::Source>(std::move(*source));
    MatchLog& log = matchLog(host());
    Work& w = *work;
    startWork(std::move(work), kImporting,
              [&w, &log, in] { w.imported = importJson(log, *in->stream, &w.progress, in->size); });
}

// The job holds the work it reports to: the screen may let go of it first.
void matchHistory::startWork(std::shared_ptr<Work> work, TextId doing, std::function<void()> job) {
    historyMessage->setText("");
    workText->setText(doing);
    workDone_ = 0;
    workProgress->setText("0");
    workCancelBtn->setText(kCancel);
    workPanel->show();
    work_ = work;
    host().platform().worker.run([work, job = std::move(job)] {
        job();
        work->finished.store(true, std::memory_order_release);
    });
    pollWork();
}

void matchHistory::pollWork() {
    if (!work_) return;
    if (!work_->finished.load(std::memory_order_acquire)) {
        // The worker tells nobody: frames follow it while it runs.
        host().frameDueIn(kWorkPoll);
        const double done = work_->progress.done.load(std::memory_order_relaxed);
        workDone_ = done;
        workProgress->setText(std::to_string(done));
        workCancelBtn->setText(Message(kCancelAt, {percent(done)}));
        return;
    }
    const std::shared_ptr<Work> work = std::move(work_);
    workPanel->hide();
    finishWork(*work);
}

void matchHistory::finishWork(const Work& work) {
    Platform& platform = host().platform();
    if (work.import) {
        const ImportResult& result = work.imported;
        if (result.cancelled) {
            historyMessage->setText(kImportCancelled);
        } else if (!result.error.empty()) {
            historyMessage->setText(Message(kImportFailed, {result.error}));
        } else {
            historyMessage->setText(result.added == 1
                                        ? Message(kAddedOne)
                                        : Message(kAddedMany, {std::to_string(result.added)}));
            load();
        }
        return;
    }
    if (work.progress.cancelled()) {
        historyMessage->setText(kExportCancelled);
    } else if (!work.ok) {
        historyMessage->setText(kSaveFailed);
    } else if (platform.app.onDevice()) {
        historyMessage->setText("");
        platform.shareSheet.share(
            {work.path, platform.texts(kExportSubject), platform.texts(kExportText)});
    } else {
        // The notice of a kept file says where it went and shows the folder; where none does,
        // the screen says it.
        const bool told = platform.files.announceKept(work.path, platform.texts(kExportKept));
        historyMessage->setText(told ? Message() : Message(kSavedAs, {work.path}));
    }
}

void matchHistory::WorkCancelClick() {
    playSound(*btnClickSound);
    // At once: the job looks at it between matches, or every few thousand tokens.
    if (work_) work_->progress.cancel = true;
}

void matchHistory::MoreClick() {
    playSound(*btnClickSound);
    if (work_) return;
    loadMore();
}

}  // namespace courtmark
