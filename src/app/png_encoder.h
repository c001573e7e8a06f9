#pragma once

#include <cstdint>
#include <vector>

#include "platform/services.h"

namespace courtmark {

// 8-bit RGB PNG (colour type 2) of a picture of flat colours and text, no larger than a
// general-purpose writer's and several times faster. Each row takes the filter that leaves
// the smallest differences (a row like the one above is all zeros, at once), and deflate runs
// at a middle level, where lazy matching finds the repeats of text that the fastest levels
// miss. The rows are cut into a few bands, filtered and compressed at once on as many
// threads, and the bands' streams joined into one, each ending on a byte boundary.
class QtPngEncoder : public PngEncoder {
  public:
    std::vector<std::uint8_t> encode(const RgbImage& image) override;

    // Bands of at least this many rows; one band on a single core.
    static constexpr int kMinBandRows = 128;
    static constexpr unsigned kMaxBands = 8;
};

}  // namespace courtmark
