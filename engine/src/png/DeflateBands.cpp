#include "png/DeflateBands.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/WorkerPool.h"
#include "png/Adler32.h"
#include "png/PngFilters.h"

namespace engine::png {
namespace {

constexpr size_t kSourceChannels = 4;
constexpr int kRawDeflateWindowBits = -15;
// zlib's default: a hash table half the largest, which deflate clears and slides every 32 KiB
// at two thirds of the cost, for files as small on the game's frames.
constexpr int kMemLevel = 8;
// A band is given the last filtered rows before it as its dictionary, so it compresses nearly
// as if the stream had not been cut. Deflate could look back 32 KiB, but in a picture almost
// every match is within a row or two: on the game's frames 8 KiB (two or three rows) costs 0.04
// percent more bytes than 32 and a quarter of the dictionaries' hashing and filtering, which at
// four bands was two percent of the encoder's instructions.
constexpr size_t kDictionaryBytes = 8 * 1024;
// Rows are filtered a strip at a time so the filtered bytes are still in cache for deflate.
constexpr size_t kStripBytes = 64 * 1024;
constexpr size_t kDeflateSlack = 64;

// One thread's deflate stream and scratch rows, reused from band to band.
class BandWorker {
  public:
    BandWorker(const Image& image, size_t channels, const EncodeSettings& settings)
        : image_(image),
          channels_(channels),
          filter_(settings.filter),
          rowBytes_(size_t(image.width) * channels),
          rowsPerStrip_(std::max<size_t>(1, kStripBytes / (rowBytes_ + 1))),
          strip_(rowsPerStrip_ * (rowBytes_ + 1)),
          candidate_(rowBytes_ + 1),
          packed_(2 * rowBytes_),
          zeroRow_(rowBytes_, 0),
          search_(settings.search) {
        ready_ = deflateInit2(&z_, settings.level, Z_DEFLATED, kRawDeflateWindowBits, kMemLevel,
                              settings.strategy) == Z_OK;
    }
    ~BandWorker() {
        if (ready_) deflateEnd(&z_);
    }
    BandWorker(const BandWorker&) = delete;
    BandWorker& operator=(const BandWorker&) = delete;

    void encode(Band& band) {
        if (!ready_ || !restart() || !presetDictionary(band.firstRow)) return;
        band.rawBytes = (band.endRow - band.firstRow) * (rowBytes_ + 1);
        size_t capacity = deflateBound(&z_, uLong(band.rawBytes)) + kDeflateSlack;
        band.deflated.reset(new uint8_t[capacity]);
        const uint8_t* prev = band.firstRow == 0 ? zeroRow_.data() : rowAt(band.firstRow - 1);
        uint32_t adler = kAdlerStart;
        size_t produced = 0;
        bool ok = true;
        for (size_t y = band.firstRow; y < band.endRow && ok;) {
            size_t rows = std::min(rowsPerStrip_, band.endRow - y);
            for (size_t r = 0; r < rows; ++r, ++y) {
                const uint8_t* row = rowAt(y);
                filter(row, prev, &strip_[r * (rowBytes_ + 1)]);
                prev = row;
            }
            z_.next_in = strip_.data();
            z_.avail_in = uInt(rows * (rowBytes_ + 1));
            adler = adler32Of(adler, strip_.data(), z_.avail_in);
            bool end = y == band.endRow;
            int flush = !end ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
            int status;
            do {
                if (produced == capacity) grow(band, capacity);
                z_.next_out = band.deflated.get() + produced;
                z_.avail_out = uInt(capacity - produced);
                uInt room = z_.avail_out;
                status = deflate(&z_, flush);
                produced += room - z_.avail_out;
                if (status == Z_STREAM_ERROR) ok = false;
            } while (ok && (z_.avail_in > 0 || z_.avail_out == 0 ||
                            (flush == Z_FINISH && status != Z_STREAM_END)));
        }
        band.deflatedBytes = produced;
        band.adler = adler;
        band.crc = uint32_t(crc32(0L, band.deflated.get(), uInt(produced)));
        band.ok = ok;
    }

  private:
    // A reset puts back the level's own search, so the tuning follows it.
    bool restart() {
        if (deflateReset(&z_) != Z_OK) return false;
        return !search_ || deflateTune(&z_, search_->goodLength, search_->maxLazy,
                                       search_->niceLength, search_->maxChain) == Z_OK;
    }

    // The filtered rows just before `firstRow`, as far as the dictionary reaches.
    bool presetDictionary(size_t firstRow) {
        if (firstRow == 0) return true;
        const size_t filteredRow = rowBytes_ + 1;
        const size_t rows = std::min(firstRow, (kDictionaryBytes + filteredRow - 1) / filteredRow);
        dictionary_.resize(rows * filteredRow);
        const size_t first = firstRow - rows;
        const uint8_t* prev = first == 0 ? zeroRow_.data() : rowAt(first - 1);
        for (size_t r = 0; r < rows; ++r) {
            const uint8_t* row = rowAt(first + r);
            filter(row, prev, &dictionary_[r * filteredRow]);
            prev = row;
        }
        const size_t used = std::min(kDictionaryBytes, dictionary_.size());
        return deflateSetDictionary(&z_, dictionary_.data() + dictionary_.size() - used,
                                    uInt(used)) == Z_OK;
    }

    void filter(const uint8_t* row, const uint8_t* prev, uint8_t* out) {
        if (filter_)
            filterRow(*filter_, row, prev, rowBytes_, channels_, out);
        else
            filterRowBySmallestSum(row, prev, rowBytes_, channels_, candidate_.data(), out);
    }

    static void grow(Band& band, size_t& capacity) {
        std::unique_ptr<uint8_t[]> bigger(new uint8_t[capacity * 2]);
        std::copy_n(band.deflated.get(), capacity, bigger.get());
        band.deflated = std::move(bigger);
        capacity *= 2;
    }

    // Row y in the output channel layout: the source row itself for RGBA, packed into a slot
    // chosen by row parity (so the row above survives) for RGB.
    const uint8_t* rowAt(size_t y) {
        const uint8_t* source = &image_.rgba[y * size_t(image_.width) * kSourceChannels];
        if (channels_ == kSourceChannels) return source;
        uint8_t* slot = &packed_[(y & 1) * rowBytes_];
        dropAlpha(source, size_t(image_.width), slot);
        return slot;
    }

    const Image& image_;
    size_t channels_;
    std::optional<Filter> filter_;
    size_t rowBytes_, rowsPerStrip_;
    std::vector<uint8_t> strip_, candidate_, packed_, zeroRow_, dictionary_;
    std::optional<MatchSearch> search_;
    z_stream z_{};
    bool ready_ = false;
};

// Each thread takes the next band until none is left, so a thread that starts late just takes
// fewer of them.
class BandQueue {
  public:
    BandQueue(const Image& image, size_t channels, const EncodeSettings& settings,
              std::vector<Band>& bands)
        : image_(image), channels_(channels), settings_(settings), bands_(bands) {}

    void work() {
        BandWorker worker(image_, channels_, settings_);
        for (size_t i; (i = taken_.fetch_add(1)) < bands_.size();)
            worker.encode(bands_[i]);
    }

  private:
    const Image& image_;
    size_t channels_;
    const EncodeSettings& settings_;
    std::vector<Band>& bands_;
    std::atomic<size_t> taken_{0};
};

// `bandsPerThread` bands a thread when there are several threads, each at least
// `minBandBytes` of filtered rows: below that a band's dictionary and block headers cost more
// than it saves.
std::vector<Band> splitIntoBands(const Image& image, size_t channels,
                                 const EncodeSettings& settings) {
    const size_t height = size_t(image.height);
    const size_t filteredBytes = height * (size_t(image.width) * channels + 1);
    const size_t worthwhile = filteredBytes / std::max<size_t>(1, settings.minBandBytes);
    const size_t threads = size_t(std::max(1, settings.maxThreads));
    const size_t wanted = threads == 1 ? 1 : threads * size_t(std::max(1, settings.bandsPerThread));
    const size_t count = std::clamp<size_t>(std::min(worthwhile, wanted), 1, height);
    std::vector<Band> bands(count);
    for (size_t i = 0; i < count; ++i) {
        bands[i].firstRow = height * i / count;
        bands[i].endRow = height * (i + 1) / count;
    }
    bands.back().last = true;
    return bands;
}

}  // namespace

bool deflateInBands(const Image& image, Channels channels, const EncodeSettings& settings,
                    std::vector<Band>& bands) {
    const size_t bpp = size_t(channels);
    bands = splitIntoBands(image, bpp, settings);
    const int threads = std::min(int(bands.size()), std::max(1, settings.maxThreads));
    BandQueue queue(image, bpp, settings, bands);
    if (threads == 1)
        queue.work();
    else
        engine::WorkerPool::shared().run(threads - 1, [&queue] { queue.work(); });
    return std::all_of(bands.begin(), bands.end(), [](const Band& b) { return b.ok; });
}

}  // namespace engine::png
