#pragma once

#include "platform/services.h"

namespace courtmark {

// The score sheet drawn by Qt's own PDF writer: A4 on its side, the header, each game's rally
// grid in bands as wide as the page (a long game goes on in the next band, and on the next page
// when the page is full), the notes of its marks, the result and the officials' signature
// lines.
class QtScoreSheetWriter final : public ScoreSheetWriter {
  public:
    std::vector<std::uint8_t> pdf(const ScoreSheet& sheet) override;
    // The user's documents folder (QStandardPaths).
    std::string documentsDirectory() override;
};

}  // namespace courtmark
