#include "sound_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstring>

namespace courtmark::ui {

namespace {

const QString kSink = QStringLiteral("courtmark_test");

// Runs the event loop until `done` holds or `ms` have passed.
template <typename Done>
bool waitFor(Done done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QTest::qWait(20);
    }
    return true;
}

void end(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) process.kill();
    process.waitForFinished(3000);
}

}  // namespace

SoundServer::SoundServer() {
    QDir(home_.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    socket_ = home_.filePath(QStringLiteral("native"));
    QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, &recorder_,
                     [this] { recording_ += recorder_.readAllStandardOutput(); });
}

SoundServer::~SoundServer() {
    stop();
}

QString SoundServer::start() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (!home_.isValid()) return QStringLiteral("no temporary folder");
    if (daemon.isEmpty() || parec.isEmpty())
        return QStringLiteral("pulseaudio and parec are missing (scripts/deps.sh installs them)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       home_.filePath(QStringLiteral("runtime")));
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    QFile::remove(socket_);
    server_.start(
        daemon,
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
         QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=%1 rate=%2 channels=1").arg(kSink).arg(kRate),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket_)});
    if (!server_.waitForStarted()) return server_.errorString();
    if (!waitFor([&] { return QFileInfo::exists(socket_) || server_.state() != QProcess::Running; },
                 10000) ||
        server_.state() != QProcess::Running)
        return QStringLiteral("the sound server did not come up: ") +
               QString::fromLocal8Bit(server_.readAll());
    const QString address = QStringLiteral("unix:") + socket_;
    // Read by the sound server's client when the app first reaches for an output.
    qputenv("PULSE_SERVER", address.toUtf8());

    recording_.clear();
    recorder_.setProcessEnvironment(environment);
    recorder_.start(parec, {QStringLiteral("--server=") + address,
                            QStringLiteral("--device=%1.monitor").arg(kSink),
                            QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                            QStringLiteral("--format=s16le"), QStringLiteral("--raw"),
                            QStringLiteral("--latency-msec=20")});
    if (!recorder_.waitForStarted()) return recorder_.errorString();
    // The monitor sends silence while nothing plays: the recording runs once it arrives.
    if (!waitFor([&] { return recorded() > kRate / 5; }, 10000))
        return QStringLiteral("nothing was recorded from the sound server");
    return {};
}

void SoundServer::stop() {
    end(recorder_);
    end(server_);
}

Stretch SoundServer::stretch(qint64 from, qint64 to) const {
    Stretch s;
    qint64 nothing = 0;
    const qint64 last = std::min(to, recorded());
    for (qint64 i = std::max<qint64>(0, from); i < last; ++i) {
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

}  // namespace courtmark::ui
