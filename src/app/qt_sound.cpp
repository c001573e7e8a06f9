#include "qt_sound.h"

#include <QUrl>

namespace courtmark {

QtSoundPlayer::QtSoundPlayer() {
    click_.setSource(QUrl(QStringLiteral("qrc:/courtmark/sounds/click.wav")));
    click_.setVolume(0.8f);
    splash_.setSource(QUrl(QStringLiteral("qrc:/courtmark/sounds/splash.wav")));
    splash_.setVolume(0.9f);
    music_.setSource(QUrl(QStringLiteral("qrc:/courtmark/sounds/music.wav")));
    music_.setVolume(0.35f);
    music_.setLoopCount(QSoundEffect::Infinite);
}

bool QtSoundPlayer::ready() const {
    return click_.status() == QSoundEffect::Ready && splash_.status() == QSoundEffect::Ready &&
           music_.status() == QSoundEffect::Ready;
}

void QtSoundPlayer::playClick() {
    // Every press is heard from the start, also when the last click is still sounding.
    click_.stop();
    click_.play();
}

void QtSoundPlayer::playSplash() {
    splash_.stop();
    splash_.play();
}

void QtSoundPlayer::startMusic() {
    if (!music_.isPlaying()) music_.play();
}

void QtSoundPlayer::stopMusic() {
    music_.stop();
}

}  // namespace courtmark

extern "C" Q_DECL_EXPORT courtmark::ClipPlayer* courtmark_create_clip_player() {
    return new courtmark::QtSoundPlayer;
}
