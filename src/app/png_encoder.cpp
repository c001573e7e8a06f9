#include "png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace courtmark {

namespace {

using Byte = std::uint8_t;

void appendBigEndian(std::vector<Byte>& out, std::uint32_t value) {
    out.push_back(static_cast<Byte>(value >> 24));
    out.push_back(static_cast<Byte>(value >> 16));
    out.push_back(static_cast<Byte>(value >> 8));
    out.push_back(static_cast<Byte>(value));
}

void appendChunk(std::vector<Byte>& out, const char (&type)[5], const Byte* data,
                 std::size_t size) {
    appendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t crcStart = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + crcStart, static_cast<uInt>(size + 4));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The size of a filtered row as the usual heuristic counts it: the bytes as signed
// differences, summed by magnitude.
unsigned long magnitude(const Byte* row, std::size_t n) {
    unsigned long sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += static_cast<unsigned>(std::abs(static_cast<std::int8_t>(row[i])));
    return sum;
}

constexpr std::size_t kChannels = 3;

void filterSub(const Byte* cur, Byte* out, std::size_t n) {
    for (std::size_t i = 0; i < kChannels; ++i) out[i] = cur[i];
    for (std::size_t i = kChannels; i < n; ++i)
        out[i] = static_cast<Byte>(cur[i] - cur[i - kChannels]);
}

void filterUp(const Byte* cur, const Byte* up, Byte* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<Byte>(cur[i] - up[i]);
}

void filterPaeth(const Byte* cur, const Byte* up, Byte* out, std::size_t n) {
    for (std::size_t i = 0; i < kChannels; ++i) out[i] = static_cast<Byte>(cur[i] - up[i]);
    for (std::size_t i = kChannels; i < n; ++i) {
        const int a = cur[i - kChannels], b = up[i], c = up[i - kChannels];
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        const int predicted = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
        out[i] = static_cast<Byte>(cur[i] - predicted);
    }
}

// One band of rows, filtered and deflated as a raw stream that ends on a byte boundary (the
// last band ends the stream), with the Adler-32 of what went in.
struct Band {
    int first = 0;
    int end = 0;
    bool last = false;
    std::vector<Byte> out;
    uLong adler = 1;
    std::size_t inLength = 0;
    bool ok = false;
};

void encodeBand(const RgbImage& image, Band& band) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * kChannels;
    z_stream stream{};
    if (deflateInit2(&stream, 4, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return;
    const std::size_t rawSize = (stride + 1) * static_cast<std::size_t>(band.end - band.first);
    // The output grows as it fills: a picture of flat colours packs to a few per cent of its
    // rows, and a buffer of the worst case would be written through (zeroed) for nothing.
    const auto room = [&] {
        const std::size_t written = band.out.size() - stream.avail_out;
        band.out.resize(std::max<std::size_t>(band.out.size() * 2, 64 * 1024));
        stream.next_out = band.out.data() + written;
        stream.avail_out = static_cast<uInt>(band.out.size() - written);
    };
    room();

    // The chosen row, its filter byte first, and the candidates.
    std::vector<Byte> row(stride + 1), sub(stride), up(stride), paeth(stride);
    const Byte* pixels = image.pixels.data();
    bool ok = true;
    for (int y = band.first; y < band.end && ok; ++y) {
        const Byte* current = pixels + stride * static_cast<std::size_t>(y);
        const Byte* above = y > 0 ? current - stride : nullptr;
        if (above != nullptr && std::memcmp(current, above, stride) == 0) {
            row[0] = 2;
            std::memset(row.data() + 1, 0, stride);
        } else {
            filterSub(current, sub.data(), stride);
            const Byte* best = sub.data();
            Byte type = 1;
            unsigned long least = magnitude(sub.data(), stride);
            const unsigned long none = magnitude(current, stride);
            if (none < least) {
                least = none;
                best = current;
                type = 0;
            }
            if (above != nullptr) {
                filterUp(current, above, up.data(), stride);
                const unsigned long u = magnitude(up.data(), stride);
                if (u < least) {
                    least = u;
                    best = up.data();
                    type = 2;
                }
                filterPaeth(current, above, paeth.data(), stride);
                if (magnitude(paeth.data(), stride) < least) {
                    best = paeth.data();
                    type = 4;
                }
            }
            row[0] = type;
            std::memcpy(row.data() + 1, best, stride);
        }
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const bool lastRow = y + 1 == band.end;
        const int flush = lastRow ? (band.last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
        // Until the row is in and, at the band's end, all of it is out. A call that finds
        // nothing left to do says so (Z_BUF_ERROR), which is no failure.
        int result = Z_OK;
        do {
            if (stream.avail_out == 0) room();
            result = deflate(&stream, flush);
        } while ((result == Z_OK || result == Z_BUF_ERROR) &&
                 (stream.avail_in > 0 || (lastRow && stream.avail_out == 0)));
        ok = (result == Z_OK || result == Z_BUF_ERROR || result == Z_STREAM_END) &&
             stream.avail_in == 0 && (!lastRow || !band.last || result == Z_STREAM_END);
    }
    band.out.resize(band.out.size() - stream.avail_out);
    band.inLength = rawSize;
    band.ok = ok;
    deflateEnd(&stream);
}

}  // namespace

std::vector<std::uint8_t> QtPngEncoder::encode(const RgbImage& image) {
    std::vector<Byte> out;
    const std::size_t stride = static_cast<std::size_t>(image.width) * kChannels;
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != stride * static_cast<std::size_t>(image.height))
        return out;

    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto bandCount = static_cast<int>(
        std::clamp(std::min(cores, kMaxBands), 1u,
                   static_cast<unsigned>(std::max(1, image.height / kMinBandRows))));
    std::vector<Band> bands(static_cast<std::size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        Band& band = bands[static_cast<std::size_t>(i)];
        band.first = image.height * i / bandCount;
        band.end = image.height * (i + 1) / bandCount;
        band.last = i + 1 == bandCount;
    }
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < bands.size(); ++i)
            helpers.emplace_back([&image, &band = bands[i]] { encodeBand(image, band); });
        encodeBand(image, bands[0]);
    }

    static constexpr Byte kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.insert(out.end(), std::begin(kSignature), std::end(kSignature));
    std::vector<Byte> header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // 8-bit channels, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    appendChunk(out, "IHDR", header.data(), header.size());

    // The zlib wrapping of the joined stream: its header (deflate, 32 KiB window, the fastest
    // level), the bands, and the Adler-32 of all the rows.
    std::vector<Byte> data = {0x78, 0x01};
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return {};
        data.insert(data.end(), band.out.begin(), band.out.end());
        adler = band.first == 0
                    ? band.adler
                    : adler32_combine(adler, band.adler, static_cast<z_off_t>(band.inLength));
    }
    appendBigEndian(data, static_cast<std::uint32_t>(adler));
    appendChunk(out, "IDAT", data.data(), data.size());
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace courtmark
