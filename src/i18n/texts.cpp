#include "i18n/texts.h"

#include <cstring>

namespace courtmark {

namespace {

class EnglishTexts final : public Texts {
  public:
    std::string pattern(TextId id) const override { return id.source; }
};

bool sameText(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0;
}

}  // namespace

const Texts& englishTexts() {
    static const EnglishTexts english;
    return english;
}

std::string fillPattern(std::string_view pattern, const std::vector<std::string>& parts) {
    std::string out;
    out.reserve(pattern.size() + 16 * parts.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t part = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (part < parts.size()) out += parts[part];
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::string Message::render(const Texts& texts) const {
    if (id_.source == nullptr) return literal_;
    const std::string pattern = texts.pattern(id_);
    if (parts_.empty()) return pattern;
    std::vector<std::string> parts;
    parts.reserve(parts_.size());
    for (const Message& part : parts_) parts.push_back(part.render(texts));
    return fillPattern(pattern, parts);
}

bool Message::translatable() const {
    return id_.source != nullptr;
}

bool Message::operator==(const Message& other) const {
    return sameText(id_.context, other.id_.context) && sameText(id_.source, other.id_.source) &&
           literal_ == other.literal_ && parts_ == other.parts_;
}

}  // namespace courtmark
