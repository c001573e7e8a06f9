// Keeping a desktop's screen on over the session bus. Run under a session bus of its own
// (dbus-run-session) with a stand-in screen-saver service that counts the calls; run without a
// bus, nothing fails and nothing is held.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QTest>

#include "screen_wake.h"

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";

// Hands out cookies 1, 2, ... and remembers which were given back.
class StandInScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

  public:
    QStringList applications;
    QList<uint> held;
    int inhibits = 0;
    int releases = 0;

  public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        Q_UNUSED(reason);
        applications << application;
        ++inhibits;
        held << static_cast<uint>(inhibits);
        return static_cast<uint>(inhibits);
    }
    void UnInhibit(uint cookie) {
        ++releases;
        held.removeAll(cookie);
    }
};

}  // namespace

class ScreenWakeDbusTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void holdsAndReleasesOneInhibit();
    void aReleaseBeforeTheReplyGivesTheCookieBack();
    void withoutAServiceNothingIsHeld();

  private:
    bool bus_ = false;
    StandInScreenSaver standIn_;
};

void ScreenWakeDbusTest::initTestCase() {
    bus_ = QDBusConnection::sessionBus().isConnected();
    // The run under its own bus must not pass by skipping.
    if (qEnvironmentVariableIsSet("COURTMARK_EXPECT_SESSION_BUS")) QVERIFY(bus_);
    if (!bus_) return;
    // The service lives on a connection of its own, as another process's would.
    QDBusConnection service =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in"));
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &standIn_,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QString::fromLatin1(kService)));
}

void ScreenWakeDbusTest::holdsAndReleasesOneInhibit() {
    if (!bus_) QSKIP("no session bus: run under dbus-run-session");
    courtmark::DesktopScreenWake wake;
    const int before = standIn_.inhibits;
    wake.setKeptOn(true);
    wake.setKeptOn(true);
    QTRY_VERIFY(wake.cookie() != 0);
    QCOMPARE(standIn_.inhibits, before + 1);
    QCOMPARE(standIn_.applications.last(), QStringLiteral("Courtmark"));
    QCOMPARE(standIn_.held.size(), 1);
    wake.setKeptOn(false);
    QCOMPARE(wake.cookie(), 0u);
    QTRY_VERIFY(standIn_.held.isEmpty());
    // Held again and let go when the app ends.
    {
        courtmark::DesktopScreenWake again;
        again.setKeptOn(true);
        QTRY_VERIFY(again.cookie() != 0);
    }
    QTRY_VERIFY(standIn_.held.isEmpty());
}

void ScreenWakeDbusTest::aReleaseBeforeTheReplyGivesTheCookieBack() {
    if (!bus_) QSKIP("no session bus: run under dbus-run-session");
    courtmark::DesktopScreenWake wake;
    const int releases = standIn_.releases;
    wake.setKeptOn(true);
    wake.setKeptOn(false);
    QTRY_COMPARE(standIn_.releases, releases + 1);
    QVERIFY(standIn_.held.isEmpty());
    QCOMPARE(wake.cookie(), 0u);
}

void ScreenWakeDbusTest::withoutAServiceNothingIsHeld() {
    // On a bus, a service name nobody owns; without one, the real name.
    courtmark::DesktopScreenWake wake(bus_ ? QStringLiteral("org.example.NoScreenSaver")
                                           : QString::fromLatin1(kService));
    wake.setKeptOn(true);
    QTest::qWait(200);
    QCOMPARE(wake.cookie(), 0u);
    wake.setKeptOn(false);
    wake.setKeptOn(true);
    QTest::qWait(50);
    QCOMPARE(wake.cookie(), 0u);
}

QTEST_GUILESS_MAIN(ScreenWakeDbusTest)
#include "screen_wake_dbus.moc"
