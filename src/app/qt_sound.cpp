#include "qt_sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <QResource>
#include <algorithm>
#include <cstring>

namespace courtmark {

namespace {

// How long the stream goes on in silence after the last sound before it rests: a quick second
// press finds it running.
constexpr int kRestMilliseconds = 3000;

}  // namespace

qint64 MixerStream::bytesAvailable() const {
    // An endless stream: whatever the audio stack asks for, it gets.
    return (qint64(1) << 20) + QIODevice::bytesAvailable();
}

qint64 MixerStream::readData(char* data, qint64 maxSize) {
    const auto frames = static_cast<std::size_t>(std::max<qint64>(0, maxSize) / 2);
    block_.resize(std::max(block_.size(), frames));
    mixer_.mix({block_.data(), frames});
    std::memcpy(data, block_.data(), frames * 2);
    return qint64(frames * 2);
}

QtSoundPlayer::QtSoundPlayer() {
    const struct {
        ClipMixer::Clip clip;
        const char* name;
        float gain;
    } clips[] = {{ClipMixer::Clip::Click, "click.wav", 0.8f},
                 {ClipMixer::Clip::Splash, "splash.wav", 0.9f},
                 {ClipMixer::Clip::Music, "music.wav", 0.35f}};
    clipsRead_ = true;
    for (const auto& c : clips) {
        const QResource resource(QStringLiteral(":/courtmark/sounds/") + QLatin1String(c.name));
        std::span<const std::byte> bytes;
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            bytes = {reinterpret_cast<const std::byte*>(resource.data()),
                     static_cast<std::size_t>(resource.size())};
        } else {
            inflated_.push_back(resource.uncompressedData());
            bytes = std::as_bytes(std::span(inflated_.back().constData(),
                                            static_cast<std::size_t>(inflated_.back().size())));
        }
        const std::optional<PcmClip> pcm = resource.isValid() ? readWav(bytes) : std::nullopt;
        if (!pcm) {
            qWarning("The sound %s could not be read", c.name);
            clipsRead_ = false;
            continue;
        }
        mixer_.setClip(c.clip, *pcm, c.gain);
    }
    stream_.open(QIODevice::ReadOnly);
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMilliseconds);
    QObject::connect(&rest_, &QTimer::timeout, &stream_, [this] { restIfIdle(); });
}

QtSoundPlayer::~QtSoundPlayer() {
    if (sink_ != nullptr) sink_->stop();
}

void QtSoundPlayer::sound() {
    rest_.start();
    if (sink_ != nullptr) {
        if (sink_->state() == QAudio::SuspendedState) sink_->resume();
        return;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(ClipMixer::kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isFormatSupported(format)) {
        qWarning("The audio output takes no mono 16-bit sound at %d Hz", ClipMixer::kRate);
        return;
    }
    sink_ = std::make_unique<QAudioSink>(output, format);
    // About 60 ms queued: a click is heard with its tap.
    sink_->setBufferSize(ClipMixer::kRate * 2 * 60 / 1000);
    sink_->start(&stream_);
    if (sink_->error() != QAudio::NoError) sink_.reset();
}

void QtSoundPlayer::restIfIdle() {
    if (sink_ == nullptr) return;
    if (!mixer_.idle()) {
        rest_.start();
        return;
    }
    sink_->suspend();
}

void QtSoundPlayer::playClick() {
    mixer_.play(ClipMixer::Clip::Click);
    sound();
}

void QtSoundPlayer::playSplash() {
    mixer_.play(ClipMixer::Clip::Splash);
    sound();
}

void QtSoundPlayer::startMusic() {
    mixer_.startMusic();
    sound();
}

void QtSoundPlayer::stopMusic() {
    mixer_.stopMusic();
}

}  // namespace courtmark

extern "C" Q_DECL_EXPORT courtmark::ClipPlayer* courtmark_create_clip_player() {
    return new courtmark::QtSoundPlayer;
}
