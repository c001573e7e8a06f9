// The sound server goes away under the app and comes back (a server restarted, a device
// unplugged): the app's output rests, and then sounds, without its server, then with the new
// one, and none of it aborts or stops the app (suspending an output whose server has gone
// aborts in the server's client). A program of its own: Qt's client for the server keeps what
// it learnt of a server for the rest of a process.

#include <QTest>

#include "deferred_sound.h"
#include "sound_server.h"

using courtmark::ui::SoundServer;

class SoundServerLossTest : public QObject {
    Q_OBJECT

  private slots:
    void aServerThatGoesAndComesBackCostsNoCrash();
};

void SoundServerLossTest::aServerThatGoesAndComesBackCostsNoCrash() {
    SoundServer server;
    QString failed = server.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // A player comes and goes before the one looked at: with it, a stale output's rest aborted
    // in the server's client.
    {
        courtmark::DeferredSoundPlayer first;
        first.startMusic();
        QVERIFY(first.load());
        QTest::qWait(500);
    }
    courtmark::DeferredSoundPlayer sound;
    QVERIFY(sound.load());
    sound.playClick();
    QTest::qWait(500);
    QVERIFY(server.stretch(0, server.recorded()).peak > 2000);

    // The server goes and a new one comes at once; the output, made for the old one, comes to
    // rest a second after the last sound.
    server.stop();
    failed = server.start();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QTest::qWait(1500);
    // The app goes on asking for sounds as ever. (Qt's client for the server does not always
    // find a new server in the same process, so whether they are heard is not asked here.)
    for (int i = 0; i < 3; ++i) {
        sound.playClick();
        QTest::qWait(300);
    }
    sound.startMusic();
    QTest::qWait(300);
    // And once more with no server at all.
    server.stop();
    QTest::qWait(1500);
    sound.playClick();
    QTest::qWait(300);
}

QTEST_GUILESS_MAIN(SoundServerLossTest)
#include "sound_server_loss_test.moc"
