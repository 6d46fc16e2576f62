// A render target's picture of a node, drawn and read a band of rows at a time: drawing a whole
// screen and reading it back in one frame would hold that frame for the whole draw.
#include <algorithm>

#include "engine/BackgroundWrites.h"
#include "engine/Log.h"
#include "engine/RenderTarget.h"
#include "gl/TextureFramebuffer.h"

namespace engine {

struct RenderTarget::Capture {
    std::shared_ptr<RenderTarget> target;  // kept until its picture is read
    std::string path;
    bool keepAlpha = false;
    Image image;
    int drawn = 0, read = 0;  // bands
    std::optional<std::shared_ptr<PendingWrite>> write;
};

// The first band is the top one: the picture is read top row first.
PixelRect RenderTarget::captureBand(int band) const {
    const int top = height_ - height_ * band / kCaptureBands;
    const int bottom = height_ - height_ * (band + 1) / kCaptureBands;
    return {0, bottom, width_, top - bottom};
}

PendingSave RenderTarget::captureToFileInBackground(Node& node, const std::string& path,
                                                    bool keepAlpha) {
    completeCapture();
    Renderer& renderer = Renderer::instance();
    if (!renderer.isReady() || !ensureStorage()) {
        log("render target: nothing to save to '%s' (no GL context)", path.c_str());
        return PendingSave(nullptr, saveReport(path, keepAlpha));
    }
    clear(0, 0, 0, 0);
    // Every quad is recorded, no pixel drawn: the bands draw them.
    push(true, PixelRect{0, 0, 0, 0});
    node.visit(renderer, Affine{});
    renderer.popTarget();
    auto capture = std::make_shared<Capture>();
    capture->target = std::static_pointer_cast<RenderTarget>(shared_from_this());
    capture->path = path;
    capture->keepAlpha = keepAlpha;
    // Filled as its bands are read, so that no one step touches all of it.
    capture->image = {width_, height_, {}};
    capture->image.rgba.reserve(size_t(width_) * size_t(height_) * 4);
    capture_ = capture;
    if (showsTargets()) completeCapture();
    return PendingSave(
        path,
        [capture] {
            return capture->write ? *capture->write : capture->target->captureStep(*capture);
        },
        saveReport(path, keepAlpha));
}

// Reads the band drawn at the step before, if any, and draws the next; the last read starts
// the write.
std::optional<std::shared_ptr<PendingWrite>> RenderTarget::captureStep(Capture& capture) {
    Renderer& renderer = Renderer::instance();
    if (!renderer.isReady() || !ensureStorage()) {
        log("render target: nothing to save to '%s' (no GL context)", capture.path.c_str());
        capture.write = nullptr;
    } else {
        // A lost context gave new storage, which the whole history was drawn into again.
        if (capture.read < capture.drawn) {
            const PixelRect band = captureBand(capture.read++);
            push(false);
            const Image rows = renderer.readPixels(band.x, band.y, band.width, band.height);
            renderer.popTarget();
            std::vector<uint8_t>& picture = capture.image.rgba;
            picture.insert(picture.end(), rows.rgba.begin(), rows.rgba.end());
        }
        if (capture.drawn < kCaptureBands) replay(captureBand(capture.drawn++));
        if (capture.read == kCaptureBands)
            capture.write =
                savePngInBackground(std::move(capture.image), capture.path, capture.keepAlpha);
    }
    if (!capture.write) return std::nullopt;
    // Read: cleared, the target holds no history of the node's pictures until the next use.
    capture_.reset();
    const std::shared_ptr<RenderTarget> self = std::move(capture.target);
    clear(0, 0, 0, 0);
    return capture.write;
}

void RenderTarget::completeCapture() {
    const std::shared_ptr<Capture> capture = capture_.lock();
    if (!capture) return;
    while (!capture->write)
        captureStep(*capture);
}

}  // namespace engine
