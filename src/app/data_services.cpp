#include "data_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace courtmark {

QtWorker::QtWorker() {
    pool_.setMaxThreadCount(1);
}

QtWorker::~QtWorker() {
    pool_.waitForDone();
}

void QtWorker::run(std::function<void()> job) {
    pool_.start(std::move(job));
}

std::string QtDataFiles::documentsDirectory() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) return cacheDirectory();
    QDir().mkpath(folder);
    return folder.toStdString();
}

bool QtDataFiles::showFolder(std::string_view folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(
        QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size()))));
}

}  // namespace courtmark
