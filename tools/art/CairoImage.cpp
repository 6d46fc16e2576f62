/*
 * Copies pixels between cairo's ARGB32 surfaces and tightly packed RGBA images. Surface rows are
 * stepped by cairo's stride, which may include padding. Each surface pixel is handled as one
 * native 32-bit value with alpha on top, so the shifts hold on either byte order.
 */
#include "art/CairoImage.h"

#include <cstdint>
#include <cstring>

namespace assettools {

engine::Image imageFromSurface(cairo_surface_t* surface) {
    // Finishes pending drawing before the memory is read directly.
    cairo_surface_flush(surface);
    engine::Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t argb;
            std::memcpy(&argb, data + static_cast<size_t>(y) * stride + x * 4, 4);
            uint32_t a = argb >> 24;
            // The output is already zero, and the division by a below needs a non-zero alpha.
            if (a == 0) continue;
            // Adding a / 2 rounds to nearest: 64 at alpha 128 becomes 128.
            auto straight = [a](uint32_t v) { return static_cast<uint8_t>((v * 255 + a / 2) / a); };
            uint8_t* out = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            out[0] = straight((argb >> 16) & 0xff);
            out[1] = straight((argb >> 8) & 0xff);
            out[2] = straight(argb & 0xff);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return image;
}

cairo_surface_t* surfaceFromImage(const engine::Image& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    // Cairo returns an error surface here, not null, so the caller should check its status.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* in = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            uint32_t a = in[3];
            // The reverse, also rounded: 200 at alpha 128 becomes 100.
            auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
            uint32_t argb = (a << 24) | (pre(in[0]) << 16) | (pre(in[1]) << 8) | pre(in[2]);
            std::memcpy(data + static_cast<size_t>(y) * stride + x * 4, &argb, 4);
        }
    }
    // Tells cairo that its memory was changed directly.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace assettools
