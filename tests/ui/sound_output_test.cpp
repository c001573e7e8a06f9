// The app's sounds as a sound server hears them: a PulseAudio daemon of the test's own, with a
// null output, recorded from that output's monitor while the player runs through a splash's
// sounds. The music plays softly and goes on while the app is busy, the chime rises over it, a
// stopped music falls silent, and a click is a short tap in the silence.

#include <QElapsedTimer>
#include <QTest>

#include "deferred_sound.h"
#include "sound_server.h"

using courtmark::ui::SoundServer;
using courtmark::ui::Stretch;

class SoundOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void musicChimeStopAndClickReachTheOutput();

  private:
    SoundServer server_;
};

void SoundOutputTest::initTestCase() {
    const QString failed = server_.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void SoundOutputTest::musicChimeStopAndClickReachTheOutput() {
    constexpr int kRate = SoundServer::kRate;
    courtmark::DeferredSoundPlayer sound;
    // Marks in the recording, in samples; the output is a little behind them, so each stretch
    // looked at starts a while after its mark.
    const qint64 lag = kRate * 3 / 10;
    const auto waitSeconds = [this](double seconds) {
        const qint64 until = server_.recorded() + qint64(seconds * kRate);
        QTRY_VERIFY_WITH_TIMEOUT(server_.recorded() >= until, int(seconds * 1000) + 5000);
    };

    sound.startMusic();
    const qint64 music = server_.recorded();
    QVERIFY(sound.load());
    QVERIFY(sound.ready());
    waitSeconds(0.5);
    // The app busy for a while (a screen being built): the music goes on.
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 250) {
    }
    waitSeconds(0.5);
    const qint64 chime = server_.recorded();
    sound.playSplash();
    // The chime lasts 2.2 s.
    waitSeconds(2.4);
    const qint64 stop = server_.recorded();
    sound.stopMusic();
    waitSeconds(0.6);
    const qint64 click = server_.recorded();
    sound.playClick();
    waitSeconds(0.5);
    const qint64 end = server_.recorded();

    const Stretch playing = server_.stretch(music + lag, chime);
    const Stretch rising = server_.stretch(chime + lag, chime + lag + kRate);
    const Stretch stopped = server_.stretch(stop + lag, click);
    const Stretch tapped = server_.stretch(click, end);
    const QByteArray figures = QStringLiteral(
                                   "music %1 (%6 ms of nothing at most), chime %2, "
                                   "stopped %3, click %4 (%5 sounding)")
                                   .arg(playing.peak)
                                   .arg(rising.peak)
                                   .arg(stopped.peak)
                                   .arg(tapped.peak)
                                   .arg(tapped.sounding)
                                   .arg(playing.longestNothing * 1000 / kRate)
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
