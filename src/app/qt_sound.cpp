#include "qt_sound.h"

#include <QAudioFormat>
#include <QMediaDevices>
#include <QResource>
#include <algorithm>
#include <cstring>

namespace courtmark {

namespace {

// How long the stream goes on in silence after the last sound before it rests: a quick second
// press finds it running.
constexpr int kRestMilliseconds = 1000;

QAudioFormat streamFormat() {
    QAudioFormat format;
    format.setSampleRate(ClipMixer::kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

qint64 MixerStream::bytesAvailable() const {
    // An endless stream: whatever the audio stack asks for, it gets.
    return (qint64(1) << 20) + QIODevice::bytesAvailable();
}

qint64 MixerStream::readData(char* data, qint64 maxSize) {
    const auto frames = static_cast<std::size_t>(std::max<qint64>(0, maxSize) / 2);
    block_.resize(std::max(block_.size(), frames));
    {
        const std::lock_guard<std::mutex> hold(shared_.lock);
        shared_.mixer.mix({block_.data(), frames});
    }
    std::memcpy(data, block_.data(), frames * 2);
    return qint64(frames * 2);
}

SoundOutput::~SoundOutput() {
    if (sink_ != nullptr) sink_->stop();
}

void SoundOutput::wake() {
    if (rest_ == nullptr) {
        rest_ = std::make_unique<QTimer>();
        rest_->setSingleShot(true);
        rest_->setInterval(kRestMilliseconds);
        QObject::connect(rest_.get(), &QTimer::timeout, this, [this] { restIfIdle(); });
    }
    rest_->start();
    if (sink_ != nullptr && lost()) drop();
    if (sink_ != nullptr) {
        if (sink_->state() == QAudio::SuspendedState) sink_->resume();
        return;
    }
    stream_ = std::make_unique<MixerStream>(shared_);
    stream_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device_, streamFormat());
    // About 80 ms queued: a click is heard with its tap, and a busy machine seldom lets the
    // stream run dry.
    sink_->setBufferSize(ClipMixer::kRate * 2 * 80 / 1000);
    sink_->start(stream_.get());
    // Without its server the output cannot start; the next sound tries again.
    if (sink_->error() != QAudio::NoError) drop();
}

// The output stopped for good, or its sound server went away while it still looks active
// (the PulseAudio output then says it has -1 bytes free).
bool SoundOutput::lost() const {
    return sink_->state() == QAudio::StoppedState || sink_->bytesFree() < 0;
}

void SoundOutput::drop() {
    sink_.reset();
    stream_.reset();
}

void SoundOutput::restIfIdle() {
    if (sink_ == nullptr) return;
    bool idle = false;
    {
        const std::lock_guard<std::mutex> hold(shared_.lock);
        idle = shared_.mixer.idle();
    }
    if (!idle)
        rest_->start();
    else if (lost())
        drop();  // suspending a stream whose server has gone aborts in the server's client
    else
        sink_->suspend();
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
        shared_.mixer.setClip(c.clip, *pcm, c.gain);
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    if (!device.isFormatSupported(streamFormat())) {
        qWarning("The audio output takes no mono 16-bit sound at %d Hz", ClipMixer::kRate);
        return;
    }
    output_ = new SoundOutput(shared_, device);
    output_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_.setObjectName(QStringLiteral("courtmark sound"));
    thread_.start(QThread::HighPriority);
}

QtSoundPlayer::~QtSoundPlayer() {
    thread_.quit();
    thread_.wait();
}

void QtSoundPlayer::sound() {
    if (output_ != nullptr)
        QMetaObject::invokeMethod(output_, [output = output_] { output->wake(); });
}

void QtSoundPlayer::playClick() {
    {
        const std::lock_guard<std::mutex> hold(shared_.lock);
        shared_.mixer.play(ClipMixer::Clip::Click);
    }
    sound();
}

void QtSoundPlayer::playSplash() {
    {
        const std::lock_guard<std::mutex> hold(shared_.lock);
        shared_.mixer.play(ClipMixer::Clip::Splash);
    }
    sound();
}

void QtSoundPlayer::startMusic() {
    {
        const std::lock_guard<std::mutex> hold(shared_.lock);
        shared_.mixer.startMusic();
    }
    sound();
}

void QtSoundPlayer::stopMusic() {
    const std::lock_guard<std::mutex> hold(shared_.lock);
    shared_.mixer.stopMusic();
}

}  // namespace courtmark

extern "C" Q_DECL_EXPORT courtmark::ClipPlayer* courtmark_create_clip_player() {
    return new courtmark::QtSoundPlayer;
}
