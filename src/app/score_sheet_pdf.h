#pragma once

#include <QString>

#include "platform/services.h"

namespace courtmark {

class QtShareSheet;

// The score sheet drawn by Qt's own PDF writer: A4 on its side, the header, each game's rally
// grid in bands as wide as the page (a long game goes on in the next band, and on the next page
// when the page is full), the notes of its marks, the result and the officials' signature
// lines.
//
// Off the phone a sheet is kept in Documents/Courtmark through the desktop's share sheet, which
// says where as it does for a picture; without one (a phone) nothing is kept.
class QtScoreSheetWriter final : public ScoreSheetWriter {
  public:
    explicit QtScoreSheetWriter(QtShareSheet* keeper = nullptr) : keeper_(keeper) {}
    std::vector<std::uint8_t> pdf(const ScoreSheet& sheet) override;
    std::string keep(std::string_view name, const std::vector<std::uint8_t>& pdf) override;

  private:
    QtShareSheet* keeper_;
};

}  // namespace courtmark
