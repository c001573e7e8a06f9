#include "data_services.h"

#include <QDir>
#include <QStandardPaths>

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

}  // namespace courtmark
