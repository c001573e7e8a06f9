// The match record on disk: what the app writes comes back as written, with its type, and is
// on disk at the end of the frame that wrote it, so a kill between frames loses nothing.

#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <climits>

#include "frame_driver.h"
#include "settings_store.h"
#include "ui_harness.h"

using courtmark::PreferenceStore;
using courtmark::SettingsStore;

namespace {

using Entries = std::vector<std::pair<std::string, PreferenceStore::Value>>;

// The file as a fresh process would read it. A second store on the same path in this process
// would share QSettings' in-memory copy and prove nothing, so it reads a copy of the file.
Entries readBack(const QString& path, QTemporaryDir& scratch) {
    static int copies = 0;
    const QString copy = scratch.filePath(QStringLiteral("copy-%1.ini").arg(++copies));
    if (!QFile::copy(path, copy)) return {};
    return SettingsStore(copy).entries();
}

void write(PreferenceStore& store, const std::string& key, const PreferenceStore::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        store.writeInt(key, *number);
    else
        store.writeText(key, std::get<std::string>(value));
}

}  // namespace

Q_DECLARE_METATYPE(PreferenceStore::Value)

class RecordStoreTest : public QObject {
    Q_OBJECT

  private slots:
    void valuesComeBackAsWritten_data();
    void valuesComeBackAsWritten();
    void aKeyKeepsOnlyItsLastType();
    void deleteAllEmptiesTheFile();
    void flushedWritesSurviveAKill();
    void hidingTheAppLeavesTheRecordOnDisk();

  private:
    QTemporaryDir scratch_;
};

// (key, value): integers at their limits, and texts that an INI file is apt to change.
void RecordStoreTest::valuesComeBackAsWritten_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<PreferenceStore::Value>("value");
    const auto row = [](const char* name, const char* key, PreferenceStore::Value value) {
        QTest::newRow(name) << QString::fromLatin1(key) << value;
    };
    row("zero", "TeamAScore", 0);
    row("negative", "trackServeA", -3);
    row("largest", "ownTeamA", INT_MAX);
    row("smallest", "ownTeamB", INT_MIN);
    row("empty text", "Team1Name", std::string());
    row("set score", "Set31", std::string("21 : 15"));
    row("comma list", "finalSet1ADisplayScore", std::string("0,1,2,3"));
    row("comma and blank", "Team2Name", std::string("Lee, Chong"));
    row("outer blanks", "Teamd1Name", std::string("  padded  "));
    row("number as text", "min31", std::string("05"));
    row("quotes and semicolon", "Teamd2Name", std::string("\"A\"; ;B"));
    row("variant lookalike", "hour31", std::string("@Variant(1)"));
    row("line break", "sec31", std::string("one\ntwo"));
    row("not latin", "Team1Name", std::string("Zoë 李娜 Ğ"));
    row("case matters", "set", 1);
}

void RecordStoreTest::valuesComeBackAsWritten() {
    QFETCH(QString, key);
    QFETCH(PreferenceStore::Value, value);
    const QString path =
        scratch_.filePath(QStringLiteral("record-%1.ini").arg(QTest::currentDataTag()));
    {
        SettingsStore store(path);
        store.writeInt("Set", 3);
        write(store, key.toStdString(), value);
        store.flush();
    }
    Entries expected = {{"Set", 3}};
    if (key.toStdString() != "Set") expected.emplace_back(key.toStdString(), value);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(readBack(path, scratch_), expected);
}

void RecordStoreTest::aKeyKeepsOnlyItsLastType() {
    const QString path = scratch_.filePath(QStringLiteral("retyped.ini"));
    SettingsStore store(path);
    store.writeText("serve", "1");
    store.writeInt("serve", 2);
    store.writeInt("toss", 1);
    store.writeText("toss", "two");
    store.flush();
    store.waitWritten();
    QCOMPARE(readBack(path, scratch_), (Entries{{"serve", 2}, {"toss", std::string("two")}}));
}

void RecordStoreTest::deleteAllEmptiesTheFile() {
    const QString path = scratch_.filePath(QStringLiteral("deleted.ini"));
    SettingsStore store(path);
    store.writeInt("TeamAScore", 14);
    store.writeText("Team1Name", "OLD");
    store.flush();
    store.deleteAll();
    store.writeInt("CurrentSet", 1);
    store.flush();
    store.waitWritten();
    QCOMPARE(readBack(path, scratch_), (Entries{{"CurrentSet", 1}}));
    // Reads come from memory, and agree with the file.
    QCOMPARE(store.readInt("TeamAScore"), 0);
    QCOMPARE(store.readText("Team1Name"), std::string());
}

void RecordStoreTest::flushedWritesSurviveAKill() {
    const QString path = scratch_.filePath(QStringLiteral("killed.ini"));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // No destructor runs after _exit: only what the writer put on disk is there.
        SettingsStore* store = new SettingsStore(path);
        store->writeInt("TeamAScore", 20);
        store->writeText("Team1Name", "KEPT");
        store->flush();
        store->waitWritten();
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(readBack(path, scratch_),
             (Entries{{"Team1Name", std::string("KEPT")}, {"TeamAScore", 20}}));
}

void RecordStoreTest::hidingTheAppLeavesTheRecordOnDisk() {
    courtmark::ui::UiHarness ui({.startScreen = {},
                                 .record = {{"TeamAScore", 9}, {"Team1Name", std::string("OLD")}},
                                 .diskStore = true});
    QVERIFY(ui.start());
    QCOMPARE(readBack(ui.recordFile(), scratch_),
             (Entries{{"Team1Name", std::string("OLD")}, {"TeamAScore", 9}}));
    // The splash resets the record in the frame at 6.1 s; the file follows when the app is
    // sent to the background.
    for (int frame = 0; frame < 400 && ui.screen() == QStringLiteral("Splash"); ++frame)
        ui.app().frames().step(courtmark::FrameDriver::kTestStep);
    QCOMPARE(ui.screen(), QStringLiteral("MainMenu"));
    ui.app().applicationStateChanged(Qt::ApplicationActive);
    ui.app().applicationStateChanged(Qt::ApplicationSuspended);
    static_cast<SettingsStore&>(ui.app().store()).waitWritten();
    QCOMPARE(readBack(ui.recordFile(), scratch_),
             (Entries{{"CurrentSet", 1}, {"Set", 3}, {"noOfPoints", 21}}));
}

CM_UI_TEST_MAIN(RecordStoreTest)
#include "record_store_test.moc"
