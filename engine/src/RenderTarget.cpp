/*
 * Keeps a texture that nodes are drawn into, shown by a child sprite, together with enough history
 * to draw it again when its storage is lost. Between begin() and end() the renderer reports quads
 * to recordQuad(), which logs them and grows the touched area given to the texture as its
 * coverage. The history is the clear colour, then an optional base picture, then the log; replay()
 * draws them in that order and compact() folds a long log into the base. Each begin() needs its
 * end(), and drawNode() belongs between them.
 */
#include "engine/RenderTarget.h"

#include <algorithm>
#include <cmath>

#include "PictureCoverage.h"
#include "QuadLog.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "gl/TextureFramebuffer.h"

namespace engine {
namespace {

constexpr const char* kSource = "render-target";

// Plain pointers that own nothing: the constructor adds each target and the destructor takes it
// out.
std::vector<RenderTarget*>& liveTargets() {
    static std::vector<RenderTarget*> targets;
    return targets;
}

}  // namespace

std::shared_ptr<RenderTarget> RenderTarget::create(int widthPoints, int heightPoints) {
    auto target = std::make_shared<RenderTarget>(widthPoints, heightPoints);
    // Without storage there is no texture, and the caller gets null instead of a target that
    // cannot be drawn into.
    if (!target->getTexture()) return nullptr;
    return target;
}

RenderTarget::RenderTarget(int widthPoints, int heightPoints)
    : width_(widthPoints),
      height_(heightPoints),
      surface_(std::make_unique<TextureFramebuffer>()),
      log_(std::make_unique<QuadLog>()) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({float(width_), float(height_)});
    liveTargets().push_back(this);
    if (!ensureStorage()) return;
    sprite_ = Sprite::createWithTexture(surface_->texture());
    sprite_->setBlendFunc(BlendFunc::premultiplied());
    sprite_->setPosition(float(width_) / 2, float(height_) / 2);
    addChild(sprite_);
    showTouched();
}

// Falls back to zero after a clear() or a compact(), though the picture may hold more.
size_t RenderTarget::loggedQuadCount() const {
    return log_->size();
}

RenderTarget::~RenderTarget() {
    auto& live = liveTargets();
    // Must happen before the target is gone, or restoreAll() and showsTargets() would follow a
    // dangling pointer.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::shared_ptr<Texture>& RenderTarget::getTexture() const {
    return surface_->texture();
}

// Called before the surface is used. replay() must not call back here; it pushes the surface
// directly.
bool RenderTarget::ensureStorage() {
    bool fresh = false;
    if (!surface_->ensure(width_, height_, kSource, &fresh)) return false;
    // New storage (first use, or a new context) holds nothing yet: draw the content again.
    if (fresh) replay();
    return true;
}

// With `record` the renderer reports the quads to this target. Clearing, replaying and reading
// back pass false, so that the history is not logged a second time.
void RenderTarget::push(bool record, std::optional<PixelRect> scissor) {
    Renderer::instance().pushTarget(surface_->framebuffer(), width_, height_,
                                    {float(width_), float(height_)}, record ? this : nullptr,
                                    scissor);
}

void RenderTarget::begin() {
    // An unfinished capture still has bands to read from this surface, so it is finished before
    // new drawing changes them.
    completeCapture();
    if (!Renderer::instance().isReady() || !ensureStorage()) {
        // Counted, so that the matching end() does not pop a target that was never pushed.
        ++skippedBegins_;
        return;
    }
    push(true);
    ++depth_;
}

void RenderTarget::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTarget::end() {
    // Skipped calls are settled first: if an inner begin() failed inside one that worked, the
    // inner end() leaves the outer push in place.
    if (skippedBegins_ > 0) {
        --skippedBegins_;
        return;
    }
    if (depth_ == 0) {
        log("render target: end() without begin()");
        return;
    }
    --depth_;
    Renderer::instance().popTarget();
    // Only when the outermost begin() is closed, and only above the limit: exactly kMaxLoggedQuads
    // quads stay as they are.
    if (depth_ == 0 && log_->size() > kMaxLoggedQuads) compact();
}

void RenderTarget::clear(float r, float g, float b, float a) {
    completeCapture();
    Renderer& renderer = Renderer::instance();
    // When nothing can be cleared, the history stays as it was too.
    if (!renderer.isReady() || !ensureStorage()) return;
    // A push of its own, so it is this target that is cleared even inside another's begin().
    push(false);
    renderer.clear(r, g, b, a);
    renderer.popTarget();
    // Remembered as the new start of the history: whatever was drawn before is hidden, so the
    // base, the log and the touched boxes go.
    clearColor_[0] = r;
    clearColor_[1] = g;
    clearColor_[2] = b;
    clearColor_[3] = a;
    base_.reset();
    log_->clear();
    touched_.clear();
    showTouched();
}

void RenderTarget::drawNode(Node& node, ColorMask mask) {
    if (skippedBegins_ > 0) return;  // no context: nothing to draw into
    if (depth_ == 0) {
        log("render target: drawNode() without begin()");
        return;
    }
    Renderer& renderer = Renderer::instance();
    const ColorMask before = renderer.colorMask();
    renderer.setColorMask(mask);
    // Visited with a default transform, so the node's parents do not shift it within the target.
    node.visit(renderer, Affine{});
    renderer.setColorMask(before);
}

void RenderTarget::recordQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                              ColorMask mask, const QuadVertex (&quad)[4]) {
    log_->recordQuad(texture, blend, mask, quad);
    touch(blend, quad);
}

namespace {

// What of `from` lies outside `cut`, in at most four boxes.
void subtract(const PixelRect& from, const PixelRect& cut, std::vector<PixelRect>& out) {
    const int x0 = std::max(from.x, cut.x), x1 = std::min(from.x + from.width, cut.x + cut.width);
    const int y0 = std::max(from.y, cut.y), y1 = std::min(from.y + from.height, cut.y + cut.height);
    // No pixel in common, which includes boxes that only share an edge: all of `from` stays.
    if (x1 <= x0 || y1 <= y0) return out.push_back(from);
    const int fromX1 = from.x + from.width, fromY1 = from.y + from.height;
    // A 10 by 10 box at 0,0 less a 2 by 2 box at 4,4 leaves 10 by 4 above, 10 by 4 below, and 4 by
    // 2 on either side: 96 of 100 pixels.
    if (y0 > from.y) out.push_back({from.x, from.y, from.width, y0 - from.y});
    if (fromY1 > y1) out.push_back({from.x, y1, from.width, fromY1 - y1});
    if (x0 > from.x) out.push_back({from.x, y0, x0 - from.x, y1 - y0});
    if (fromX1 > x1) out.push_back({x1, y0, fromX1 - x1, y1 - y0});
}

}  // namespace

void RenderTarget::touch(BlendFunc blend, const QuadVertex (&quad)[4]) {
    // A draw that takes none of its source leaves a blank pixel blank.
    if (blend.src == gl::kZero) return;
    float x0 = quad[0].x, y0 = quad[0].y, x1 = quad[0].x, y1 = quad[0].y;
    for (const QuadVertex& v : quad) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // The pixels whose centres the quad covers, and one more around them, which linear
    // filtering reads when the sprite is drawn scaled. Rows from the top, as shown.
    const auto within = [](float v, int most) { return int(std::clamp(v, 0.0f, float(most))); };
    // In a target 100 high and wide, a quad over x 5 to 15 and y 10 to 20 gives left 4, right 16,
    // top 79 and bottom 91.
    const int left = within(std::floor(x0) - 1, width_), right = within(std::ceil(x1) + 1, width_);
    const int top = within(float(height_) - std::ceil(y1) - 1, height_);
    const int bottom = within(float(height_) - std::floor(y0) + 1, height_);
    // A quad wholly outside is clamped to an empty box.
    if (right <= left || bottom <= top) return;
    if (addTouched({left, top, right - left, bottom - top})) showTouched();
}

// Adds only what the known boxes do not cover, so the boxes never overlap. False means that
// nothing was new and the coverage need not be set again.
bool RenderTarget::addTouched(PixelRect box) {
    std::vector<PixelRect> pieces{box}, rest;
    for (const PixelRect& have : touched_) {
        rest.clear();
        for (const PixelRect& piece : pieces)
            subtract(piece, have, rest);
        pieces.swap(rest);
        if (pieces.empty()) return false;
    }
    touched_.insert(touched_.end(), pieces.begin(), pieces.end());
    if (touched_.size() <= kMostTouchedBoxes) return true;
    // Too many boxes become the one that bounds them all. It may take in untouched pixels but
    // loses no touched one: 10 by 10 boxes at 0,0 and 90,90 become 100 by 100 at 0,0.
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    for (const PixelRect& r : touched_) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width);
        y1 = std::max(y1, r.y + r.height);
    }
    touched_.assign(1, {x0, y0, x1 - x0, y1 - y0});
    return true;
}

void RenderTarget::showTouched() {
    const std::shared_ptr<Texture>& texture = getTexture();
    if (!texture) return;
    // All four components must be zero: red 1 with alpha 0 still counts as a colour.
    const bool blankClear =
        std::all_of(std::begin(clearColor_), std::end(clearColor_), [](float c) { return c == 0; });
    // Cleared to a colour: all of it shows.
    if (!blankClear) return texture->setCoverage(nullptr);
    auto coverage = std::make_shared<PictureCoverage>();
    for (const PixelRect& r : touched_)
        coverage->parts.push_back({r.x, r.y, r.width, r.height});
    texture->setCoverage(std::move(coverage));
}

// `rows` limits the drawing to one band, as a capture does; without it the whole target is drawn.
void RenderTarget::replay(std::optional<PixelRect> rows) {
    Renderer& renderer = Renderer::instance();
    if (!renderer.isReady()) return;
    const ColorMask mask = renderer.colorMask();
    push(false, rows);
    // The clear and the base must reach every channel, whatever mask the caller had set; that mask
    // is put back at the end.
    renderer.setColorMask(ColorMask::all());
    renderer.clear(clearColor_[0], clearColor_[1], clearColor_[2], clearColor_[3]);
    if (base_) {
        // Copied as it is, alpha included.
        auto picture = Texture::fromImage(*base_, "render-target content");
        renderer.addRect(picture, BlendFunc::copy(), Affine{},
                         {0, 0, float(width_), float(height_)}, kOpaqueWhite);
        renderer.flush();
    }
    log_->draw(renderer);
    renderer.setColorMask(mask);
    renderer.popTarget();
}

void RenderTarget::compact() {
    Image content = newImage();
    // The read failed: the log is still the only record of the content, so it is kept.
    if (content.rgba.empty()) return;
    // The pixels read include the old base, so replacing it loses nothing. The touched boxes stay,
    // since the picture is the same.
    base_ = std::make_unique<Image>(std::move(content));
    log_->clear();
}

// Reads the whole target back. An empty `rgba` means failure, which the callers test for.
Image RenderTarget::newImage() {
    completeCapture();
    Renderer& renderer = Renderer::instance();
    if (!renderer.isReady() || !ensureStorage()) return {};
    push(false);
    Image image = renderer.readPixels(0, 0, width_, height_);
    renderer.popTarget();
    return image;
}

namespace {

// One hook for all targets, empty until set.
RenderTarget::SaveHook& saveHook() {
    static RenderTarget::SaveHook hook;
    return hook;
}

}  // namespace

void RenderTarget::setSaveHook(SaveHook hook) {
    saveHook() = std::move(hook);
}

bool RenderTarget::saveToFile(const std::string& path, bool keepAlpha) {
    // The same work as the background save, but waited for.
    return saveToFileInBackground(path, keepAlpha).finish();
}

PendingSave RenderTarget::saveToFileInBackground(const std::string& path, bool keepAlpha) {
    // Read before returning, so later drawing does not change what is saved.
    Image image = newImage();
    std::shared_ptr<PendingWrite> write;
    if (image.rgba.empty())
        log("render target: nothing to save to '%s' (no GL context)", path.c_str());
    else
        write = savePngInBackground(std::move(image), path, keepAlpha);
    return PendingSave(std::move(write), saveReport(path, keepAlpha));
}

PendingSave::Report RenderTarget::saveReport(const std::string& path, bool keepAlpha) const {
    // Captures copies and not the target, so the report can be made after the target is gone.
    return [path, width = width_, height = height_, keepAlpha](const WriteResult& written) {
        if (!written.ok && !written.error.empty())
            log("render target: cannot save '%s' (%s)", path.c_str(), written.error.c_str());
        if (saveHook()) saveHook()(path, width, height, keepAlpha, written.ok);
    };
}

// Asks about logged quads only; a capture uses it to finish at once, as the targets it shows may
// change before its later bands are drawn.
bool RenderTarget::showsTargets() const {
    for (const RenderTarget* target : liveTargets())
        if (log_->drawsFrom(target->getTexture().get())) return true;
    return false;
}

void RenderTarget::restoreAll() {
    // Storage made again in the new context replays its content.
    for (RenderTarget* target : liveTargets())
        target->ensureStorage();
}

}  // namespace engine
