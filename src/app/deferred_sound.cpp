#include "deferred_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "clip_player.h"

namespace courtmark {

namespace {

#ifndef COURTMARK_SOUND_LINKED

// Next to the program first (an installed app); then where the build put it, which is where
// tests and benchmarks, built in other folders, find it; then by name (a phone's app folder).
QStringList moduleCandidates() {
    QStringList candidates;
    const QString local = QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral(COURTMARK_SOUND_MODULE_NAME));
    candidates << local;
#ifdef COURTMARK_SOUND_MODULE_BUILT
    candidates << QStringLiteral(COURTMARK_SOUND_MODULE_BUILT);
#endif
    candidates << QStringLiteral("courtmark_sound");
    return candidates;
}
#endif

}  // namespace

DeferredSoundPlayer::DeferredSoundPlayer() = default;
DeferredSoundPlayer::~DeferredSoundPlayer() = default;

bool DeferredSoundPlayer::load() {
    if (tried_) return loaded();
    tried_ = true;
#ifdef COURTMARK_SOUND_LINKED
    player_.reset(courtmark_create_clip_player());
#else
    for (const QString& candidate : moduleCandidates()) {
        if (candidate.contains(QLatin1Char('/')) && !QFileInfo::exists(candidate)) continue;
        module_.setFileName(candidate);
        if (!module_.load()) continue;
        const auto create = reinterpret_cast<CourtmarkCreateClipPlayer>(
            module_.resolve("courtmark_create_clip_player"));
        if (create == nullptr) continue;
        player_.reset(create());
        break;
    }
#endif
    if (player_ == nullptr) {
        qWarning("The sounds could not be loaded: %s", qPrintable(module_.errorString()));
        return false;
    }
    if (musicWanted_) player_->startMusic();
    return true;
}

bool DeferredSoundPlayer::ready() const {
    return player_ != nullptr && player_->ready();
}

void DeferredSoundPlayer::playClick() {
    ++clicks_;
    if (player_ != nullptr) player_->playClick();
}

void DeferredSoundPlayer::playSplash() {
    ++splashes_;
    if (player_ != nullptr) player_->playSplash();
}

void DeferredSoundPlayer::stopMusic() {
    ++musicStops_;
    musicWanted_ = false;
    if (player_ != nullptr) player_->stopMusic();
}

void DeferredSoundPlayer::startMusic() {
    ++musicStarts_;
    musicWanted_ = true;
    if (player_ != nullptr) player_->startMusic();
}

}  // namespace courtmark
