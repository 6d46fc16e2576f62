#include "png/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine::png {
namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kBitDepth = 8;
constexpr uint8_t kColorTypeRgb = 2;
constexpr uint8_t kColorTypeRgba = 6;
constexpr size_t kIhdrBytes = 13;
constexpr size_t kChunkOverhead = 12;  // length, type, CRC
constexpr int kWindowBits = 15;
constexpr int kMemLevel = 9;
// Rows are filtered a strip at a time so the filtered bytes are still in cache for deflate.
constexpr size_t kStripBytes = 64 * 1024;
constexpr size_t kSourceChannels = 4;
constexpr size_t kMaxChunkBytes = 0x7fffffff;

void putU32(uint8_t* out, uint32_t v) {
    out[0] = uint8_t(v >> 24);
    out[1] = uint8_t(v >> 16);
    out[2] = uint8_t(v >> 8);
    out[3] = uint8_t(v);
}

// Writes the chunk header at `at`; the data follows it. Returns where the data starts.
uint8_t* beginChunk(uint8_t* at, uint32_t length, const char (&type)[5]) {
    putU32(at, length);
    std::memcpy(at + 4, type, 4);
    return at + 8;
}

// Writes the CRC of type + data after the data. Returns the byte after the chunk.
uint8_t* endChunk(uint8_t* data, uint32_t length) {
    uLong crc = crc32(0L, data - 4, uInt(length + 4));
    putU32(data + length, uint32_t(crc));
    return data + length + 4;
}

uint8_t paeth(uint8_t a, uint8_t b, uint8_t c) {
    int p = int(a) + int(b) - int(c);
    int pa = std::abs(p - int(a)), pb = std::abs(p - int(b)), pc = std::abs(p - int(c));
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// One filtered row: the filter byte then the filtered samples. `prev` is all zero for row 0.
void filterRow(Filter filter, const uint8_t* row, const uint8_t* prev, size_t bytes, size_t bpp,
               uint8_t* out) {
    *out++ = uint8_t(filter);
    switch (filter) {
        case Filter::kNone:
            std::memcpy(out, row, bytes);
            break;
        case Filter::kSub:
            std::memcpy(out, row, bpp);
            for (size_t i = bpp; i < bytes; ++i)
                out[i] = uint8_t(row[i] - row[i - bpp]);
            break;
        case Filter::kUp:
            for (size_t i = 0; i < bytes; ++i)
                out[i] = uint8_t(row[i] - prev[i]);
            break;
        case Filter::kAverage:
            for (size_t i = 0; i < bpp; ++i)
                out[i] = uint8_t(row[i] - (prev[i] >> 1));
            for (size_t i = bpp; i < bytes; ++i)
                out[i] = uint8_t(row[i] - ((row[i - bpp] + prev[i]) >> 1));
            break;
        case Filter::kPaeth:
            for (size_t i = 0; i < bpp; ++i)
                out[i] = uint8_t(row[i] - prev[i]);
            for (size_t i = bpp; i < bytes; ++i)
                out[i] = uint8_t(row[i] - paeth(row[i - bpp], prev[i], prev[i - bpp]));
            break;
    }
}

void dropAlpha(const uint8_t* rgba, size_t pixels, uint8_t* rgb) {
    for (size_t i = 0; i < pixels; ++i) {
        rgb[i * 3] = rgba[i * 4];
        rgb[i * 3 + 1] = rgba[i * 4 + 1];
        rgb[i * 3 + 2] = rgba[i * 4 + 2];
    }
}

// Deflates every filtered row into `out` (which deflate may grow), returning the stream size.
bool deflateRows(const Image& image, size_t channels, const EncodeSettings& settings,
                 std::string& out, size_t outStart, size_t& streamBytes) {
    z_stream z{};
    if (deflateInit2(&z, settings.level, Z_DEFLATED, kWindowBits, kMemLevel, settings.strategy) !=
        Z_OK)
        return false;
    const size_t width = size_t(image.width);
    const size_t rowBytes = width * channels;
    const size_t rowsPerStrip = std::max<size_t>(1, kStripBytes / (rowBytes + 1));
    std::vector<uint8_t> strip(rowsPerStrip * (rowBytes + 1));
    // Packed rows for RGB: the current one and the one above.
    std::vector<uint8_t> packed(channels == kSourceChannels ? 0 : 2 * rowBytes);
    std::vector<uint8_t> zeroRow(rowBytes, 0);
    const uint8_t* prev = zeroRow.data();

    size_t produced = 0;
    bool ok = true;
    for (size_t y = 0; y < size_t(image.height) && ok;) {
        size_t rows = std::min(rowsPerStrip, size_t(image.height) - y);
        for (size_t r = 0; r < rows; ++r, ++y) {
            const uint8_t* source = &image.rgba[y * width * kSourceChannels];
            const uint8_t* row = source;
            if (!packed.empty()) {
                uint8_t* target = &packed[(y & 1) * rowBytes];
                dropAlpha(source, width, target);
                row = target;
            }
            filterRow(settings.filter, row, prev, rowBytes, channels, &strip[r * (rowBytes + 1)]);
            prev = row;
        }
        bool last = y == size_t(image.height);
        z.next_in = strip.data();
        z.avail_in = uInt(rows * (rowBytes + 1));
        int status;
        do {
            if (outStart + produced == out.size()) out.resize(out.size() * 2);
            z.next_out = reinterpret_cast<Bytef*>(&out[outStart + produced]);
            z.avail_out = uInt(out.size() - outStart - produced);
            uInt before = z.avail_out;
            status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            produced += before - z.avail_out;
            if (status == Z_STREAM_ERROR) ok = false;
        } while (ok && (z.avail_in > 0 || (last && status != Z_STREAM_END)));
    }
    deflateEnd(&z);
    streamBytes = produced;
    return ok;
}

}  // namespace

EncodeSettings fastSettings() {
    return {1, Z_DEFAULT_STRATEGY, Filter::kUp};
}

std::string writePng(const Image& image, Channels channels, const EncodeSettings& settings) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * kSourceChannels)
        return {};
    const size_t bpp = size_t(channels);
    const size_t rawBytes = size_t(image.height) * (size_t(image.width) * bpp + 1);
    const size_t headerBytes = sizeof kSignature + kChunkOverhead + kIhdrBytes + 8;
    std::string out(headerBytes + compressBound(uLong(rawBytes)) + 2 * kChunkOverhead, '\0');
    auto* at = reinterpret_cast<uint8_t*>(out.data());

    std::memcpy(at, kSignature, sizeof kSignature);
    uint8_t* ihdr = beginChunk(at + sizeof kSignature, kIhdrBytes, "IHDR");
    putU32(ihdr, uint32_t(image.width));
    putU32(ihdr + 4, uint32_t(image.height));
    ihdr[8] = kBitDepth;
    ihdr[9] = channels == Channels::kRgba ? kColorTypeRgba : kColorTypeRgb;
    ihdr[10] = ihdr[11] = ihdr[12] = 0;  // deflate, adaptive filtering, no interlace
    endChunk(ihdr, kIhdrBytes);

    size_t streamBytes = 0;
    if (!deflateRows(image, bpp, settings, out, headerBytes, streamBytes) ||
        streamBytes > kMaxChunkBytes)
        return {};
    if (out.size() < headerBytes + streamBytes + 4 + kChunkOverhead)
        out.resize(headerBytes + streamBytes + 4 + kChunkOverhead);
    at = reinterpret_cast<uint8_t*>(out.data());
    uint8_t* idat = beginChunk(at + headerBytes - 8, uint32_t(streamBytes), "IDAT");
    uint8_t* next = endChunk(idat, uint32_t(streamBytes));
    next = endChunk(beginChunk(next, 0, "IEND"), 0);
    out.resize(size_t(next - at));
    return out;
}

}  // namespace engine::png
