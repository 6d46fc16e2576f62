#pragma once
// An off-screen picture that nodes can be drawn into, shown through its own sprite.
//
//     auto canvas = RenderTarget::create(512, 512);
//     canvas->beginWithClear(0, 0, 0, 0);
//     brush->visit(Renderer::instance(), Affine{});  // the brush's own transform, in points
//     canvas->end();
//
// Between begin() and end() whatever is drawn lands in the target, one pixel per point, the
// origin at its bottom left. The target remembers what was drawn since the last clear, so that
// its content comes back when the GL context is lost and re-created.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/PendingSave.h"
#include "engine/RenderState.h"
#include "engine/Renderer.h"

namespace engine {

class Sprite;
class Texture;
class QuadLog;
class TextureFramebuffer;

class RenderTarget : public Node, private QuadRecorder {
  public:
    // Whole points, one pixel each. Starts cleared to transparent. A size that GL cannot hold
    // gives nullptr and a log line.
    static std::shared_ptr<RenderTarget> create(int widthPoints, int heightPoints);
    RenderTarget(int widthPoints, int heightPoints);
    ~RenderTarget() override;

    const char* kind() const override { return "render-target"; }

    // The child sprite that shows the content, centred on the target's content rectangle.
    // Its blend function is its own (premultiplied by default: content drawn with alpha
    // blending holds colours already multiplied by their alpha).
    Sprite* getSprite() const { return sprite_.get(); }
    const std::shared_ptr<Texture>& getTexture() const;

    // Draws what follows into the target until end(). Pairs may nest across targets.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears the content (inside or outside begin/end).
    void clear(float r, float g, float b, float a);
    // Between begin() and end(): draws `node` as it stands in its parent (position, scale,
    // rotation, opacity, visibility), writing only the channels of `mask`.
    void drawNode(Node& node, ColorMask mask = ColorMask::all());

    // The content, top row first, widthPoints x heightPoints. Empty when there is no context.
    Image newImage();
    // PNG, with or without alpha, written atomically. False (and a log line) on failure.
    bool saveToFile(const std::string& path, bool keepAlpha);
    // The same, but only the pixels are read here: the encode and the write go on in the
    // background until the handle is finished (its log line and the save hook come then).
    PendingSave saveToFileInBackground(const std::string& path, bool keepAlpha);
    // Draws `node` (at the origin, as visit() does) into the target cleared to transparent and
    // saves that as saveToFileInBackground() does, but no one call draws or reads it whole: the
    // node's quads are recorded now (the picture is of this moment) and drawn into the first of
    // kCaptureBands bands of rows; each gather of the handle (one at each ready()) reads the
    // band drawn before and draws the next, and the write starts once the last is read. Left
    // cleared. A picture that shows a render target's content, which may change before its
    // bands are drawn, is drawn and read at once; so is what is left of a capture when the
    // target is used again.
    PendingSave captureToFileInBackground(Node& node, const std::string& path, bool keepAlpha);
    static constexpr int kCaptureBands = 12;
    // Told of every save, when it ends: the path, the size, whether alpha was kept, and whether it
    // worked (hosts trace these).
    using SaveHook = std::function<void(const std::string& path, int width, int height,
                                        bool keepAlpha, bool ok)>;
    static void setSaveHook(SaveHook hook);

    // Every live render target gets its content back in a new GL context.
    static void restoreAll();

    // Quads kept for the restore; past this many they are folded into a picture of the content.
    static constexpr size_t kMaxLoggedQuads = 1024;
    // Past this many touched boxes, the sprite draws the one box around them all.
    static constexpr size_t kMostTouchedBoxes = 16;
    size_t loggedQuadCount() const;

  private:
    void recordQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend, ColorMask mask,
                    const QuadVertex (&quad)[4]) override;
    bool ensureStorage();
    void push(bool record, std::optional<PixelRect> scissor = std::nullopt);
    // Only into `rows`, when given, where it leaves what a whole redraw leaves.
    void replay(std::optional<PixelRect> rows = std::nullopt);
    PendingSave::Report saveReport(const std::string& path, bool keepAlpha) const;
    struct Capture;
    PixelRect captureBand(int band) const;
    bool showsTargets() const;
    std::optional<std::shared_ptr<PendingWrite>> captureStep(Capture& capture);
    // What a capture under way has left, at once.
    void completeCapture();
    void compact();
    // The sprite draws only the boxes that draws have touched since a clear to blank.
    void touch(BlendFunc blend, const QuadVertex (&quad)[4]);
    // Adds what of `box` no touched box holds yet; false when they hold all of it.
    bool addTouched(PixelRect box);
    void showTouched();

    int width_, height_;
    std::unique_ptr<TextureFramebuffer> surface_;
    std::shared_ptr<Sprite> sprite_;
    int depth_ = 0;          // begin() calls not yet ended
    int skippedBegins_ = 0;  // begin() calls that could not draw (no context)
    // What the content is made of: a clear colour or a picture, then the quads drawn since.
    float clearColor_[4] = {0, 0, 0, 0};
    std::unique_ptr<Image> base_;
    std::unique_ptr<QuadLog> log_;
    std::weak_ptr<Capture> capture_;
    // The pixels whose centres the draws since the last clear covered, and one more around them,
    // in boxes that do not overlap, rows from the top as shown.
    std::vector<PixelRect> touched_;
};

}  // namespace engine
