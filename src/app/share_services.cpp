#include "share_services.h"

// Placeholders until the sharing services arrive.

namespace courtmark {

RgbImage QtScreenCapture::capture() { return {}; }
std::vector<std::uint8_t> QtPngEncoder::encode(const RgbImage&) { return {}; }
std::string QtFiles::cacheDirectory() { return {}; }
std::string QtFiles::join(std::string_view directory, std::string_view name) const {
    return std::string(directory) + "/" + std::string(name);
}
bool QtFiles::write(std::string_view, const std::vector<std::uint8_t>&) { return false; }
void QtShareSheet::share(const ShareRequest&) {}
void QtUrlOpener::open(std::string_view) {}

}  // namespace courtmark
