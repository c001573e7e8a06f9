#include <filesystem>
#include <fstream>

#include "platform/services.h"

namespace courtmark {

namespace {

// Written beside the file under a name of its own, and renamed over it once whole.
class DiskSink final : public Files::Sink {
  public:
    explicit DiskSink(std::string path)
        : path_(std::move(path)), part_(path_ + ".part"), out_(part_, std::ios::binary) {}
    ~DiskSink() override {
        if (committed_) return;
        out_.close();
        std::error_code ec;
        std::filesystem::remove(part_, ec);
    }
    bool ok() const { return static_cast<bool>(out_); }
    std::ostream& stream() override { return out_; }
    bool commit() override {
        out_.close();
        if (out_.fail()) return false;
        std::error_code ec;
        std::filesystem::rename(part_, path_, ec);
        committed_ = !ec;
        return committed_;
    }

  private:
    std::string path_;
    std::string part_;
    std::ofstream out_;
    bool committed_ = false;
};

}  // namespace

std::unique_ptr<Files::Sink> Files::writeStream(std::string_view path) {
    auto sink = std::make_unique<DiskSink>(std::string(path));
    if (!sink->ok()) return nullptr;
    return sink;
}

std::optional<Files::Source> Files::readStream(std::string_view path) {
    std::error_code ec;
    const std::string name(path);
    if (!std::filesystem::is_regular_file(name, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(name, ec);
    auto in = std::make_unique<std::ifstream>(name, std::ios::binary);
    if (ec || !*in) return std::nullopt;
    return Source{std::move(in), static_cast<std::uint64_t>(size)};
}

}  // namespace courtmark
