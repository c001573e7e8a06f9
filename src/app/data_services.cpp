#include "data_services.h"

#include <QDir>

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
    const QString folder = QtShareSheet::documentFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) return cacheDirectory();
    return folder.toStdString();
}

bool QtDataFiles::announceKept(std::string_view path, std::string_view headline) {
    if (keeper_ == nullptr) return false;
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    keeper_->tellKept(text(path), text(headline));
    return true;
}

}  // namespace courtmark
