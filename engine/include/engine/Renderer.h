#pragma once
// The one place that talks to OpenGL ES 2.0. Nodes hand it textured quads; quads that follow
// each other with the same texture, blend function and colour mask go out in one draw call.
// The draws are held until a flush (a target, mask or clear changes, a read, a mesh, the frame's
// end): by then a quad is drawn only where no later sprite's opaque pixels cover it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/RenderState.h"

namespace engine {

class Texture;
struct AxisRect;
struct Occluder;

struct QuadVertex {
    float x, y;  // design units (or target points)
    float u, v;
    uint32_t rgba;  // r in the lowest byte
};

// A vertex colour that leaves the texture as it is.
inline constexpr uint32_t kOpaqueWhite = 0xffffffffu;

inline uint32_t packColor(Color4B c, uint8_t opacity) {
    uint32_t a = uint32_t(c.a) * opacity / 255u;
    return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | a << 24;
}

// A vertex of a free mesh (the page curl): position with depth, texture coordinates, shade.
struct MeshVertex {
    float x, y, z;
    float u, v;
    float shade;
};

// Pixels of a framebuffer, from its bottom left.
struct PixelRect {
    int x, y, width, height;
};

// Receives every quad drawn while it is installed (a render target keeps its drawing history).
class QuadRecorder {
  public:
    virtual ~QuadRecorder() = default;
    virtual void recordQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                            ColorMask mask, const QuadVertex (&quad)[4]) = 0;
    // A picture is drawn into a recording target as one quad, as given, unless the recorder
    // takes the parts that hold pixels.
    virtual bool takesPictureParts() const { return false; }
};

class Renderer {
  public:
    static Renderer& instance();

    // (Re)creates shaders and buffers in the current context. `screenFramebuffer` is the
    // framebuffer that shows on screen (0 for a window, an offscreen one when headless).
    bool init(int surfaceWidth, int surfaceHeight, unsigned screenFramebuffer);
    bool isReady() const { return ready_; }
    // Counts the contexts init() has been given: GL names made under another are dead.
    unsigned contextGeneration() const { return contextGeneration_; }
    // The context is gone: forget every GL name without deleting it.
    void forgetContext();
    int surfaceWidth() const { return surfaceWidth_; }
    int surfaceHeight() const { return surfaceHeight_; }
    unsigned screenFramebuffer() const { return screenFramebuffer_; }
    void setSurfaceSize(int width, int height);

    // Screen frame: binds the screen, maps the design size onto the whole surface, clears.
    void beginFrame(Size designSize);
    // Draws what is left and submits the frame to the driver (a window swaps after it).
    void endFrame();

    // Drawing into another framebuffer of the given pixel size, whose content spans `points`.
    // With a scissor, draws and clears change only its pixels (quads are recorded whole).
    void pushTarget(unsigned framebuffer, int width, int height, Size points,
                    QuadRecorder* recorder, std::optional<PixelRect> scissor = std::nullopt);
    // The current target again, changed only inside `scissor` until popTarget().
    void pushScissor(PixelRect scissor);
    void popTarget();
    void clear(float r, float g, float b, float a);

    void addQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                 const QuadVertex (&quad)[4]);
    // The whole texture (flipped as asked) over `local`, placed by `world`. Where the texture
    // knows its coverage, only the parts that hold pixels are drawn, and an opaque picture
    // without blending; a quad that would blend nothing is not drawn.
    void addRect(const std::shared_ptr<Texture>& texture, BlendFunc blend, const Affine& world,
                 Rect local, uint32_t rgba, bool flipX = false, bool flipY = false);
    void setColorMask(ColorMask mask);
    ColorMask colorMask() const { return mask_; }
    // Draws every quad held.
    void flush();
    // Drops the quads gathered so far without drawing them (measuring batch building alone).
    void discardBatch();

    // A depth-tested triangle mesh (page curl), drawn at once.
    void drawMesh(const Texture& texture, const std::vector<MeshVertex>& vertices,
                  const std::vector<uint16_t>& indices, bool clearDepth);

    // Pixels of the bound framebuffer, top row first.
    Image readPixels(int x, int y, int width, int height);

    // Counted since the last reset: draw calls, and the pixels the draws cover (each quad or
    // triangle clipped to its framebuffer), on the screen and into other framebuffers.
    int drawCalls() const { return drawCalls_; }
    double screenPixels() const { return screenPixels_; }
    double targetPixels() const { return targetPixels_; }
    void resetDrawCalls() {
        drawCalls_ = 0;
        screenPixels_ = targetPixels_ = 0;
    }

  private:
    struct Target {
        unsigned framebuffer;
        int width, height;
        Size points;
        QuadRecorder* recorder;
        std::optional<PixelRect> scissor;
    };
    // A quad over x0..x1, y0..y1 of a node's space, with u0 and v0 at its low edges.
    struct MappedRect {
        float x0, y0, x1, y1, u0, v0, u1, v1;
    };
    void addMapped(const std::shared_ptr<Texture>& texture, BlendFunc blend, const Affine& world,
                   const MappedRect& rect, uint32_t rgba);
    // Quads that follow each other with one texture and blend: one draw call.
    struct HeldBatch {
        std::shared_ptr<Texture> texture;  // kept alive until drawn
        unsigned name;
        BlendFunc blend;
        size_t firstQuad, quads;
    };
    // The opaque boxes of a sprite about to be drawn, as occluders of the quads held before it.
    void noteOccluders(const Texture& texture, BlendFunc blend, const Affine& world, Rect local,
                       uint32_t rgba, bool flipX, bool flipY);
    // The held quads cut around the occluders drawn after them.
    void cutHidden();
    void holesOver(size_t quad, const AxisRect& bounds, std::vector<AxisRect>& holes) const;
    void drawBatch(const HeldBatch& batch);
    void drawQuads(size_t firstQuad, size_t quads);
    void applyBlend(BlendFunc blend);
    // What the context's blending is before the first draw tells.
    static constexpr BlendFunc kUnknownBlend{0xffffffffu, 0xffffffffu};
    void bindTarget(const Target& t);
    // The pixels of the current framebuffer that a polygon in its points covers, counted.
    double countCovered(const Vec2* points, int count);
    // What countCovered would tally for a quad, not tallied.
    double quadPixels(const QuadVertex* quad) const;
    void tally(double pixels);
    void countMesh(const std::vector<MeshVertex>& vertices, const std::vector<uint16_t>& indices);
    void useQuadProgram();

    bool ready_ = false;
    unsigned contextGeneration_ = 0;
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    unsigned screenFramebuffer_ = 0;
    unsigned quadProgram_ = 0, meshProgram_ = 0, indexBuffer_ = 0;
    int quadProjection_ = -1, meshProjection_ = -1;
    std::vector<Target> targets_;
    std::vector<QuadVertex> vertices_, uncovered_;
    std::vector<HeldBatch> batches_;
    std::vector<Occluder> occluders_;
    BlendFunc appliedBlend_ = kUnknownBlend;
    ColorMask mask_, appliedMask_;
    int drawCalls_ = 0;
    double screenPixels_ = 0, targetPixels_ = 0;
};

}  // namespace engine
