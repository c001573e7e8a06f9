#pragma once

#include <QThreadPool>
#include <functional>
#include <string>

#include "platform/services.h"
#include "share_services.h"

namespace courtmark {

// The core's long work (an export, an import) on a thread of its own, one job at a time. The
// pool waits for a job under way when it goes, so it must go before the log the job uses.
class QtWorker final : public Worker {
  public:
    QtWorker();
    ~QtWorker() override;
    void run(std::function<void()> job) override;

  private:
    QThreadPool pool_;
};

// The app's files, with the folder the user keeps documents in (Documents/Courtmark) for
// exports; off the phone, the share sheet's notice says where one went, as for a picture.
class QtDataFiles final : public QtFiles {
  public:
    explicit QtDataFiles(QtShareSheet* keeper = nullptr) : keeper_(keeper) {}
    std::string documentsDirectory() override;
    bool announceKept(std::string_view path, std::string_view headline) override;

  private:
    QtShareSheet* keeper_;
};

}  // namespace courtmark
