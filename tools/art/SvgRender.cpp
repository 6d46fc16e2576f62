/*
 * Renders SVG text to a picture of a given size with librsvg and cairo. The text is parsed through
 * a memory stream, an optional stylesheet is applied, and the document is drawn on a surface whose
 * pixels are then converted. Each failure returns at once with a message that starts with
 * baseFile, and the owning pointers release what was made so far.
 */
#include "art/SvgRender.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "art/CairoImage.h"

namespace assettools {

namespace {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};

// Takes over the error: its message is copied before it is freed, and null is accepted.
std::string takeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return message;
}

}  // namespace

SvgRenderResult renderSvg(const std::string& svg, const std::string& baseFile,
                          const std::string& styleSheet, int width, int height) {
    if (width <= 0 || height <= 0) return {false, baseFile + ": no size to draw at", {}};
    // GLib wants this null before each call that may set it; one variable is enough because a
    // failure returns immediately.
    GError* error = nullptr;
    // The document's own path as its base, so that relative references resolve beside it.
    std::unique_ptr<GInputStream, GObjectUnref> stream(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
    std::unique_ptr<GFile, GObjectUnref> base(g_file_new_for_path(baseFile.c_str()));
    // The stream refers to svg's bytes without owning them, which works because loading finishes
    // within this call.
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_stream_sync(
        stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!handle) return {false, baseFile + ": " + takeMessage(error), {}};
    // Styles have to be set between loading and rendering; an empty sheet skips the step.
    if (!styleSheet.empty() && !rsvg_handle_set_stylesheet(
                                   handle.get(), reinterpret_cast<const guint8*>(styleSheet.data()),
                                   styleSheet.size(), &error)) {
        return {false, baseFile + ": stylesheet: " + takeMessage(error), {}};
    }

    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return {false, baseFile + ": cannot make a picture of that size", {}};
    std::unique_ptr<cairo_t, ContextDestroy> cairo(cairo_create(surface.get()));
    // The document is fitted to this rectangle, whatever size it declares itself.
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
        return {false, baseFile + ": " + takeMessage(error), {}};

    // Copies the pixels out before the surface is destroyed on return.
    return {true, {}, imageFromSurface(surface.get())};
}

}  // namespace assettools
