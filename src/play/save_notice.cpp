#include "play/save_notice.h"

#include "matchlog/match_log.h"
#include "session/host_session.h"
#include "shell/host.h"
#include "shell/screen_builder.h"

namespace courtmark {

namespace {

// Often enough that a freed disk is noticed at once, seldom enough to cost nothing.
constexpr float kRetryEvery = 2.0f;

}  // namespace

saveNotice::saveNotice() : Controller("saveNotice") {}

void saveNotice::onFrame(float dt) {
    MatchLog& log = matchLog(host());
    if (log.pendingWrites() > 0 && log.writable()) {
        sinceRetry_ += dt;
        if (sinceRetry_ >= kRetryEvery) {
            sinceRetry_ = 0;
            log.retry();
        }
        // Nothing else may be due meanwhile: the retry asks for its frame.
        if (log.pendingWrites() > 0)
            host().frameDueIn(static_cast<Micros>((kRetryEvery - sinceRetry_) * 1e6) + 1);
    } else {
        sinceRetry_ = 0;
    }
    const bool unsaved = log.unsaved();
    notSaved->setShown(unsaved);
    notSavedWhy->setShown(unsaved);
    if (!unsaved) return;
    const std::optional<Message> why = log.writeErrorMessage();
    notSavedWhy->setText(
        log.pendingWrites() > 0 && why
            ? Message(CM_TEXT("Scoreboard", "Kept on screen until it can be written: %1."), {*why})
            : Message(
                  CM_TEXT("Scoreboard", "This match is not kept: the history cannot be written.")));
}

void attachSaveNotice(ScreenBuilder& b, Element& parent) {
    auto& notice = b.controller<saveNotice>(parent);
    CM_FIELD(notice, notSaved, b.label(parent, CM_TEXT("Scoreboard", "not saved")));
    CM_FIELD(notice, notSavedWhy, b.label(parent));
    notice.notSaved->hide();
    notice.notSavedWhy->hide();
}

}  // namespace courtmark
