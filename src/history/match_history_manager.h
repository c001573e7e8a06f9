#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchlog/match_history.h"
#include "scene/controller.h"
#include "shell/sequence.h"
#include "stats/match_stats.h"
#include "stats/player_records.h"
#include "summary/summary_elements.h"

namespace courtmark {

// The history screen "History": every finished or abandoned match of the log, newest first,
// one row each, read from the summary rows; a row opens the match as its summary from its
// own log, read-only, or deletes it after a confirmation. It exports the whole history as CSV
// or JSON (on a device through the share sheet; on a desktop into the documents folder, which
// the platform's notice of a kept file names and can show) and imports a JSON export. Exports and
// imports run on the platform's worker, off the UI thread, behind a panel with their progress and a
// cancel; nothing else reads the log meanwhile. A history that cannot be written says why, and
// offers no delete. "Players" shows each player's record over the whole history. The record
// is never touched: leaving goes back to the set-up as it stood.
//
// The list reads its matches a page at a time (the newest first, then older ones when asked),
// so a history of any length opens as fast as a short one.
//
// The rows are built when the screen starts, as children of `historyList`, each a panel of
// labels (0 date, 1 sides, 2 set scores, 3 duration, 4 "abandoned") and two buttons (5 open,
// 6 delete). A row is never removed from the tree, since views hold its elements: a deleted
// match moves the rows below it up and hides the last one.
class matchHistory : public Controller {
  public:
    matchHistory();

    void onActivate() override;
    void onFrame(float dt) override;

    // Handlers bound by the layout: the click sound at once, the work after its wait.
    void BackClick();
    void ExportCsvClick();
    void ExportJsonClick();
    void ImportClick();
    void ImportPathChanged() {}
    void DeleteYesClick();
    void DeleteNoClick();
    void SummaryBackClick();
    void ShareClick();
    void PlayersClick();
    void PlayersBackClick();
    // The opened match's sides and format again, as a new match: the set-up at the toss.
    void RematchClick();
    void WorkCancelClick();
    void MoreClick();
    // What the row buttons run.
    void OpenClick(std::size_t row);
    void DeleteClick(std::size_t row);

    Element* btnClickSound = nullptr;
    // The list: its rows, the text shown when there are none, what an export or an import
    // has to say, and the path of the file an import reads.
    Element* historyList = nullptr;
    Element* emptyText = nullptr;
    Element* historyMessage = nullptr;
    Element* importPath = nullptr;
    // Shown under the list while older matches are not in it yet.
    Element* moreBtn = nullptr;
    // Why the history cannot be written, while it cannot.
    Element* historyNotice = nullptr;
    // The export or import under way: what it is, how far (a fraction from 0 to 1 as text),
    // and its cancel.
    Element* workPanel = nullptr;
    Element* workText = nullptr;
    Element* workProgress = nullptr;
    Element* workCancelBtn = nullptr;
    Element* deleteConfirmation = nullptr;
    Element* deleteText = nullptr;
    // The summary of one match, as the scoreboard shows it when a match ends (its panel is
    // `summaryScreen`).
    SummaryElements summary;
    // Each player's record over the matches the list shows, and the text shown when no
    // match has a winner.
    Element* playersScreen = nullptr;
    Element* playersEmpty = nullptr;

    // Closes a panel that lies over the summary (the score sheet's), as the back key does
    // before it leaves the summary; false when none was up.
    std::function<bool()> closeOverSummary;

    // The matches the rows show, in their order, and whether older ones are kept. The
    // revision changes each time the rows are written afresh.
    const std::vector<HistoryEntry>& entries() const { return entries_; }
    bool olderKept() const { return more_; }
    std::uint64_t rowsRevision() const { return rowsRevision_; }
    // How far the export or import under way has come, from 0 to 1.
    double workDone() const { return workDone_; }
    // The match the summary shows while it is up; null otherwise.
    const HistoryEntry* summaryEntry() const;
    // That match by its id in the log; 0 while the summary is down.
    std::int64_t shownMatch() const {
        const HistoryEntry* entry = summaryEntry();
        return entry != nullptr ? entry->match.id : 0;
    }
    // What its log tells beyond its score, while the summary is up; null otherwise.
    const stats::MatchStats* summaryStatistics() const;
    // The players' records while their panel is up; null otherwise. The revision changes each
    // time they are drawn up afresh.
    const std::vector<stats::PlayerRecord>* players() const;
    std::uint64_t playersRevision() const { return playersRevision_; }

  private:
    Sequence waitForBackClick();
    Sequence waitForExportClick(bool json);
    Sequence waitForImportClick();
    Sequence waitForDeleteYesClick();
    Sequence waitForDeleteNoClick();
    Sequence waitForSummaryBackClick();
    Sequence waitForShareClick();
    Sequence waitForPlayersClick();
    Sequence waitForPlayersBackClick();
    Sequence waitForRematchClick();
    Sequence waitForOpenClick(std::size_t row);
    Sequence waitForDeleteClick(std::size_t row);

    void load();
    // The next page of older matches, after those the rows show.
    void loadMore();
    void showRows();
    Element& addRow();
    void fillSummary(const HistoryEntry& entry);
    int utcOffset(std::int64_t millis) const;

    // One export or import on the worker; `finished` is set last, once the rest is written.
    struct Work {
        WorkProgress progress;
        std::atomic<bool> finished{false};
        bool import = false;
        bool ok = false;
        ImportResult imported;
        std::string path;
    };
    void startWork(std::shared_ptr<Work> work, TextId doing, std::function<void()> job);
    void pollWork();
    void finishWork(const Work& work);

    std::vector<HistoryEntry> entries_;
    bool more_ = false;
    std::uint64_t rowsRevision_ = 0;
    double workDone_ = 0;
    std::shared_ptr<Work> work_;
    std::size_t pendingDelete_ = 0;
    std::optional<stats::MatchStats> summaryStats_;
    std::vector<stats::PlayerRecord> players_;
    std::uint64_t playersRevision_ = 0;
    // The match the summary shows, read from its own log when it was opened.
    std::optional<HistoryEntry> opened_;
    bool built_ = false;
    // The back key acts once per press: held over frames it must not leave the summary and
    // then the screen.
    bool backWasHeld_ = false;
};

inline constexpr const char* kCsvExportName = "courtmark-matches.csv";
inline constexpr const char* kJsonExportName = "courtmark-matches.json";

}  // namespace courtmark
