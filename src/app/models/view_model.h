#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

namespace courtmark {

class CoreMirror;
class Host;

// What every screen's view model shares: once it is part of a view it finds the core its
// engine is served, and it reads the core again after each sync that changed the element
// tree (a rally, a tick of a clock, a panel shown), so an idle screen costs it nothing. A
// view model reads; the rules and the state stay in the core.
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

  public:
    explicit ViewModel(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

  protected:
    // The host of the core the view sees; null outside a served engine.
    Host* host() const;
    // Reads what the view shows from the core, signalling only what changed.
    virtual void read() = 0;

  private:
    QPointer<CoreMirror> core_;
};

// Sets `field` and emits `changed` only when the value is new.
template <class Owner, class T>
void update(Owner* owner, T& field, const T& value, void (Owner::*changed)()) {
    if (field == value) return;
    field = value;
    emit(owner->*changed)();
}

}  // namespace courtmark
