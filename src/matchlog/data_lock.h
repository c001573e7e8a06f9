#pragma once

#include <string>

#include "i18n/texts.h"

namespace courtmark {

// The one writer of a data folder: an exclusive lock on the file `courtmark.lock` in it, held
// while this object lives. The kernel lets it go when the process ends however it ends, so a
// killed run leaves no lock behind to be guessed stale; and it needs nothing but the C
// library, so the app and courtmark-script take the same lock in the same way.
class DataLock {
  public:
    // An empty folder: nothing is kept, and there is nothing to lock.
    explicit DataLock(const std::string& folder);
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    ~DataLock();

    // This process is the folder's writer.
    bool held() const { return fd_ >= 0; }
    // Another process is: this one must not write the folder's files.
    bool taken() const { return taken_; }

  private:
    int fd_ = -1;
    bool taken_ = false;
};

inline constexpr const char* kDataLockName = "courtmark.lock";
// What a second instance on the same data says.
inline constexpr TextId kAlreadyRunning =
    CM_TEXT("History",
            "Courtmark is already running on this data. This window shows the match "
            "history read-only, and new matches cannot be kept.");

}  // namespace courtmark
