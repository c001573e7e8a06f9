#include "matchlog/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace courtmark {

DataLock::DataLock(const std::string& folder) {
    if (folder.empty()) return;  // nothing kept: nothing to share
    const std::string path = folder + "/" + kDataLockName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that cannot take the file cannot take the history either: the log finds that
    // out and says so.
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return;
    }
    taken_ = errno == EWOULDBLOCK;
    ::close(fd);
}

DataLock::~DataLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace courtmark
