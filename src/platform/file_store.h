#pragma once

#include <string>

#include "platform/memory_store.h"

namespace courtmark {

// The record in a plain file, for the script tool's kept data folder: answered from memory,
// put on disk only by flush(), as the app's own store is, so that a run that ends without a
// flush is a kill. One key a line: "i KEY VALUE", or "t KEY TEXT" with the text as a JSON
// string.
class FileStore final : public MemoryStore {
  public:
    explicit FileStore(std::string path);
    // Replaces the file with what memory holds; the file is never seen half written.
    bool flush();

  private:
    std::string path_;
};

}  // namespace courtmark
