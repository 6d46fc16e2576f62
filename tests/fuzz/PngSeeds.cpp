// Writes the png_header fuzz target's seeds, hostile pictures each built chunk by chunk, into
// a folder (tests/fuzz/corpus/png_header/): png_seeds FOLDER
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kSignature[] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr uint8_t kRgba = 6, kPalette = 3, kGray = 0;
constexpr int kRgbaChannels = 4;

void put32(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// Length, type, data and the CRC over type and data; `crcFlip` damages the CRC.
void chunk(Bytes& out, const char* type, const Bytes& data, uint32_t crcFlip = 0) {
    put32(out, uint32_t(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, uint32_t(crc32(0, typed.data(), uInt(typed.size()))) ^ crcFlip);
}

Bytes ihdr(uint32_t width, uint32_t height, uint8_t depth, uint8_t colorType) {
    Bytes data;
    put32(data, width);
    put32(data, height);
    data.insert(data.end(),
                {depth, colorType, 0, 0, 0});  // deflate, adaptive filters, no interlace
    return data;
}

Bytes deflated(const Bytes& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// Rows of `rowBytes` each after their filter byte (none), every pixel byte `value`.
Bytes rows(uint32_t height, size_t rowBytes, uint8_t value) {
    Bytes raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rowBytes, value);
    }
    return raw;
}

Bytes png(const Bytes& header, const Bytes& idat, uint32_t headerCrcFlip = 0) {
    Bytes out(std::begin(kSignature), std::end(kSignature));
    chunk(out, "IHDR", header, headerCrcFlip);
    chunk(out, "IDAT", idat);
    chunk(out, "IEND", {});
    return out;
}

Bytes tinyRgba() {
    return png(ihdr(2, 2, 8, kRgba), deflated(rows(2, 2 * kRgbaChannels, 0x80)));
}

Bytes truncated() {
    Bytes whole = tinyRgba();
    whole.resize(whole.size() / 2);
    return whole;
}

Bytes badCrc() {
    return png(ihdr(2, 2, 8, kRgba), deflated(rows(2, 2 * kRgbaChannels, 0x80)), 1);
}

// A header that claims the most pixels the decoder takes, over a few bytes of data.
Bytes hugeHeader() {
    return png(ihdr(8192, 8192, 8, kRgba), deflated(rows(1, 8 * kRgbaChannels, 0)));
}

// One row of 16384 pixels over the rows of a 1024 x 768 picture.
Bytes headerUnlikeData() {
    return png(ihdr(16384, 1, 8, kRgba), deflated(rows(768, 1024 * kRgbaChannels, 0)));
}

Bytes headerOnly() {
    Bytes out(std::begin(kSignature), std::end(kSignature));
    chunk(out, "IHDR", ihdr(2, 2, 8, kRgba));
    return out;
}

// Two colours, the second see-through: the palette and transparency conversions.
Bytes palette() {
    Bytes out(std::begin(kSignature), std::end(kSignature));
    chunk(out, "IHDR", ihdr(3, 2, 8, kPalette));
    chunk(out, "PLTE", {255, 0, 0, 0, 0, 255});
    chunk(out, "tRNS", {255, 0});
    chunk(out, "IDAT", deflated({0, 0, 1, 0, 0, 1, 0, 1}));
    chunk(out, "IEND", {});
    return out;
}

// One bit a pixel: the grey expansion.
Bytes grayBits() {
    return png(ihdr(9, 2, 1, kGray), deflated(rows(2, 2, 0xa5)));
}

Bytes notPng() {
    const std::string text = "GIF89a, not a PNG at all";
    return Bytes(text.begin(), text.end());
}

struct Seed {
    const char* name;
    Bytes (*make)();
};

constexpr Seed kSeeds[] = {
    {"valid_tiny", tinyRgba},    {"zero_bytes", [] { return Bytes{}; }},
    {"truncated", truncated},    {"bad_crc", badCrc},
    {"huge_header", hugeHeader}, {"header_unlike_data", headerUnlikeData},
    {"header_only", headerOnly}, {"palette_transparent", palette},
    {"gray_one_bit", grayBits},  {"not_png", notPng},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_seeds FOLDER\n");
        return 2;
    }
    for (const Seed& seed : kSeeds) {
        const Bytes bytes = seed.make();
        const std::string path = std::string(argv[1]) + "/" + seed.name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "png_seeds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
