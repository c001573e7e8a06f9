#include "user_settings.h"

#include <QFile>
#include <QStandardPaths>

namespace courtmark {

namespace {

const QString kRelativePath = QStringLiteral("courtmark/courtmark.ini");

}  // namespace

QString userSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           kRelativePath;
}

Settings loadSettings() {
    Settings settings = Settings::shipped();
    const QString path =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, kRelativePath);
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        settings.apply(file.readAll().toStdString());
    return settings;
}

}  // namespace courtmark
