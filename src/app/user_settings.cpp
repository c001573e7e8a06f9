#include "user_settings.h"

#include <QFile>
#include <QStandardPaths>

namespace courtmark {

namespace {

const QString kRelativePath = QStringLiteral("courtmark/courtmark.ini");

#if defined(Q_OS_ANDROID)
constexpr LinkTarget kLinkTarget = LinkTarget::Phone;
#else
constexpr LinkTarget kLinkTarget = LinkTarget::Desktop;
#endif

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
        settings.apply(file.readAll().toStdString(), kLinkTarget);
    return settings;
}

}  // namespace courtmark
