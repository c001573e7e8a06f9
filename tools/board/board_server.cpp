#include "board_server.h"

#include <QFile>
#include <QHttpServerResponse>
#include <QMetaObject>
#include <QTextStream>
#include <cstdio>

#include "live/live_address.h"

namespace courtmark {

namespace {

// Scripts only from the board's own files; the page talks only to its own board. A text that
// slipped into markup could run nothing.
constexpr char kPolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

QHttpServerResponse withHeaders(QHttpServerResponse response) {
    response.setHeader("Content-Security-Policy", kPolicy);
    response.setHeader("X-Content-Type-Options", "nosniff");
    response.setHeader("Referrer-Policy", "no-referrer");
    response.setHeader("Cache-Control", "no-store");
    return response;
}

QHttpServerResponse file(const char* name, const char* mime) {
    QFile f(QStringLiteral(":/board/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    return withHeaders(QHttpServerResponse(QByteArray(mime), f.readAll()));
}

QHttpServerResponse json(const std::string& body) {
    return withHeaders(
        QHttpServerResponse(QByteArray("application/json"), QByteArray::fromStdString(body)));
}

// A socket's client may send nothing of use: its messages are small or it is closed.
constexpr qint64 kLargestIncoming = 1024;
// A page that stopped reading (a TV asleep, a phone in a pocket) is let go before its unsent
// pushes pile up: it gets the whole snapshot again when it reconnects.
constexpr qint64 kMostUnsent = 1 << 20;

}  // namespace

BoardServer::BoardServer(std::string hall, const live::MqttOptions& broker)
    : board_(hall), hall_(std::move(hall)) {
    routes();
    connect(&http_, &QAbstractHttpServer::newWebSocketConnection, this,
            &BoardServer::acceptSockets);
    live::MqttCallbacks callbacks;
    // Every connection starts a clean session: the subscriptions are made again, and the
    // broker hands the retained states anew.
    callbacks.connected = [this](live::MqttClient& client) {
        client.subscribe(live::hallStateFilter(hall_));
        client.subscribe(live::hallStatusFilter(hall_));
    };
    QPointer<BoardServer> self(this);
    callbacks.message = [self](std::string topic, std::string payload) {
        // From the network thread to the board's own.
        QMetaObject::invokeMethod(
            self.data(),
            [self, topic = std::move(topic), payload = std::move(payload)] {
                if (self) self->take(topic, payload);
            },
            Qt::QueuedConnection);
    };
    mqtt_ = std::make_unique<live::MqttClient>(broker, std::move(callbacks));
    if (!mqtt_->problem().empty())
        std::fprintf(stderr, "courtmark-board: %s\n", mqtt_->problem().c_str());
}

BoardServer::~BoardServer() {
    mqtt_->stop();
}

quint16 BoardServer::listen(const QHostAddress& address, quint16 port) {
    return http_.listen(address, port);
}

void BoardServer::routes() {
    using Method = QHttpServerRequest::Method;
    http_.route("/", Method::Get, [] { return file("index.html", "text/html; charset=utf-8"); });
    http_.route("/court/<arg>", Method::Get,
                [](const QString&) { return file("court.html", "text/html; charset=utf-8"); });
    http_.route("/board.css", Method::Get, [] { return file("board.css", "text/css"); });
    http_.route("/board.js", Method::Get,
                [] { return file("board.js", "text/javascript; charset=utf-8"); });
    http_.route("/courts.json", Method::Get, [this] { return json(board_.courtsJson()); });
    // Qt 6.4 takes a socket's upgrade only on a route that handles the request and writes
    // nothing back: the responder form leaves the connection to the handshake. A plain request
    // there is told to upgrade.
    http_.route("/live", Method::Get,
                [](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
                        return;
                    responder.write(QHttpServerResponder::StatusCode::UpgradeRequired);
                });
    http_.route("/stats.json", Method::Get, [this] { return json(board_.statsJson()); });
}

void BoardServer::take(const std::string& topic, const std::string& payload) {
    const auto dropped = board_.dropped();
    const auto change = board_.take(topic, payload);
    if (board_.dropped() != dropped)
        std::fprintf(stderr, "courtmark-board: dropped a message (%s)\n",
                     board_.lastDrop().c_str());
    if (change) broadcast(QString::fromStdString(*change));
}

void BoardServer::acceptSockets() {
    while (http_.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> owned = http_.nextPendingWebSocketConnection();
        QWebSocket* socket = owned.release();
        socket->setParent(this);
        if (socket->requestUrl().path() != QStringLiteral("/live")) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(kLargestIncoming);
        socket->setMaxAllowedIncomingFrameSize(kLargestIncoming);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        sockets_.emplace_back(socket);
        socket->sendTextMessage(QString::fromStdString(board_.snapshotMessage()));
    }
}

void BoardServer::broadcast(const QString& message) {
    std::erase_if(sockets_, [](const QPointer<QWebSocket>& s) { return s.isNull(); });
    for (const auto& socket : sockets_) {
        if (socket->bytesToWrite() > kMostUnsent) {
            socket->abort();
            continue;
        }
        socket->sendTextMessage(message);
    }
}

}  // namespace courtmark
