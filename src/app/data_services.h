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

// The app's files, with the documents folder the user sees for exports.
class QtDataFiles final : public QtFiles {
  public:
    std::string documentsDirectory() override;
};

}  // namespace courtmark
