#include "qt_sound.h"

#include <QUrl>

namespace courtmark {

namespace {

// A clip from the module's resources, read and decoded in the background from now on.
std::unique_ptr<QSoundEffect> loadClip(const char* name, float volume) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl(QStringLiteral("qrc:/courtmark/sounds/") + QLatin1String(name)));
    effect->setVolume(volume);
    return effect;
}

bool decoded(const std::unique_ptr<QSoundEffect>& effect) {
    return effect == nullptr || effect->status() == QSoundEffect::Ready;
}

// Played from its start, also when it is still sounding; one asked for while it is still
// being decoded starts once it is.
void playAfresh(std::unique_ptr<QSoundEffect>& effect, const char* name, float volume) {
    if (effect == nullptr) effect = loadClip(name, volume);
    effect->stop();
    effect->play();
}

}  // namespace

QtSoundPlayer::QtSoundPlayer() = default;

bool QtSoundPlayer::ready() const {
    return decoded(click_) && decoded(splash_) && decoded(music_);
}

void QtSoundPlayer::playClick() {
    playAfresh(click_, "click.wav", 0.8f);
}

void QtSoundPlayer::playSplash() {
    playAfresh(splash_, "splash.wav", 0.9f);
}

void QtSoundPlayer::startMusic() {
    if (music_ == nullptr) {
        music_ = loadClip("music.wav", 0.35f);
        music_->setLoopCount(QSoundEffect::Infinite);
    }
    if (!music_->isPlaying()) music_->play();
}

void QtSoundPlayer::stopMusic() {
    if (music_ != nullptr) music_->stop();
}

}  // namespace courtmark

extern "C" Q_DECL_EXPORT courtmark::ClipPlayer* courtmark_create_clip_player() {
    return new courtmark::QtSoundPlayer;
}
