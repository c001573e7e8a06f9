// The yardstick of the start-up benchmark: a bare Qt Quick window of the app's size and
// background, built with the same Qt, and nothing else.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "first_frame.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
Window { width: 412; height: 915; visible: true; color: "#F2F5F1" })");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!courtmark::bench::reportFirstFrame(window,
                                            courtmark::bench::lingerMilliseconds(argc, argv)))
        return 1;
    return QGuiApplication::exec();
}
