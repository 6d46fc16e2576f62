#include "png/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "png/PngFilters.h"

namespace engine::png {
namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kBitDepth = 8;
constexpr uint8_t kColorTypeRgb = 2;
constexpr uint8_t kColorTypeRgba = 6;
constexpr size_t kIhdrBytes = 13;
constexpr size_t kChunkHeader = 8;  // length, type
constexpr size_t kChunkCrc = 4;
constexpr size_t kMaxChunkBytes = 0x7fffffff;
constexpr size_t kSourceChannels = 4;
// zlib stream framing around the raw deflate bands: header (32K window, fastest level) and the
// Adler-32 of the filtered rows.
constexpr uint8_t kZlibHeader[] = {0x78, 0x01};
constexpr size_t kAdlerBytes = 4;
constexpr int kRawDeflateWindowBits = -15;
constexpr int kMemLevel = 9;
// Rows are filtered a strip at a time so the filtered bytes are still in cache for deflate.
constexpr size_t kStripBytes = 64 * 1024;
// A band smaller than this is not worth a thread.
constexpr size_t kMinBandBytes = 256 * 1024;
constexpr int kDefaultMaxThreads = 8;

void putU32(uint8_t* out, uint32_t v) {
    out[0] = uint8_t(v >> 24);
    out[1] = uint8_t(v >> 16);
    out[2] = uint8_t(v >> 8);
    out[3] = uint8_t(v);
}

// A run of rows deflated on its own: raw deflate, ended by a sync flush (or the final block for
// the last band) so the bands join byte to byte into one stream.
struct Band {
    size_t firstRow = 0, endRow = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uLong adler = 1;
    size_t rawBytes = 0;
    bool ok = false;
};

class BandEncoder {
  public:
    BandEncoder(const Image& image, size_t channels, const EncodeSettings& settings)
        : image_(image), channels_(channels), settings_(settings) {}

    void encode(Band& band) const {
        z_stream z{};
        if (deflateInit2(&z, settings_.level, Z_DEFLATED, kRawDeflateWindowBits, kMemLevel,
                         settings_.strategy) != Z_OK)
            return;
        const size_t rowBytes = size_t(image_.width) * channels_;
        const size_t rowsPerStrip = std::max<size_t>(1, kStripBytes / (rowBytes + 1));
        band.rawBytes = (band.endRow - band.firstRow) * (rowBytes + 1);
        band.deflated.resize(deflateBound(&z, uLong(band.rawBytes)) + 16);
        std::vector<uint8_t> strip(rowsPerStrip * (rowBytes + 1));
        // Packed RGB rows alternate between two slots by row parity.
        std::vector<uint8_t> packed(2 * rowBytes);
        std::vector<uint8_t> zeroRow(rowBytes, 0);
        const uint8_t* prev = zeroRow.data();
        if (band.firstRow > 0) prev = rowAt(band.firstRow - 1, packed);

        size_t produced = 0;
        bool ok = true;
        for (size_t y = band.firstRow; y < band.endRow && ok;) {
            size_t rows = std::min(rowsPerStrip, band.endRow - y);
            for (size_t r = 0; r < rows; ++r, ++y) {
                const uint8_t* row = rowAt(y, packed);
                filterRow(settings_.filter, row, prev, rowBytes, channels_,
                          &strip[r * (rowBytes + 1)]);
                prev = row;
            }
            z.next_in = strip.data();
            z.avail_in = uInt(rows * (rowBytes + 1));
            band.adler = adler32(band.adler, strip.data(), z.avail_in);
            bool end = y == band.endRow;
            int flush = !end ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
            int status;
            do {
                if (produced == band.deflated.size()) band.deflated.resize(produced * 2);
                z.next_out = &band.deflated[produced];
                z.avail_out = uInt(band.deflated.size() - produced);
                uInt room = z.avail_out;
                status = deflate(&z, flush);
                produced += room - z.avail_out;
                if (status == Z_STREAM_ERROR) ok = false;
            } while (ok && (z.avail_in > 0 || z.avail_out == 0 ||
                            (flush == Z_FINISH && status != Z_STREAM_END)));
        }
        deflateEnd(&z);
        band.deflated.resize(produced);
        band.ok = ok;
    }

  private:
    // Row y in the output channel layout: the source row itself for RGBA, packed into its
    // parity's slot for RGB.
    const uint8_t* rowAt(size_t y, std::vector<uint8_t>& packed) const {
        const uint8_t* source = &image_.rgba[y * size_t(image_.width) * kSourceChannels];
        if (channels_ == kSourceChannels) return source;
        uint8_t* slot = &packed[(y & 1) * size_t(image_.width) * channels_];
        dropAlpha(source, size_t(image_.width), slot);
        return slot;
    }

    const Image& image_;
    size_t channels_;
    const EncodeSettings& settings_;
};

std::vector<Band> splitIntoBands(const Image& image, size_t channels, int maxThreads) {
    const size_t height = size_t(image.height);
    const size_t rawBytes = height * (size_t(image.width) * channels + 1);
    size_t count = std::clamp<size_t>(rawBytes / kMinBandBytes, 1, size_t(std::max(1, maxThreads)));
    count = std::min(count, height);
    std::vector<Band> bands(count);
    for (size_t i = 0; i < count; ++i) {
        bands[i].firstRow = height * i / count;
        bands[i].endRow = height * (i + 1) / count;
    }
    bands.back().last = true;
    return bands;
}

void deflateBands(const Image& image, size_t channels, const EncodeSettings& settings,
                  std::vector<Band>& bands) {
    BandEncoder encoder(image, channels, settings);
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < bands.size(); ++i)
        helpers.emplace_back([&encoder, &band = bands[i]] { encoder.encode(band); });
    encoder.encode(bands[0]);
    for (std::thread& t : helpers)
        t.join();
}

// Writes a chunk with its header and CRC; returns the byte after it.
uint8_t* writeChunk(uint8_t* at, const char (&type)[5], const uint8_t* data, size_t length) {
    putU32(at, uint32_t(length));
    std::memcpy(at + 4, type, 4);
    if (length) std::memcpy(at + kChunkHeader, data, length);
    uLong crc = crc32(0L, at + 4, uInt(length + 4));
    putU32(at + kChunkHeader + length, uint32_t(crc));
    return at + kChunkHeader + length + kChunkCrc;
}

}  // namespace

EncodeSettings fastSettings() {
    int hardware = int(std::thread::hardware_concurrency());
    return {1, Z_RLE, Filter::kPaeth, std::clamp(hardware, 1, kDefaultMaxThreads)};
}

std::string writePng(const Image& image, Channels channels, const EncodeSettings& settings) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * kSourceChannels)
        return {};
    const size_t bpp = size_t(channels);
    std::vector<Band> bands = splitIntoBands(image, bpp, settings.maxThreads);
    deflateBands(image, bpp, settings, bands);

    size_t streamBytes = sizeof kZlibHeader + kAdlerBytes;
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return {};
        streamBytes += band.deflated.size();
        adler = adler32_combine(adler, band.adler, z_off_t(band.rawBytes));
    }
    if (streamBytes > kMaxChunkBytes) return {};

    const size_t chunkFraming = kChunkHeader + kChunkCrc;
    std::string out(sizeof kSignature + 3 * chunkFraming + kIhdrBytes + streamBytes, '\0');
    auto* at = reinterpret_cast<uint8_t*>(out.data());
    std::memcpy(at, kSignature, sizeof kSignature);
    uint8_t ihdr[kIhdrBytes] = {};
    putU32(ihdr, uint32_t(image.width));
    putU32(ihdr + 4, uint32_t(image.height));
    ihdr[8] = kBitDepth;
    ihdr[9] = channels == Channels::kRgba ? kColorTypeRgba : kColorTypeRgb;
    // Deflate, adaptive filtering, no interlace: all zero.
    uint8_t* next = writeChunk(at + sizeof kSignature, "IHDR", ihdr, kIhdrBytes);

    // IDAT: assembled in place, then its CRC.
    putU32(next, uint32_t(streamBytes));
    std::memcpy(next + 4, "IDAT", 4);
    uint8_t* data = next + kChunkHeader;
    uint8_t* write = data;
    std::memcpy(write, kZlibHeader, sizeof kZlibHeader);
    write += sizeof kZlibHeader;
    for (const Band& band : bands) {
        std::memcpy(write, band.deflated.data(), band.deflated.size());
        write += band.deflated.size();
    }
    putU32(write, uint32_t(adler));
    putU32(data + streamBytes, uint32_t(crc32(0L, next + 4, uInt(streamBytes + 4))));
    next = data + streamBytes + kChunkCrc;

    writeChunk(next, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine::png
