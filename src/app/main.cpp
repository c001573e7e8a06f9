// Courtmark: keeps the score of a badminton match at the court side.

#include <QGuiApplication>

#include "app.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    courtmark::App app;
    if (!app.start()) return 1;
    return QGuiApplication::exec();
}
