#include "sheet/score_sheet_share.h"

#include "session/host_session.h"
#include "sheet/score_sheet_model.h"
#include "shell/host.h"

namespace courtmark {

namespace {

constexpr TextId kNotMade = CM_TEXT("Sheet", "The score sheet could not be made.");
constexpr TextId kNotSaved = CM_TEXT("Sheet", "The score sheet could not be saved.");
constexpr TextId kSharing = CM_TEXT("Sheet", "The score sheet is in the share sheet.");
constexpr TextId kSavedTo = CM_TEXT("Sheet", "Score sheet saved to %1");
// What the share sheet is given with the sheet; the sheet itself, the umpire's record, is
// written in English, as the Laws' own score sheet.
constexpr TextId kShareSubject = CM_TEXT("Sheet", "Courtmark score sheet");

}  // namespace

const DelayedAction<scoreSheetShare> scoreSheetShare::kPresses[] = {
    {"scoreSheet", "waitForscoreSheetClick", kPressWait, &scoreSheetShare::waitForscoreSheetClick},
    {"sheetMake", "waitForsheetMakeClick", kPressWait, &scoreSheetShare::waitForsheetMakeClick},
    {"sheetClose", "waitForsheetCloseClick", kPressWait, &scoreSheetShare::waitForsheetCloseClick},
};

scoreSheetShare::scoreSheetShare(MatchOf matchOf, bool today)
    : Controller("scoreSheetShare"), matchOf_(std::move(matchOf)), today_(today) {
    for (const DelayedAction<scoreSheetShare>& press : kPresses)
        handles(press.handler, pressOf(*this, press));
    handles("sheetDetailChanged", &scoreSheetShare::sheetDetailChanged);
}

// A match begun on the scoreboard takes the day's details at once: its sheet, made later from
// the history, says where it was played even if none was made on the day.
void scoreSheetShare::onActivate() {
    if (!today_) return;
    const std::int64_t match = matchOf_();
    MatchLog& log = matchLog(host());
    const MatchDetails day = preferred();
    if (match != 0 && !log.details(match) && day != MatchDetails{}) log.keepDetails(match, day);
}

MatchDetails scoreSheetShare::typed() const {
    return {sheetEvent->text(), sheetCourt->text(), sheetUmpire->text(), sheetServiceJudge->text()};
}

MatchDetails scoreSheetShare::preferred() const {
    const PreferenceStore& p = host().platform().preferences;
    return {p.readText(kEvent), p.readText(kCourt), p.readText(kUmpire), p.readText(kServiceJudge)};
}

void scoreSheetShare::keep(std::int64_t match, const MatchDetails& d) {
    if (match != 0) matchLog(host()).keepDetails(match, d);
    if (!today_) return;
    PreferenceStore& p = host().platform().preferences;
    p.writeText(kEvent, d.event);
    p.writeText(kCourt, d.court);
    p.writeText(kUmpire, d.umpire);
    p.writeText(kServiceJudge, d.serviceJudge);
}

void scoreSheetShare::waitForscoreSheetClick() {
    const std::int64_t match = matchOf_();
    if (match == 0) return;
    const std::optional<MatchDetails> kept = matchLog(host()).details(match);
    const MatchDetails d = kept ? *kept : today_ ? preferred() : MatchDetails{};
    sheetEvent->setText(d.event);
    sheetCourt->setText(d.court);
    sheetUmpire->setText(d.umpire);
    sheetServiceJudge->setText(d.serviceJudge);
    sheetMessage->setText(Message());
    sheetScreen->show();
}

void scoreSheetShare::waitForsheetMakeClick() {
    if (!sheetScreen->shown()) return;
    const std::int64_t match = matchOf_();
    if (match == 0) return;
    const MatchDetails d = typed();
    keep(match, d);
    const Made made = make(match, d);
    sheetMessage->setText(made.message);
    // Off the phone the notice of the file kept says where and opens the folder.
    if (made.kept) sheetScreen->hide();
}

void scoreSheetShare::waitForsheetCloseClick() {
    closeSheet();
}

bool scoreSheetShare::closeSheet() {
    if (!sheetScreen->shown()) return false;
    keep(matchOf_(), typed());
    sheetScreen->hide();
    return true;
}

scoreSheetShare::Made scoreSheetShare::make(std::int64_t match, const MatchDetails& details) {
    Platform& platform = host().platform();
    const MatchLog& log = matchLog(host());
    for (const MatchLog::StoredMatch& stored : log.matches()) {
        if (stored.id != match) continue;
        const ScoreSheet sheet =
            makeScoreSheet(stored, log.entries(match), details,
                           platform.clock.utcOffsetMinutes(stored.setup.startedAt));
        const std::vector<std::uint8_t> pdf = platform.sheets.pdf(sheet);
        if (pdf.empty()) return {kNotMade};
        // A phone shares what it made; a desktop keeps it where the user keeps documents.
        if (!platform.app.onDevice()) {
            const std::string kept = platform.sheets.keep(sheet.fileName, pdf);
            if (kept.empty()) return {kNotSaved};
            return {Message(kSavedTo, {kept}), true};
        }
        const std::string folder = platform.files.cacheDirectory();
        if (folder.empty()) return {kNotSaved};
        const std::string path = platform.files.join(folder, sheet.fileName);
        if (!platform.files.write(path, pdf)) return {kNotSaved};
        platform.shareSheet.share({path, platform.texts(kShareSubject), sheet.result});
        return {kSharing};
    }
    return {kNotMade};
}

}  // namespace courtmark
