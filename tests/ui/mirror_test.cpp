// The element mirror QML binds to: a view signals exactly the values that really changed,
// follows its element across screen switches, and hands taps and edits to the core; the binding
// type the views use reads through it, and reads as a plain item without a name.

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core_mirror.h"
#include "platform/scripted_platform.h"
#include "shell/host.h"
#include "shell/screen_builder.h"
#include "shell/sequence.h"
#include "ui_harness.h"

using namespace courtmark;

namespace {

// A scoreboard in miniature: a clock label rewritten every frame, a score raised by a
// button, a button that leaves, a name field and a modal panel that can cover them.
class Board : public Controller {
  public:
    Board() : Controller("board") {
        handles("press", &Board::press);
        handles("leave", &Board::leave);
        handles("typed", &Board::typed);
        handles("later", &Board::later);
    }

    // As a set clock does: the same text, frame after frame.
    void onFrame(float) override { clock->setText("00:00"); }

    void press() {
        ++presses;
        score->setText(std::to_string(presses));
    }
    void leave() { host().requestSwitch(destination); }
    void typed() { lastTyped = name->text(); }
    // As a rally's press is: carried out half a second after the tap.
    void later() { delayedPress(); }
    Sequence delayedPress() {
        co_await seconds(0.5);
        press();
    }

    Element* box = nullptr;
    Element* score = nullptr;
    Element* clock = nullptr;
    Element* plus = nullptr;
    Element* slowPlus = nullptr;
    Element* exit = nullptr;
    Element* name = nullptr;
    Element* cover = nullptr;
    Element* coverOk = nullptr;
    int presses = 0;
    std::string destination = "Two";
    std::string lastTyped;
};

class Other : public Controller {
  public:
    Other() : Controller("other") {}
    Element* caption = nullptr;
};

void buildOne(ScreenBuilder& b) {
    Element& root = b.root();
    auto& board = b.controller<Board>(root);
    CM_FIELD(board, box, b.panel(root));
    CM_FIELD(board, score, b.label(*board.box, "0"));
    CM_FIELD(board, clock, b.label(*board.box, "00:00"));
    CM_FIELD(board, plus, b.button(*board.box, board, "press"));
    CM_FIELD(board, slowPlus, b.button(*board.box, board, "later"));
    CM_FIELD(board, exit, b.button(root, board, "leave"));
    CM_FIELD(board, name, b.inputField(root, board, "typed", 10));
    CM_FIELD(board, cover, b.panel(root, false));
    board.cover->setModal(true);
    CM_FIELD(board, coverOk, b.button(*board.cover, board, "press"));
}

void buildTwo(ScreenBuilder& b) {
    auto& other = b.controller<Other>(b.root());
    CM_FIELD(other, caption, b.label(b.root(), "two"));
}

// Spies on every change signal of the views it watches.
class SignalLog {
  public:
    void watch(ElementView* view) {
        const QMetaObject* meta = view->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.hasNotifySignal()) continue;
            spies_.push_back({view->name() + ' ' + property.name(),
                              std::make_unique<QSignalSpy>(view, property.notifySignal())});
        }
    }
    // "board.score text" for every signal since the last look, in watch order.
    QStringList take() {
        QStringList seen;
        for (auto& [entry, spy] : spies_) {
            for (qsizetype i = 0; i < spy->count(); ++i) seen.append(entry);
            spy->clear();
        }
        return seen;
    }

  private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies_;
};

using Change = std::function<void(Board&)>;

struct Fixture {
    Fixture() : host(platform.platform(), {{"One", buildOne}, {"Two", buildTwo}}), mirror(host) {
        host.setScreenChanged([this] { mirror.screenSwitched(); });
        host.setViewSync([this] { mirror.sync(); });
        host.start("One");
        board = static_cast<Board*>(host.scene().findController("board"));
        for (const char* name :
             {"board.box", "board.score", "board.clock", "board.plus", "board.exit", "board.name",
              "board.cover", "other.caption", "board.box/4"})
            log.watch(mirror.element(QString::fromLatin1(name)));
    }

    ElementView* view(const char* name) { return mirror.element(QString::fromLatin1(name)); }

    ScriptedPlatform platform;
    Host host;
    CoreMirror mirror;
    Board* board = nullptr;
    SignalLog log;
};

}  // namespace

Q_DECLARE_METATYPE(Change)

class MirrorTest : public QObject {
    Q_OBJECT

  private slots:
    void viewsStartFromTheirElements();
    void unchangedFramesSignalNothing();
    void eachRealChangeSignalsOnlyItself_data();
    void eachRealChangeSignalsOnlyItself();
    void tapsFollowTheCoresRouting();
    void aDelayedPressIsPendingUntilItIsCarriedOut();
    void editsReachTheFieldAndItsHandler();
    void switchPointsViewsAtTheNewScreen();
    void switchToTheSameScreenRebuildsItsView();
    void switchFromATapIsAnnouncedAfterTheTap();
    void bindingReadsItsElement_data();
    void bindingReadsItsElement();
    void bindingFollowsItsNameAndTheCore();
};

void MirrorTest::viewsStartFromTheirElements() {
    Fixture f;
    QVERIFY(f.view("board.score")->exists());
    QCOMPARE(f.view("board.score")->text(), QStringLiteral("0"));
    QVERIFY(f.view("board.score")->visible());
    QVERIFY(f.view("board.plus")->interactable());
    QCOMPARE(f.view("board.name")->maxLength(), 10);
    QVERIFY(!f.view("board.cover")->shown());
    QVERIFY(f.view("board.cover")->modal());
    // The same name is always the same view, so every binding of it agrees.
    QCOMPARE(f.view("board.score"), f.view("board.score"));
    // A name this screen lacks reads as absent, not as an error.
    QVERIFY(!f.view("board.nothing")->exists());
    QVERIFY(!f.view("board.nothing")->visible());
    QVERIFY(!f.view("board.nothing")->tap());
    QVERIFY(!f.view("other.caption")->exists());
    QCOMPARE(f.mirror.screen(), QStringLiteral("One"));
}

void MirrorTest::unchangedFramesSignalNothing() {
    Fixture f;
    f.log.take();
    for (int i = 0; i < 50; ++i) f.host.frame(20'000);
    f.board->score->setText("0");
    f.host.frame(20'000);
    QCOMPARE(f.log.take(), QStringList());
}

// (what changes in the core, the signals it must cause and no others)
void MirrorTest::eachRealChangeSignalsOnlyItself_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("label text") << Change([](Board& b) { b.score->setText("7"); })
                                << QStringList{"board.score text"};
    QTest::newRow("unicode text") << Change([](Board& b) { b.score->setText("Zoë <b>1</b>"); })
                                  << QStringList{"board.score text"};
    // Hiding a panel hides what lies in it, though their own flags stay as they were.
    QTest::newRow("parent hidden")
        << Change([](Board& b) { b.box->hide(); })
        << QStringList{"board.box shown", "board.box visible", "board.score visible",
                       "board.clock visible", "board.plus visible"};
    QTest::newRow("modal shown") << Change([](Board& b) { b.cover->show(); })
                                 << QStringList{"board.cover shown", "board.cover visible"};
    QTest::newRow("not interactable") << Change([](Board& b) { b.plus->setInteractable(false); })
                                      << QStringList{"board.plus interactable"};
    QTest::newRow("scale") << Change([](Board& b) { b.exit->setScale(0.8f); })
                           << QStringList{"board.exit scale"};
    QTest::newRow("outline") << Change([](Board& b) { b.plus->setOutline(kOpaqueBlack); })
                             << QStringList{"board.plus outline"};
    QTest::newRow("made modal") << Change([](Board& b) { b.box->setModal(true); })
                                << QStringList{"board.box modal"};
    QTest::newRow("length limit") << Change([](Board& b) { b.name->setMaxLength(4); })
                                  << QStringList{"board.name maxLength"};
    // A row added while the screen runs: its parent counts it, and the view asked for it
    // before it was there finds it.
    QTest::newRow("row added") << Change([](Board& b) {
        b.box->addChild(ElementKind::Button);
    }) << QStringList{"board.box childCount", "board.box/4 exists",       "board.box/4 shown",
                      "board.box/4 visible",  "board.box/4 interactable", "board.box/4 enabled",
                      "board.box/4 outline"};
    QTest::newRow("changed and changed back") << Change([](Board& b) {
        b.score->setText("9");
        b.score->setText("0");
    }) << QStringList{};
}

void MirrorTest::eachRealChangeSignalsOnlyItself() {
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    Fixture f;
    f.log.take();
    change(*f.board);
    f.host.frame(20'000);
    QCOMPARE(f.log.take(), expected);
    f.host.frame(20'000);
    QCOMPARE(f.log.take(), QStringList());
}

void MirrorTest::tapsFollowTheCoresRouting() {
    Fixture f;
    ElementView* plus = f.view("board.plus");
    // Acts at once, between frames, and the view shows the result without waiting for one.
    QVERIFY(plus->tap());
    QCOMPARE(f.board->presses, 1);
    QCOMPARE(f.view("board.score")->text(), QStringLiteral("1"));

    f.board->plus->setInteractable(false);
    QVERIFY(!plus->tap());
    QCOMPARE(f.board->presses, 1);

    f.board->plus->setInteractable(true);
    f.board->cover->show();
    QVERIFY(!plus->tap());  // outside the visible modal panel
    QVERIFY(f.view("board.coverOk")->tap());
    QCOMPARE(f.board->presses, 2);

    // Labels have no handler: a tap on one is refused.
    QVERIFY(!f.view("board.score")->tap());
}

void MirrorTest::aDelayedPressIsPendingUntilItIsCarriedOut() {
    Fixture f;
    ElementView* slow = f.view("board.slowPlus");
    QSignalSpy changes(slow, &ElementView::pendingChanged);
    // A press carried out at once is never pending.
    QVERIFY(f.view("board.plus")->tap());
    QVERIFY(!f.view("board.plus")->pending());

    QVERIFY(slow->tap());
    QVERIFY(slow->pending());
    QCOMPARE(f.board->presses, 1);
    f.host.frameSeconds(0.3);
    QVERIFY(slow->pending());
    // It lands in the frame whose view sync shows the new score.
    f.host.frameSeconds(0.25);
    QCOMPARE(f.board->presses, 2);
    QCOMPARE(f.view("board.score")->text(), QStringLiteral("2"));
    QVERIFY(!slow->pending());
    QCOMPARE(changes.count(), 2);

    // A refused tap begins nothing.
    f.board->slowPlus->setInteractable(false);
    QVERIFY(!slow->tap());
    QVERIFY(!slow->pending());
    f.board->slowPlus->setInteractable(true);

    // A press whose screen is left before it lands is dropped with it: nothing stays marked.
    QVERIFY(slow->tap());
    QVERIFY(slow->pending());
    QVERIFY(f.view("board.exit")->tap());
    QCoreApplication::processEvents();
    QCOMPARE(f.mirror.screen(), QStringLiteral("Two"));
    QVERIFY(!slow->pending());
}

void MirrorTest::editsReachTheFieldAndItsHandler() {
    Fixture f;
    f.log.take();
    f.view("board.name")->edit(QStringLiteral("Jörg Mü"));
    QCOMPARE(f.board->name->text(), std::string("Jörg Mü"));
    QCOMPARE(f.board->lastTyped, std::string("Jörg Mü"));
    QCOMPARE(f.log.take(), QStringList{"board.name text"});
    // Only input fields take edits.
    f.view("board.score")->edit(QStringLiteral("99"));
    QCOMPARE(f.board->score->text(), std::string("0"));
}

void MirrorTest::switchPointsViewsAtTheNewScreen() {
    Fixture f;
    ElementView* score = f.view("board.score");
    ElementView* caption = f.view("other.caption");
    QSignalSpy screen(&f.mirror, &CoreMirror::screenChanged);
    f.host.switchNow("Two");
    // Nothing may point at the old screen's elements once they are gone.
    QVERIFY(!score->exists());
    QVERIFY(!score->visible());
    QCOMPARE(score->text(), QString());
    QVERIFY(caption->exists());
    QCOMPARE(caption->text(), QStringLiteral("two"));
    QCOMPARE(screen.count(), 1);
    QCOMPARE(f.mirror.screen(), QStringLiteral("Two"));
    QCOMPARE(f.mirror.element(QStringLiteral("board.score")), score);
}

void MirrorTest::switchToTheSameScreenRebuildsItsView() {
    Fixture f;
    f.board->score->setText("5");
    f.host.frame(20'000);
    const int before = f.mirror.switches();
    QSignalSpy screen(&f.mirror, &CoreMirror::screenChanged);
    QSignalSpy switches(&f.mirror, &CoreMirror::switchesChanged);
    f.host.switchNow("One");
    QCOMPARE(screen.count(), 0);
    QCOMPARE(switches.count(), 1);
    QCOMPARE(f.mirror.switches(), before + 1);
    // The fresh screen's own element, not the old one.
    QCOMPARE(f.view("board.score")->text(), QStringLiteral("0"));
}

void MirrorTest::switchFromATapIsAnnouncedAfterTheTap() {
    Fixture f;
    QSignalSpy screen(&f.mirror, &CoreMirror::screenChanged);
    QVERIFY(f.view("board.exit")->tap());
    // The tap came from a QML handler of the old view: that view must live until it returns.
    QCOMPARE(screen.count(), 0);
    QVERIFY(!f.view("board.exit")->exists());
    QCoreApplication::processEvents();
    QCOMPARE(screen.count(), 1);
    QCOMPARE(f.mirror.screen(), QStringLiteral("Two"));
}

namespace {

// An ElementBinding made by a QML engine the fixture's mirror serves, as a view makes one.
std::unique_ptr<QObject> makeBinding(QQmlEngine& engine, const QString& name) {
    CoreMirror::registerTypes();
    QQmlComponent component(&engine);
    component.setData(
        QStringLiteral("import Courtmark\nElementBinding { name: \"%1\" }").arg(name).toUtf8(),
        QUrl());
    std::unique_ptr<QObject> binding(component.create());
    if (!binding) qWarning("%s", qPrintable(component.errorString()));
    return binding;
}

}  // namespace

// (name, then what the binding reads: visible, interactable, text, scale, exists)
void MirrorTest::bindingReadsItsElement_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("interactable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exists");
    QTest::newRow("label") << "board.score" << true << true << "0" << true;
    QTest::newRow("button") << "board.plus" << true << true << "" << true;
    QTest::newRow("hidden panel") << "board.cover" << false << true << "" << true;
    // A name the screen lacks reads as absent: nothing of it shows or takes a press.
    QTest::newRow("absent") << "board.nothing" << false << false << "" << false;
    // No name at all: a plain item, shown and pressable.
    QTest::newRow("no name") << "" << true << true << "" << false;
}

void MirrorTest::bindingReadsItsElement() {
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, interactable);
    QFETCH(QString, text);
    QFETCH(bool, exists);
    Fixture f;
    QQmlEngine engine;
    f.mirror.serve(engine);
    const auto binding = makeBinding(engine, name);
    QVERIFY(binding);
    QCOMPARE(binding->property("visible").toBool(), visible);
    QCOMPARE(binding->property("interactable").toBool(), interactable);
    QCOMPARE(binding->property("text").toString(), text);
    QCOMPARE(binding->property("exists").toBool(), exists);
    QCOMPARE(binding->property("scale").toReal(), 1.0);
    // Every name a view asks for is known to the core, found or not.
    QCOMPARE(f.mirror.askedNames().contains(name), !name.isEmpty());
}

void MirrorTest::bindingFollowsItsNameAndTheCore() {
    Fixture f;
    QQmlEngine engine;
    f.mirror.serve(engine);
    const auto binding = makeBinding(engine, QStringLiteral("board.score"));
    QVERIFY(binding);
    QSignalSpy text(binding.get(), SIGNAL(textChanged()));
    // A change in the core reaches the binding.
    f.board->score->setText("5");
    f.host.frame(20'000);
    QCOMPARE(binding->property("text").toString(), QStringLiteral("5"));
    QCOMPARE(text.count(), 1);
    // A tap through the binding is the core's tap.
    binding->setProperty("name", QStringLiteral("board.plus"));
    QVERIFY(binding->property("interactable").toBool());
    bool tapped = false;
    QVERIFY(QMetaObject::invokeMethod(binding.get(), "tap", Q_RETURN_ARG(bool, tapped)));
    QVERIFY(tapped);
    QCOMPARE(f.board->presses, 1);
    // Named elsewhere, it no longer follows the old element.
    binding->setProperty("name", QStringLiteral("board.clock"));
    QCOMPARE(binding->property("text").toString(), QStringLiteral("00:00"));
    text.clear();
    f.board->score->setText("9");
    f.host.frame(20'000);
    QCOMPARE(binding->property("text").toString(), QStringLiteral("00:00"));
    // An engine no mirror serves has no core: the binding reads as absent.
    QQmlEngine bare;
    const auto orphan = makeBinding(bare, QStringLiteral("board.score"));
    QVERIFY(orphan);
    QVERIFY(!orphan->property("visible").toBool());
}

CM_UI_TEST_MAIN(MirrorTest)
#include "mirror_test.moc"
