#include "platform/scripted_platform.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace courtmark {

ScriptedPlatform::ScriptedPlatform(Settings settings)
    : ScriptedPlatform(store_, memoryLog_, std::move(settings)) {}

ScriptedPlatform::ScriptedPlatform(PreferenceStore& store, MatchLog& matches, Settings settings)
    : ScriptedPlatform(store, matches, preferences_, std::move(settings)) {}

ScriptedPlatform::ScriptedPlatform(PreferenceStore& store, MatchLog& matches,
                                   PreferenceStore& preferences, Settings settings)
    : settings_(std::move(settings)), matches_(matches), platform_{store, *this,     *this,
                                                                   *this, *this,     *this,
                                                                   *this, *this,     *this,
                                                                   *this, *this,     *this,
                                                                   *this, settings_, preferences,
                                                                   *this, *this,     *this,
                                                                   *this, texts_} {
    matches.setWallClock([this] { return nowMillis(); });
}

// Midnight UTC of the scripted date, plus the frame time.
std::int64_t ScriptedPlatform::nowMillis() const {
    // Days from 1970-01-01 to the civil date (Howard Hinnant's algorithm).
    const int y = date_.year - (date_.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (date_.month + (date_.month > 2 ? -3 : 9)) + 2) / 5 + date_.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return days * 86400000 + (now_ ? now_() : 0) / 1000;
}

std::size_t ScriptedPlatform::count(std::string_view kind) const {
    return static_cast<std::size_t>(std::count_if(
        events_.begin(), events_.end(), [&](const PlatformEvent& e) { return e.kind == kind; }));
}

const PlatformEvent* ScriptedPlatform::last(std::string_view kind) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->kind == kind) return &*it;
    }
    return nullptr;
}

void ScriptedPlatform::record(std::string kind, std::string text) {
    events_.push_back({now_ ? now_() : 0, std::move(kind), std::move(text)});
}

void ScriptedPlatform::quit() {
    quit_ = true;
    record("quit");
}

// A flat grey picture of the screen's size: enough to follow the file through the share.
RgbImage ScriptedPlatform::capture() {
    RgbImage image;
    if (captureFails_) return image;
    image.width = width_;
    image.height = height_;
    image.pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3,
                        0x80);
    return image;
}

// Not a real PNG: a marker and the size are all a script can check.
std::vector<std::uint8_t> ScriptedPlatform::encode(const RgbImage& image) {
    const std::string header =
        "PNG " + std::to_string(image.width) + "x" + std::to_string(image.height);
    return {header.begin(), header.end()};
}

// Not a real PDF: a marker and the title, and the sheet kept for a test to read.
std::vector<std::uint8_t> ScriptedPlatform::pdf(const ScoreSheet& sheet) {
    record("sheet", sheet.fileName);
    if (sheetFails_) return {};
    sheets_.push_back(sheet);
    const std::string marker = "PDF " + sheet.title;
    return {marker.begin(), marker.end()};
}

// In memory as documents/NAME, over an earlier one of that name.
std::string ScriptedPlatform::keep(std::string_view name, const std::vector<std::uint8_t>& pdf) {
    std::string path = join("documents", name);
    return write(path, pdf) ? path : std::string();
}

std::string ScriptedPlatform::join(std::string_view directory, std::string_view name) const {
    return std::string(directory) + "/" + std::string(name);
}

bool ScriptedPlatform::write(std::string_view path, const std::vector<std::uint8_t>& bytes) {
    if (writeFails_) return false;
    written_.insert_or_assign(std::string(path), bytes);
    const auto slash = path.rfind('/');
    record("capture", std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    return true;
}

std::optional<std::vector<std::uint8_t>> ScriptedPlatform::read(std::string_view path) {
    if (const auto it = written_.find(path); it != written_.end()) return it->second;
    std::ifstream file{std::string(path), std::ios::binary};
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                    std::istreambuf_iterator<char>()};
    if (file.bad()) return std::nullopt;
    return bytes;
}

namespace {

// Kept in memory, and handed to the files written once whole.
class MemorySink final : public Files::Sink {
  public:
    explicit MemorySink(std::function<void(std::string)> keep) : keep_(std::move(keep)) {}
    std::ostream& stream() override { return out_; }
    bool commit() override {
        keep_(out_.str());
        return true;
    }

  private:
    std::function<void(std::string)> keep_;
    std::ostringstream out_;
};

}  // namespace

std::unique_ptr<Files::Sink> ScriptedPlatform::writeStream(std::string_view path) {
    if (writeFails_) return nullptr;
    return std::make_unique<MemorySink>([this, name = std::string(path)](std::string text) {
        write(name, {text.begin(), text.end()});
    });
}

std::optional<Files::Source> ScriptedPlatform::readStream(std::string_view path) {
    if (const auto it = written_.find(path); it != written_.end())
        return Source{
            std::make_unique<std::istringstream>(std::string(it->second.begin(), it->second.end())),
            it->second.size()};
    return Files::readStream(path);
}

void ScriptedPlatform::share(const ShareRequest& request) {
    shares_.push_back(request);
    record("share", request.text);
}

void ScriptedPlatform::newIntent() {
    record("android", "new Intent");
}
void ScriptedPlatform::setAction(std::string_view intentField) {
    record("android", "setAction " + std::string(intentField));
}
void ScriptedPlatform::putExtraFile(std::string_view intentField, std::string_view path) {
    record("android", "putExtra " + std::string(intentField) + " " + std::string(path));
}
void ScriptedPlatform::setType(std::string_view mimeType) {
    record("android", "setType " + std::string(mimeType));
}
void ScriptedPlatform::putExtraText(std::string_view intentField, std::string_view text) {
    record("android", "putExtra " + std::string(intentField) + " " + std::string(text));
}
void ScriptedPlatform::startChooser(std::string_view title) {
    record("android", "startActivity createChooser " + std::string(title));
}

}  // namespace courtmark
