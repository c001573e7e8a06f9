// The live score as a person sets it up on the settings sheet: off until switched on, live on
// a real broker (one of the test's own, on a free loopback port) once the fields are filled,
// every rally published as it is scored; the password kept in a file of its own and refused
// where it would cross the network in the clear.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <mutex>

#include "live/live_address.h"
#include "live/live_snapshot.h"
#include "live/mqtt_client.h"
#include "live_score_model.h"
#include "ui_harness.h"

using courtmark::ui::UiHarness;

namespace {

courtmark::ui::HarnessOptions scoreboard() {
    courtmark::ui::HarnessOptions options;
    options.startScreen = "GamePlay";
    options.diskStore = true;
    options.record = {{"match", 1},
                      {"Set", 3},
                      {"noOfPoints", 21},
                      {"Team1Name", std::string("LEE")},
                      {"Team2Name", std::string("KIM")},
                      {"serve", 1}};
    return options;
}

// What the user types into a field and leaves.
void fill(UiHarness& ui, const char* field, const QString& text) {
    QQuickItem* item = ui.item(QString::fromLatin1(field));
    QVERIFY(item);
    item->setProperty("text", text);
    QMetaObject::invokeMethod(item, "editingFinished");
}

void openSheet(UiHarness& ui) {
    QVERIFY(ui.tap("scoreMenuButton"));
    ui.settle(100);
    QVERIFY(ui.tap("scoreMenuSettings"));
    ui.settle(100);
    QVERIFY(ui.isShown("settingsSheet"));
}

QString status(UiHarness& ui) {
    return ui.item("settingsLiveStatus")->property("text").toString();
}

}  // namespace

class LiveScoreUiTest : public QObject {
    Q_OBJECT

  private slots:
    void theSheetPutsTheCourtOnTheBroker();
    void thePasswordIsKeptApartAndNeverInTheClear();
};

void LiveScoreUiTest::theSheetPutsTheCourtOnTheBroker() {
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();
    const QString conf = QDir::temp().filePath(QStringLiteral("courtmark-live-ui.conf"));
    QFile f(conf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n")
                .arg(port)
                .toUtf8());
    f.close();
    QProcess broker;
    broker.start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), conf});
    QVERIFY(broker.waitForStarted());

    // What the broker holds for the court, as a spectator's board would read it.
    std::mutex mutex;
    std::string latest;
    courtmark::live::MqttOptions options;
    options.broker = {false, "127.0.0.1", port};
    courtmark::live::MqttCallbacks callbacks;
    std::unique_ptr<courtmark::live::MqttClient> board;
    callbacks.connected = [](courtmark::live::MqttClient& client) {
        client.subscribe(courtmark::live::stateTopic("Main hall", "5"));
    };
    callbacks.message = [&](std::string, std::string payload) {
        std::lock_guard lock(mutex);
        latest = std::move(payload);
    };
    board = std::make_unique<courtmark::live::MqttClient>(options, callbacks);
    const auto held = [&]() -> std::optional<courtmark::live::LiveSnapshot> {
        std::lock_guard lock(mutex);
        auto read = courtmark::live::parseSnapshot(latest);
        if (auto* s = std::get_if<courtmark::live::LiveSnapshot>(&read)) return *s;
        return std::nullopt;
    };

    UiHarness ui(scoreboard());
    QVERIFY(ui.start());
    openSheet(ui);
    // Off by default, and its fields out of the way.
    QCOMPARE(ui.item("settingsLiveScore")->property("on").toBool(), false);
    QVERIFY(!ui.isShown("settingsLiveBroker"));
    QVERIFY(ui.tap("settingsLiveScore"));
    ui.settle(100);
    QVERIFY(ui.isShown("settingsLiveBroker"));
    QCOMPARE(status(ui), QStringLiteral("Set the broker's address to go live."));
    fill(ui, "settingsLiveHall", QStringLiteral("Main hall"));
    fill(ui, "settingsLiveCourt", QStringLiteral("5"));
    fill(ui, "settingsLiveBroker", QStringLiteral("mqtt://127.0.0.1:%1").arg(port));
    ui.advance(0.1);
    // Connecting and the first state take real time, however the frames go.
    QTRY_COMPARE_WITH_TIMEOUT(status(ui), QStringLiteral("Live on the hall's screens"), 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(held().has_value(), latest.c_str(), 20000);
    QCOMPARE(held()->sides[0].names, std::vector<std::string>{"LEE"});
    QCOMPARE(held()->phase, courtmark::live::Phase::Warmup);
    const QImage shot = ui.screenshot("settings-live");
    QQuickItem* line = ui.item("settingsLiveStatus");
    const QRectF where = line->mapRectToScene(line->boundingRect());
    bool drawn = false;
    for (int x = static_cast<int>(where.left()); x < where.right() && !drawn; ++x)
        drawn = shot.pixelColor(x, static_cast<int>(where.center().y())) !=
                shot.pixelColor(static_cast<int>(where.left()), static_cast<int>(where.top()));
    QVERIFY2(drawn, "the status line is not drawn");

    QVERIFY(ui.tap("settingsDone"));
    ui.settle(100);
    QVERIFY(ui.tap("gamePlayManager.team1Plus"));
    ui.advance(0.6);
    QTRY_VERIFY_WITH_TIMEOUT(held() && held()->sides[0].score == 1, 20000);
    QCOMPARE(held()->phase, courtmark::live::Phase::Play);
    QVERIFY(held()->seq > 1);

    board.reset();
    broker.kill();
    broker.waitForFinished();
}

void LiveScoreUiTest::thePasswordIsKeptApartAndNeverInTheClear() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString secret = folder + QStringLiteral("/live-secret");
    {
        UiHarness ui(scoreboard());
        QVERIFY(ui.start());
        openSheet(ui);
        ui.app().liveScore().setOn(true);
        ui.settle(100);
        fill(ui, "settingsLiveHall", QStringLiteral("Main hall"));
        fill(ui, "settingsLiveCourt", QStringLiteral("5"));
        fill(ui, "settingsLiveUser", QStringLiteral("court5"));
        fill(ui, "settingsLivePassword", QStringLiteral("s3cret-word"));
        // The field lets go of it; the app keeps it, and never shows it back.
        QCOMPARE(ui.item("settingsLivePassword")->property("text").toString(), QString());
        QVERIFY(ui.app().liveScore().hasPassword());
        // Over plain MQTT to another machine the password would travel in the clear.
        fill(ui, "settingsLiveBroker", QStringLiteral("mqtt://hall-laptop.invalid:1883"));
        QCOMPARE(status(ui), QStringLiteral("a password is sent only over mqtts://"));
        QVERIFY(!status(ui).contains(QStringLiteral("s3cret")));
        QVERIFY(ui.app().liveScore().service().problem().find("s3cret") == std::string::npos);
    }
    QFile file(secret);
    QVERIFY(file.exists());
    QCOMPARE(file.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    // The settings file holds the user, never the password.
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (name == QStringLiteral("live-secret")) continue;
        QFile other(folder + QLatin1Char('/') + name);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QVERIFY2(!other.readAll().contains("s3cret-word"), qPrintable(name));
    }
    // Kept across a restart.
    UiHarness again(scoreboard());
    QVERIFY(again.start());
    QVERIFY(again.app().liveScore().hasPassword());
    QCOMPARE(again.app().liveScore().user(), QStringLiteral("court5"));
}

CM_UI_TEST_MAIN(LiveScoreUiTest)
#include "live_score_ui_test.moc"
