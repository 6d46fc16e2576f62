#include "engine/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/BackgroundWrites.h"
#include "engine/FileCalls.h"
#include "engine/FileUtils.h"
#include "engine/RegularFile.h"
#include "png/PngHeader.h"
#include "png/PngWriter.h"

namespace engine {
namespace {

// Larger pictures than this are taken as a damaged or hostile header, whoever decodes them.
constexpr png_uint_32 kMaxSide = 16384;
constexpr int kRgbaChannels = 4;
constexpr png_uint_32 kIdat = 0x49444154;  // "IDAT"

// What libpng's callbacks share with the decoder. Plain data only: libpng leaves by longjmp.
struct ReadContext {
    const uint8_t* bytes;
    size_t size;
    size_t offset;
    char error[256];
};

void onError(png_structp png, png_const_charp message) {
    auto* context = static_cast<ReadContext*>(png_get_error_ptr(png));
    std::snprintf(context->error, sizeof context->error, "%s", message);
    png_longjmp(png, 1);
}

// libpng only warns of image data beyond what the header's rows hold, and would give a picture
// of the header's size cut from data of another: that is an error here.
void onWarning(png_structp png, png_const_charp message) {
    if (png_get_io_chunk_type(png) == kIdat) png_error(png, message);
}

void onRead(png_structp png, png_bytep out, png_size_t length) {
    auto* context = static_cast<ReadContext*>(png_get_io_ptr(png));
    if (length > context->size - context->offset) png_error(png, "the file ends early");
    std::memcpy(out, context->bytes + context->offset, length);
    context->offset += length;
}

// libpng allocates (and clears) a text or metadata chunk's buffer at the length the chunk claims
// before reading it, so 49 bytes could ask for 2 GiB. A picture needs none of them: skipped
// unread, a chunk costs no memory, and one longer than its file ends the decode.
void skipUnusedChunks(png_structp png) {
    static const png_byte kUnused[] = {
        't', 'E', 'X', 't', 0,   'z', 'T', 'X', 't', 0,   'i', 'T', 'X', 't', 0,   's', 'P',
        'L', 'T', 0,   'p', 'C', 'A', 'L', 0,   's', 'C', 'A', 'L', 0,   'e', 'X', 'I', 'f',
        0,   'i', 'C', 'C', 'P', 0,   'h', 'I', 'S', 'T', 0,   't', 'I', 'M', 'E', 0};
    constexpr int kChunkNameBytes = 5;
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnused,
                                int(sizeof kUnused / kChunkNameBytes));
}

// Reads the header and sets up every transform to 8-bit RGBA. False (with context.error) on a
// bad header.
bool readHeader(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * kRgbaChannels)
        png_error(png, "unexpected row layout after conversion to RGBA");
    return true;
}

bool readRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

ImageResult failed(std::string why) {
    ImageResult result;
    result.error = std::move(why);
    return result;
}

}  // namespace

ImageResult decodePng(const std::vector<uint8_t>& bytes) {
    const png::HeaderCheck header =
        png::checkHeader(bytes.data(), bytes.size(), bytes.size(), kMaxSide);
    if (!header.ok) return failed(header.error);
    ReadContext context{bytes.data(), bytes.size(), 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, onError, onWarning);
    if (!png) return failed("out of memory");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return failed("out of memory");
    }
    png_set_read_fn(png, &context, onRead);
    skipUnusedChunks(png);

    ImageResult result;
    png_uint_32 width = 0, height = 0;
    if (!readHeader(png, info, width, height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return failed(std::string("bad PNG header: ") + context.error);
    }
    result.image.width = int(width);
    result.image.height = int(height);
    result.image.rgba.resize(size_t(width) * height * kRgbaChannels);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = &result.image.rgba[size_t(y) * width * kRgbaChannels];
    bool ok = readRows(png, info, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return failed(std::string("bad PNG data: ") + context.error);
    result.ok = true;
    return result;
}

ImageResult loadPng(const std::string& path) {
    std::optional<std::string> file = FileUtils::instance().readFile(path);
    if (!file) return failed("cannot read " + path);
    ImageResult result = decodePng(std::vector<uint8_t>(file->begin(), file->end()));
    if (!result.ok) result.error = path + ": " + result.error;
    return result;
}

PictureSizeResult readPngHeader(const std::string& path, int maxSide) {
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen()) return {std::nullopt, file.error()};
    std::optional<std::string> start = file.read(png::kHeaderBytes);
    if (!start) return {std::nullopt, "cannot read " + path};
    const png::HeaderCheck header =
        png::checkHeader(reinterpret_cast<const uint8_t*>(start->data()), start->size(),
                         file.size(), png_uint_32(maxSide));
    if (!header.ok) return {std::nullopt, header.error};
    return {PictureSize{int(header.width), int(header.height)}, ""};
}

std::optional<PictureSize> readPngSize(const std::string& path) {
    return readPngHeader(path, int(kMaxSide)).size;
}

std::string encodePng(const Image& image, bool keepAlpha) {
    return png::writePng(image, keepAlpha ? png::Channels::kRgba : png::Channels::kRgb);
}

namespace {

WriteResult encodeAndWrite(const Image& image, const std::string& path, bool keepAlpha,
                           const FileCalls& calls) {
    std::string bytes = encodePng(image, keepAlpha);
    if (bytes.empty())
        return {false, "cannot encode a " + std::to_string(image.width) + "x" +
                           std::to_string(image.height) + " picture"};
    return writeFileAtomically(path, bytes, calls);
}

}  // namespace

WriteResult savePng(const Image& image, const std::string& path, bool keepAlpha) {
    // After any background write to the same path, so the last one asked for stays.
    BackgroundWrites::instance().waitFor(path);
    return encodeAndWrite(image, path, keepAlpha, fileCalls());
}

std::shared_ptr<PendingWrite> savePngInBackground(Image image, const std::string& path,
                                                  bool keepAlpha) {
    return BackgroundWrites::instance().start(
        path, [image = std::move(image), path, keepAlpha, calls = fileCalls()] {
            return encodeAndWrite(image, path, keepAlpha, calls);
        });
}

}  // namespace engine
