// courtmark-board: every court of a hall on the hall's screens, from the broker the phones
// publish to.

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <cstdio>
#include <string>
#include <string_view>

#include "board_server.h"
#include "live/live_address.h"

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "courtmark-board: %s\n"
                 "usage: courtmark-board --broker URL --hall NAME [--listen ADDR:PORT] "
                 "[--user NAME] [--ca-file FILE]\n"
                 "  The broker's password, if it asks for one, comes from the environment "
                 "variable COURTMARK_BOARD_PASSWORD.\n",
                 why);
    return 2;
}

// "ADDR:PORT", "[v6]:PORT" or ":PORT"; the address is 127.0.0.1 unless one is given.
bool parseListen(std::string_view text, QHostAddress& address, quint16& port) {
    std::string_view host;
    std::string_view number = text;
    if (text.starts_with("[")) {
        const auto close = text.find("]:");
        if (close == std::string_view::npos) return false;
        host = text.substr(1, close - 1);
        number = text.substr(close + 2);
    } else if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        number = text.substr(colon + 1);
    }
    bool ok = false;
    const uint value =
        QString::fromUtf8(number.data(), static_cast<int>(number.size())).toUInt(&ok);
    if (!ok || value > 65535) return false;
    port = static_cast<quint16>(value);
    address = host.empty()
                  ? QHostAddress(QHostAddress::LocalHost)
                  : QHostAddress(QString::fromUtf8(host.data(), static_cast<int>(host.size())));
    return !address.isNull();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace courtmark;
    std::string broker;
    std::string hall;
    std::string listen = "127.0.0.1:8080";
    live::MqttOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage("each option takes a value");
        const std::string value = argv[++i];
        if (arg == "--broker")
            broker = value;
        else if (arg == "--hall")
            hall = value;
        else if (arg == "--listen")
            listen = value;
        else if (arg == "--user")
            options.user = value;
        else if (arg == "--ca-file")
            options.caFile = value;
        else
            return usage("unknown option");
    }
    const auto url = live::parseBrokerUrl(broker);
    if (const auto* why = std::get_if<std::string>(&url)) return usage(why->c_str());
    options.broker = std::get<live::BrokerUrl>(url);
    if (const auto why = live::nameProblem(hall)) return usage(("--hall: " + *why).c_str());
    options.password =
        QProcessEnvironment::systemEnvironment().value("COURTMARK_BOARD_PASSWORD").toStdString();
    if (!options.password.empty() && !options.broker.tls && !live::isLoopback(options.broker.host))
        return usage("a password is sent only over mqtts://");
    QHostAddress address;
    quint16 port = 0;
    if (!parseListen(listen, address, port)) return usage("--listen takes ADDR:PORT");

    BoardServer server(hall, options);
    const quint16 bound = server.listen(address, port);
    if (bound == 0) {
        std::fprintf(stderr, "courtmark-board: cannot listen on %s\n", listen.c_str());
        return 1;
    }
    // The port on a line of its own, for whoever started the board with port 0.
    std::printf("courtmark-board: listening on http://%s:%u/\n",
                address.toString().toStdString().c_str(), static_cast<unsigned>(bound));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
