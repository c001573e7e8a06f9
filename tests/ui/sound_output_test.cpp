// The app's sounds as a sound server hears them: a PulseAudio daemon of the test's own, with a
// null output, recorded from that output's monitor while the player runs through a splash's
// sounds. The music plays softly, the chime rises over it, a stopped music falls silent, and a
// click is a short tap in the silence.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "deferred_sound.h"

namespace {

constexpr int kRate = 44100;
const QString kSink = QStringLiteral("courtmark_test");

// The loudest sample, how many samples sound at all, and the longest run of samples that are
// nothing at all (what the server plays when the stream runs dry), in a stretch of the
// recording.
struct Stretch {
    int peak = 0;
    int sounding = 0;
    qint64 longestNothing = 0;
};

}  // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void musicChimeStopAndClickReachTheOutput();

  private:
    // Samples recorded so far.
    qint64 recorded() const { return recording_.size() / 2; }
    Stretch stretch(qint64 from, qint64 to) const;

    QTemporaryDir home_;
    QProcess server_;
    QProcess recorder_;
    QByteArray recording_;
    QString socket_;
};

void SoundOutputTest::initTestCase() {
    QVERIFY(home_.isValid());
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (daemon.isEmpty() || parec.isEmpty())
        QFAIL("pulseaudio and parec are missing (scripts/deps.sh installs them)");
    QDir(home_.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    socket_ = home_.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       home_.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(
        daemon,
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=%1 rate=%2 channels=1").arg(kSink).arg(kRate),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket_)});
    QVERIFY2(server_.waitForStarted(), qPrintable(server_.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(socket_) || server_.state() != QProcess::Running,
                              "the sound server did not come up", 10000);
    QVERIFY2(server_.state() == QProcess::Running, server_.readAll().constData());
    const QString address = QStringLiteral("unix:") + socket_;
    // Read by the sound server's client when the player first reaches for an output.
    qputenv("PULSE_SERVER", address.toUtf8());

    recorder_.setProcessEnvironment(environment);
    QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, this,
                     [this] { recording_ += recorder_.readAllStandardOutput(); });
    recorder_.start(parec, {QStringLiteral("--server=") + address,
                            QStringLiteral("--device=%1.monitor").arg(kSink),
                            QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                            QStringLiteral("--format=s16le"), QStringLiteral("--raw"),
                            QStringLiteral("--latency-msec=20")});
    QVERIFY2(recorder_.waitForStarted(), qPrintable(recorder_.errorString()));
    // The monitor sends silence while nothing plays: the recording runs once it arrives.
    QTRY_VERIFY_WITH_TIMEOUT(recorded() > kRate / 5, 10000);
}

void SoundOutputTest::cleanupTestCase() {
    for (QProcess* process : {&recorder_, &server_}) {
        if (process->state() == QProcess::NotRunning) continue;
        process->terminate();
        if (!process->waitForFinished(3000)) process->kill();
        process->waitForFinished(3000);
    }
}

Stretch SoundOutputTest::stretch(qint64 from, qint64 to) const {
    Stretch s;
    qint64 nothing = 0;
    const qint64 end = std::min(to, recorded());
    for (qint64 i = std::max<qint64>(0, from); i < end; ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, recording_.constData() + 2 * i, 2);
        const int level = std::abs(int(sample));
        s.peak = std::max(s.peak, level);
        if (level > 30) ++s.sounding;
        nothing = sample == 0 ? nothing + 1 : 0;
        s.longestNothing = std::max(s.longestNothing, nothing);
    }
    return s;
}

void SoundOutputTest::musicChimeStopAndClickReachTheOutput() {
    courtmark::DeferredSoundPlayer sound;
    // Marks in the recording, in samples; the output is a little behind them, so each stretch
    // looked at starts a while after its mark.
    const qint64 lag = kRate * 3 / 10;
    const auto waitSeconds = [this](double seconds) {
        const qint64 until = recorded() + qint64(seconds * kRate);
        QTRY_VERIFY_WITH_TIMEOUT(recorded() >= until, int(seconds * 1000) + 5000);
    };

    sound.startMusic();
    const qint64 music = recorded();
    QVERIFY(sound.load());
    QVERIFY(sound.ready());
    waitSeconds(0.5);
    // The app busy for a while (a screen being built): the music goes on.
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 250) {
    }
    waitSeconds(0.5);
    const qint64 chime = recorded();
    sound.playSplash();
    // The chime lasts 2.2 s.
    waitSeconds(2.4);
    const qint64 stop = recorded();
    sound.stopMusic();
    waitSeconds(0.6);
    const qint64 click = recorded();
    sound.playClick();
    waitSeconds(0.5);
    const qint64 end = recorded();

    const Stretch playing = stretch(music + lag, chime);
    const Stretch rising = stretch(chime + lag, chime + lag + kRate);
    const Stretch stopped = stretch(stop + lag, click);
    const Stretch tapped = stretch(click, end);
    const QByteArray figures =
        QStringLiteral("music %1, chime %2, stopped %3, click %4 (%5 sounding)")
            .arg(playing.peak)
            .arg(rising.peak)
            .arg(stopped.peak)
            .arg(tapped.peak)
            .arg(tapped.sounding)
            .toUtf8();
    // The music plays, softly, and goes on while the app is busy: its stream is fed on a thread
    // of its own (a stream the app's thread fed would run dry for about 200 ms).
    QVERIFY2(playing.peak > 1000 && playing.peak < 12000, figures.constData());
    QVERIFY2(playing.sounding > (chime - music - lag) * 8 / 10, figures.constData());
    QVERIFY2(playing.longestNothing < kRate / 20, figures.constData());
    // The chime rings well over it.
    QVERIFY2(rising.peak > 2 * playing.peak, figures.constData());
    // A stopped music is silent (the null output plays the samples as they are).
    QVERIFY2(stopped.peak <= 30, figures.constData());
    // The click is heard, and is short (its clip lasts 45 ms).
    QVERIFY2(tapped.peak > 2000, figures.constData());
    QVERIFY2(tapped.sounding > kRate / 100 && tapped.sounding < kRate / 10, figures.constData());
}

QTEST_GUILESS_MAIN(SoundOutputTest)
#include "sound_output_test.moc"
