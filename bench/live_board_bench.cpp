// The hall's board under a tournament's load, on loopback: a broker of its own, the board, 32
// courts each publishing a rally a second through the phone's publisher, and 500 pages on the
// /live socket. Prints the time from a court's publish to its push on every socket (p50, p99,
// max), beside the same publish's arrival at a plain subscriber of the broker (the baseline:
// what the broker alone costs), and the board's memory idle and under load.
//
//   live_board_bench --board PATH [--mosquitto PATH] [--seconds N] [--courts N] [--clients N]

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "live/live_address.h"
#include "live/live_publisher.h"
#include "live/live_snapshot.h"
#include "live/mqtt_client.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace courtmark::live;

const std::string kHall = "Bench";

// The board takes port 0; the broker gets one the system hands out and frees again.
int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

long kilobytes(qint64 pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

LiveSnapshot court(int n, int seq) {
    LiveSnapshot s;
    s.hall = kHall;
    s.court = std::to_string(n);
    s.seq = seq;
    s.updated = isoTime(0);
    s.doubles = true;
    s.phase = Phase::Play;
    s.sides[0] = {{"Player " + std::to_string(n) + "A", "Partner A"}, 0, seq % 21, true};
    s.sides[1] = {{"Player " + std::to_string(n) + "B", "Partner B"}, 0, (seq / 21) % 21, false};
    s.server = Server{1, seq % 2 == 1, "Player A"};
    return s;
}

// The seq a push or a message carries, and its court.
bool courtAndSeq(const QByteArray& m, int& courtNo, int& seq) {
    const int c = m.indexOf("\"court\":\"");
    const int q = m.indexOf("\"seq\":");
    if (c < 0 || q < 0) return false;
    courtNo = m.mid(c + 9, m.indexOf('"', c + 9) - c - 9).toInt();
    seq = m.mid(q + 6, m.indexOf(',', q + 6) - q - 6).toInt();
    return true;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString boardPath;
    QString mosquittoPath = "/usr/sbin/mosquitto";
    int seconds = 30;
    int courts = 32;
    int clients = 500;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--board") boardPath = args[i + 1];
        if (args[i] == "--mosquitto") mosquittoPath = args[i + 1];
        if (args[i] == "--seconds") seconds = args[i + 1].toInt();
        if (args[i] == "--courts") courts = args[i + 1].toInt();
        if (args[i] == "--clients") clients = args[i + 1].toInt();
    }
    if (boardPath.isEmpty()) {
        std::fprintf(stderr,
                     "usage: live_board_bench --board PATH [--mosquitto PATH] "
                     "[--seconds N] [--courts N] [--clients N]\n");
        return 2;
    }

    // The broker, loopback only.
    const int port = freePort();
    const QString conf = QDir::tempPath() + "/courtmark-bench-mosquitto.conf";
    {
        std::ofstream f(conf.toStdString());
        f << "listener " << port << " 127.0.0.1\nallow_anonymous true\npersistence false\n"
          << "max_queued_messages 100000\n";
    }
    QProcess broker;
    broker.start(mosquittoPath, {"-c", conf});
    broker.waitForStarted();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string url = "mqtt://127.0.0.1:" + std::to_string(port);

    QProcess board;
    board.start(boardPath, {"--broker", QString::fromStdString(url), "--hall",
                            QString::fromStdString(kHall), "--listen", "127.0.0.1:0"});
    board.waitForReadyRead(10000);
    const QByteArray line = board.readLine();
    const int at = line.lastIndexOf(':');
    const QString base = "ws://127.0.0.1:" + line.mid(at + 1).trimmed().chopped(1) + "/live";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long idleKb = kilobytes(board.processId(), "VmRSS:");

    // When each court's seq was handed to its publisher.
    std::mutex sentMutex;
    std::map<std::pair<int, int>, Clock::time_point> sent;
    std::vector<double> pushMs;
    std::vector<double> brokerMs;
    bool measuring = false;

    // The baseline: a plain subscriber of the broker, on the library's thread.
    MqttOptions plain;
    plain.broker = {false, "127.0.0.1", port};
    MqttCallbacks callbacks;
    std::unique_ptr<MqttClient> subscriber;
    callbacks.connected = [](MqttClient& client) { client.subscribe(hallStateFilter(kHall)); };
    callbacks.message = [&](std::string, std::string payload) {
        int c = 0, q = 0;
        if (!courtAndSeq(QByteArray::fromStdString(payload), c, q)) return;
        const auto now = Clock::now();
        std::lock_guard lock(sentMutex);
        const auto found = sent.find({c, q});
        if (measuring && found != sent.end())
            brokerMs.push_back(
                std::chrono::duration<double, std::milli>(now - found->second).count());
    };
    subscriber = std::make_unique<MqttClient>(plain, callbacks);

    std::vector<std::unique_ptr<QWebSocket>> sockets;
    int open = 0;
    for (int i = 0; i < clients; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QObject::connect(socket.get(), &QWebSocket::connected, [&open] { ++open; });
        QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [&](const QString& m) {
            int c = 0, q = 0;
            if (!courtAndSeq(m.toUtf8(), c, q)) return;
            const auto now = Clock::now();
            std::lock_guard lock(sentMutex);
            const auto found = sent.find({c, q});
            if (measuring && found != sent.end())
                pushMs.push_back(
                    std::chrono::duration<double, std::milli>(now - found->second).count());
        });
        socket->open(QUrl(base));
        sockets.push_back(std::move(socket));
    }
    QElapsedTimer waiting;
    waiting.start();
    while (open < clients && waiting.elapsed() < 30000)
        app.processEvents(QEventLoop::AllEvents, 50);

    std::vector<std::unique_ptr<LivePublisher>> phones;
    for (int n = 1; n <= courts; ++n) {
        LiveTarget t;
        t.mqtt.broker = {false, "127.0.0.1", port};
        t.hall = kHall;
        t.court = std::to_string(n);
        phones.push_back(std::make_unique<LivePublisher>(t));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // Each court a rally a second, the courts spread over the second.
    std::vector<int> seq(static_cast<std::size_t>(courts), 0);
    std::vector<std::unique_ptr<QTimer>> timers;
    for (int n = 1; n <= courts; ++n) {
        auto timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(1000);
        QObject::connect(timer.get(), &QTimer::timeout, [&, n] {
            const int s = ++seq[static_cast<std::size_t>(n - 1)];
            const std::string doc = toJson(court(n, s));
            {
                std::lock_guard lock(sentMutex);
                sent[{n, s}] = Clock::now();
            }
            phones[static_cast<std::size_t>(n - 1)]->publishState(doc);
        });
        QTimer::singleShot(1000 * (n - 1) / courts, timer.get(), [t = timer.get()] { t->start(); });
        timers.push_back(std::move(timer));
    }
    // The first seconds warm up; the rest count.
    QTimer::singleShot(2000, [&] { measuring = true; });
    QTimer::singleShot(1000 * (seconds + 2), &app, &QCoreApplication::quit);
    app.exec();
    for (auto& t : timers) t->stop();
    const long loadKb = kilobytes(board.processId(), "VmRSS:");
    const long peakKb = kilobytes(board.processId(), "VmHWM:");

    std::lock_guard lock(sentMutex);
    std::printf("live_board_bench: %d courts x 1 rally/s, %d/%d sockets open, %d s measured\n",
                courts, open, clients, seconds);
    std::printf(
        "  publish -> broker subscriber (baseline): n=%zu  p50 %.2f ms  p99 %.2f ms  max %.2f ms\n",
        brokerMs.size(), percentile(brokerMs, 0.5), percentile(brokerMs, 0.99),
        percentile(brokerMs, 1.0));
    std::printf(
        "  publish -> board socket push:            n=%zu  p50 %.2f ms  p99 %.2f ms  max %.2f ms\n",
        pushMs.size(), percentile(pushMs, 0.5), percentile(pushMs, 0.99), percentile(pushMs, 1.0));
    std::printf("  board RSS: idle %.1f MB, under load %.1f MB, peak %.1f MB\n", idleKb / 1024.0,
                loadKb / 1024.0, peakKb / 1024.0);
    std::fflush(stdout);
    phones.clear();
    subscriber.reset();
    sockets.clear();
    board.kill();
    board.waitForFinished();
    broker.kill();
    broker.waitForFinished();
    return 0;
}
