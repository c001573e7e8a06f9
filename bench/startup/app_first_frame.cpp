// The app as it starts for a person (the same library and start as its own main), reporting
// its first frame for the start-up benchmark.

#include <QGuiApplication>

#include "app.h"
#include "first_frame.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    courtmark::App app;
    if (!app.start()) return 1;
    if (!courtmark::bench::reportFirstFrame(app.window(),
                                            courtmark::bench::lingerMilliseconds(argc, argv)))
        return 1;
    return QGuiApplication::exec();
}
