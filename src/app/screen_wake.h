#pragma once

#include <QObject>
#include <QString>

#include "platform/services.h"

namespace courtmark {

// Keeps a desktop's screen saver away through the session's org.freedesktop.ScreenSaver
// service (Inhibit / UnInhibit over D-Bus). The calls are asynchronous, so a slow or missing
// service never holds up a frame; without a session bus or the service nothing happens.
class DesktopScreenWake final : public QObject, public ScreenWake {
  public:
    // `service` names the bus service to talk to; tests give a stand-in of their own.
    explicit DesktopScreenWake(QString service = QStringLiteral("org.freedesktop.ScreenSaver"));
    ~DesktopScreenWake() override;

    void setKeptOn(bool on) override;

    // The inhibit cookie the service gave, 0 while none is held.
    unsigned cookie() const { return cookie_; }

  private:
    void inhibit();
    void release();

    QString service_;
    bool wanted_ = false;
    bool pending_ = false;  // an Inhibit call is under way
    unsigned cookie_ = 0;
};

// The phone's keep-screen-on flag of the activity's window, set through JNI on Android's UI
// thread (device builds only).
class AndroidScreenWake final : public ScreenWake {
  public:
    void setKeptOn(bool on) override;
};

}  // namespace courtmark
