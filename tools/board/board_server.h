#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QObject>
#include <QPointer>
#include <QWebSocket>
#include <memory>
#include <vector>

#include "live/hall_board.h"
#include "live/mqtt_client.h"

namespace courtmark {

// The hall's board: subscribes to the hall's courts at the broker, keeps what it checked in
// a HallBoard, and serves the pages, /courts.json and the /live socket. Nothing it serves can
// change a match: it answers GET and pushes, and ignores whatever a socket sends.
class BoardServer : public QObject {
  public:
    BoardServer(std::string hall, const live::MqttOptions& broker);
    ~BoardServer() override;

    // The port it listens on (the one given, or the one the system chose for 0); 0 on failure.
    quint16 listen(const QHostAddress& address, quint16 port);

  private:
    void routes();
    void take(const std::string& topic, const std::string& payload);
    void acceptSockets();
    void broadcast(const QString& message);

    live::HallBoard board_;
    std::string hall_;
    QHttpServer http_;
    std::vector<QPointer<QWebSocket>> sockets_;
    std::unique_ptr<live::MqttClient> mqtt_;
};

}  // namespace courtmark
