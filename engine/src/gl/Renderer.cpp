/*
 * Collects textured quads into batches, trims what later opaque draws hide, and hands them to
 * OpenGL ES 2.0; meshes with depth are drawn at once. A rectangle passes from addRect through
 * addMapped to addQuad, which appends it to vertices_, and flush cuts, draws and empties what is
 * held. Targets form a stack whose top sets framebuffer, projection and scissor. Pushing or
 * popping a target and changing the colour mask flush first, so that held quads are drawn under
 * the state they were added with. init has to succeed before anything is drawn, and again after
 * forgetContext.
 */
#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "PictureCoverage.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "gl/CoveredPixels.h"
#include "gl/GlCheck.h"
#include "gl/QuadOcclusion.h"

namespace engine {
namespace {

// 8192 quads of four vertices use the indices 0 to 32767.
constexpr size_t kMaxQuadsPerBatch = 8192;  // indices stay within 16 bits
// Mesh z is divided by this and negated, so z from -4096 to 4096 fits clip space and a larger z is
// nearer the viewer.
constexpr float kMeshDepthRange = 4096.0f;
// Held past this many quads, the frame is drawn so far (the held vertices stay bounded).
constexpr size_t kMostHeldQuads = 65536;
// Quads smaller than this (in points) are drawn whole: a cut would save little.
constexpr float kLeastCutArea = 48.0f * 48.0f;

// Slots shared by both programs, so that one set of enabled arrays serves either. Slot 2 feeds
// a_color in the quad program and a_shade in the mesh program.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

const char* kQuadVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

const char* kQuadFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// w stays 1, so there is no perspective: z decides only which part of a mesh hides another.
const char* kMeshVertexShader = R"(
attribute vec3 a_position;
attribute vec2 a_texCoord;
attribute float a_shade;
uniform vec4 u_projection;
uniform float u_depthScale;
varying vec2 v_texCoord;
varying float v_shade;
void main() {
    gl_Position = vec4(a_position.xy * u_projection.xy + u_projection.zw,
                       -a_position.z * u_depthScale, 1.0);
    v_texCoord = a_texCoord;
    v_shade = a_shade;
})";

const char* kMeshFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying float v_shade;
void main() {
    // A page is opaque, whatever alpha its picture was left with.
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb * v_shade, 1.0);
})";

// A failed compile is logged and the shader returned all the same; the failure then stops the
// program from linking, which link reports with 0.
GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    GL_CHECKED(glShaderSource(shader, 1, &source, nullptr));
    GL_CHECKED(glCompileShader(shader));
    GLint ok = 0;
    GL_CHECKED(glGetShaderiv(shader, GL_COMPILE_STATUS, &ok));
    if (!ok) {
        char info[512] = {};
        GL_CHECKED(glGetShaderInfoLog(shader, sizeof info, nullptr, info));
        log("renderer: shader does not compile: %s", info);
    }
    return shader;
}

GLuint link(const char* vertex, const char* fragment, bool mesh) {
    GLuint program = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    GL_CHECKED(glAttachShader(program, vs));
    GL_CHECKED(glAttachShader(program, fs));
    // The slots are bound before linking, because a binding takes effect only at the next link.
    GL_CHECKED(glBindAttribLocation(program, kPosition, "a_position"));
    GL_CHECKED(glBindAttribLocation(program, kTexCoord, "a_texCoord"));
    GL_CHECKED(glBindAttribLocation(program, kColor, mesh ? "a_shade" : "a_color"));
    GL_CHECKED(glLinkProgram(program));
    // GL puts off the deletion while the shaders are attached, so they live as long as the program
    // does.
    GL_CHECKED(glDeleteShader(vs));
    GL_CHECKED(glDeleteShader(fs));
    GLint ok = 0;
    GL_CHECKED(glGetProgramiv(program, GL_LINK_STATUS, &ok));
    if (!ok) {
        log("renderer: shader program does not link");
        return 0;
    }
    GL_CHECKED(glUseProgram(program));
    // Texture unit 0 is the one drawBatch and drawMesh activate. The value is kept in the program,
    // so setting it once is enough, but the program has to be in use at that moment.
    GL_CHECKED(glUniform1i(glGetUniformLocation(program, "u_texture"), 0));
    return program;
}

}  // namespace

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

// Needs a current context. If either program fails to link, ready_ is false, and beginFrame,
// addQuad and drawMesh then return without drawing.
bool Renderer::init(int surfaceWidth, int surfaceHeight, unsigned screenFramebuffer) {
    surfaceWidth_ = surfaceWidth;
    surfaceHeight_ = surfaceHeight;
    screenFramebuffer_ = screenFramebuffer;
    ++contextGeneration_;
    quadProgram_ = link(kQuadVertexShader, kQuadFragmentShader, false);
    meshProgram_ = link(kMeshVertexShader, kMeshFragmentShader, true);
    if (!quadProgram_ || !meshProgram_) return ready_ = false;
    quadProjection_ = glGetUniformLocation(quadProgram_, "u_projection");
    meshProjection_ = glGetUniformLocation(meshProgram_, "u_projection");

    // Quad q takes the vertices 4q to 4q + 3 as two triangles that share the diagonal between its
    // second and third vertex: quad 1 gets 4, 5, 6 and 7, 6, 5. One fixed buffer serves all
    // batches, because drawQuads moves the vertex pointers and not the indices.
    std::vector<uint16_t> indices(kMaxQuadsPerBatch * 6);
    for (size_t q = 0; q < kMaxQuadsPerBatch; ++q) {
        auto base = static_cast<uint16_t>(q * 4);
        uint16_t quad[6] = {base,
                            uint16_t(base + 1),
                            uint16_t(base + 2),
                            uint16_t(base + 3),
                            uint16_t(base + 2),
                            uint16_t(base + 1)};
        std::memcpy(&indices[q * 6], quad, sizeof quad);
    }
    GL_CHECKED(glGenBuffers(1, &indexBuffer_));
    GL_CHECKED(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    // With no array buffer bound, the vertex pointers given later are read as addresses in client
    // memory.
    GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, 0));
    GL_CHECKED(glDisable(GL_DEPTH_TEST));
    GL_CHECKED(glDisable(GL_CULL_FACE));
    GL_CHECKED(glDisable(GL_SCISSOR_TEST));
    // Rows are taken as tightly packed, so no padding is added or expected whatever the width and
    // format.
    GL_CHECKED(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    GL_CHECKED(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    // The unknown value makes the first applyBlend set GL's state for real instead of trusting the
    // cache.
    appliedBlend_ = kUnknownBlend;
    appliedMask_ = ColorMask::all();
    mask_ = ColorMask::all();
    GL_CHECKED(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    discardBatch();
    vertices_.reserve(kMaxQuadsPerBatch * 4);
    targets_.clear();
    glCheck("the renderer's initialisation");
    return ready_ = true;
}

// The names are zeroed and not deleted: they went with the context, and in a new one the same
// numbers may stand for other objects.
void Renderer::forgetContext() {
    ready_ = false;
    quadProgram_ = meshProgram_ = indexBuffer_ = 0;
    discardBatch();
    targets_.clear();
}

// The three lists are cleared together, because batches and occluders refer to quads by their
// place in vertices_.
void Renderer::discardBatch() {
    vertices_.clear();
    batches_.clear();
    occluders_.clear();
}

void Renderer::setSurfaceSize(int width, int height) {
    surfaceWidth_ = width;
    surfaceHeight_ = height;
}

void Renderer::bindTarget(const Target& t) {
    GL_CHECKED(glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer));
    GL_CHECKED(glViewport(0, 0, t.width, t.height));
    if (t.scissor) {
        GL_CHECKED(glEnable(GL_SCISSOR_TEST));
        GL_CHECKED(glScissor(t.scissor->x, t.scissor->y, t.scissor->width, t.scissor->height));
    } else {
        GL_CHECKED(glDisable(GL_SCISSOR_TEST));
    }
    // Points from 0 to the target's size map to -1 to 1: at a width of 480, x = 120 gives 120 * 2
    // / 480 - 1 = -0.5. Neither side of the size may be zero. Uniforms belong to a program, so
    // both programs are given the projection.
    float projection[4] = {2.0f / t.points.width, 2.0f / t.points.height, -1.0f, -1.0f};
    GL_CHECKED(glUseProgram(quadProgram_));
    GL_CHECKED(glUniform4fv(quadProjection_, 1, projection));
    GL_CHECKED(glUseProgram(meshProgram_));
    GL_CHECKED(glUniform4fv(meshProjection_, 1, projection));
    GL_CHECKED(
        glUniform1f(glGetUniformLocation(meshProgram_, "u_depthScale"), 1.0f / kMeshDepthRange));
    useQuadProgram();
}

// Restores what drawQuads counts on. drawMesh ends with this call, since it switches programs and
// unbinds the index buffer.
void Renderer::useQuadProgram() {
    GL_CHECKED(glUseProgram(quadProgram_));
    GL_CHECKED(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_));
    GL_CHECKED(glEnableVertexAttribArray(kPosition));
    GL_CHECKED(glEnableVertexAttribArray(kTexCoord));
    GL_CHECKED(glEnableVertexAttribArray(kColor));
}

void Renderer::beginFrame(Size designSize) {
    if (!ready_) return;
    targets_.clear();
    targets_.push_back(
        {screenFramebuffer_, surfaceWidth_, surfaceHeight_, designSize, nullptr, std::nullopt});
    bindTarget(targets_.back());
    setColorMask(ColorMask::all());
    clear(0, 0, 0, 1);
}

void Renderer::endFrame() {
    flush();
    // Submits the frame. Without a window nothing swaps buffers, and a driver that is never
    // told the frame is over keeps every frame's commands.
    GL_CHECKED(glFlush());
}

// The flush comes before the push, because the held quads belong to the target that is still on
// top.
void Renderer::pushTarget(unsigned framebuffer, int width, int height, Size points,
                          QuadRecorder* recorder, std::optional<PixelRect> scissor) {
    flush();
    targets_.push_back({framebuffer, width, height, points, recorder, scissor});
    bindTarget(targets_.back());
}

// Pushes the current target again with another scissor, so popTarget undoes it like any other
// push. The new box replaces an outer one and is not intersected with it.
void Renderer::pushScissor(PixelRect scissor) {
    if (targets_.empty()) return;
    const Target& t = targets_.back();
    pushTarget(t.framebuffer, t.width, t.height, t.points, t.recorder, scissor);
}

void Renderer::popTarget() {
    flush();
    if (targets_.empty()) return;
    // Noted before the pop, because with no target left to bind, the scissor test has to be
    // switched off here or it would go on clipping.
    const bool scissored = targets_.back().scissor.has_value();
    targets_.pop_back();
    if (!targets_.empty())
        bindTarget(targets_.back());
    else if (scissored)
        GL_CHECKED(glDisable(GL_SCISSOR_TEST));
}

// glClear obeys the colour mask, so all channels are opened first. Noting that in appliedMask_
// makes the next flush put a narrower mask_ back. A scissor still limits the area cleared.
void Renderer::clear(float r, float g, float b, float a) {
    flush();
    GL_CHECKED(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    GL_CHECKED(glClearColor(r, g, b, a));
    GL_CHECKED(glClear(GL_COLOR_BUFFER_BIT));
    appliedMask_ = ColorMask::all();
}

// Only notes the mask; GL is told at the next flush that has quads to draw.
void Renderer::setColorMask(ColorMask mask) {
    if (mask == mask_) return;
    flush();
    mask_ = mask;
}

namespace {

// What a target's scissor lets through of a polygon in its pixels: all that a scissored draw
// changes.
double scissoredPixels(const Vec2* pixels, int count, const PixelRect& scissor) {
    // coveredPixels clips to a box that starts at the origin, so the polygon is moved by the
    // scissor's corner: with the scissor at x = 100, a corner at 120 becomes 20.
    Vec2 shifted[4];
    for (int i = 0; i < count && i < 4; ++i)
        shifted[i] = {pixels[i].x - float(scissor.x), pixels[i].y - float(scissor.y)};
    return coveredPixels(shifted, count < 4 ? count : 4, scissor.width, scissor.height);
}

}  // namespace

// Tallies what the scissor lets through but returns the area inside the whole target. addQuad
// therefore drops a quad that lies off the framebuffer, yet keeps one that just the scissor hides.
// `count` may be at most four, the room in `pixels`.
double Renderer::countCovered(const Vec2* points, int count) {
    if (targets_.empty()) return 0;
    const Target& t = targets_.back();
    Vec2 pixels[4];
    for (int i = 0; i < count; ++i)
        pixels[i] = {points[i].x * float(t.width) / t.points.width,
                     points[i].y * float(t.height) / t.points.height};
    const double covered = coveredPixels(pixels, count, t.width, t.height);
    tally(t.scissor ? scissoredPixels(pixels, count, *t.scissor) : covered);
    return covered;
}

// `pixels` may be negative: cutHidden takes back what was counted for parts it removed.
void Renderer::tally(double pixels) {
    if (targets_.empty()) return;
    (targets_.back().framebuffer == screenFramebuffer_ ? screenPixels_ : targetPixels_) += pixels;
}

double Renderer::quadPixels(const QuadVertex* quad) const {
    if (targets_.empty()) return 0;
    const Target& t = targets_.back();
    // Corners in order round the quad, counted as countCovered counts them.
    Vec2 pixels[4];
    // Vertices are stored as two rows, so the last two are swapped. In stored order the outline
    // would cross itself and its area would come out wrong.
    const int order[4] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
        pixels[i] = {quad[order[i]].x * float(t.width) / t.points.width,
                     quad[order[i]].y * float(t.height) / t.points.height};
    return t.scissor ? scissoredPixels(pixels, 4, *t.scissor)
                     : coveredPixels(pixels, 4, t.width, t.height);
}

void Renderer::addQuad(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                       const QuadVertex (&quad)[4]) {
    if (!ready_ || !texture) return;
    // Corners in order round the quad: bottom left, bottom right, top right, top left.
    const Vec2 corners[4] = {{quad[0].x, quad[0].y},
                             {quad[1].x, quad[1].y},
                             {quad[3].x, quad[3].y},
                             {quad[2].x, quad[2].y}};
    // Wholly outside its framebuffer a quad draws nothing: it costs no draw call nor state.
    if (countCovered(corners, 4) <= 0) return;
    unsigned name = texture->glName();
    if (vertices_.size() >= kMostHeldQuads * 4) flush();
    // A batch takes only consecutive quads of the same texture and blend, and no earlier batch is
    // reopened: quads paint over one another, so their order has to be kept.
    if (batches_.empty() || name != batches_.back().name || !(blend == batches_.back().blend) ||
        batches_.back().quads >= kMaxQuadsPerBatch)
        batches_.push_back({texture, name, blend, vertices_.size() / 4, 0});
    ++batches_.back().quads;
    vertices_.insert(vertices_.end(), quad, quad + 4);
    // The recorder gets the quad as it was given, before cutHidden may trim it.
    if (!targets_.empty() && targets_.back().recorder)
        targets_.back().recorder->recordQuad(texture, blend, mask_, quad);
}

namespace {

// One side of a picture's part: where its edges fall in the quad's local space and in the
// texture. `start`/`end` are the texture coordinates at the picture's first and last edges;
// `mirrored` puts the picture's first edge at the quad's high side.
struct PartSpan {
    float low, high, texLow, texHigh;
};

// For a picture 100 pixels wide drawn from 0 to 200, with texture coordinates 0 to 1, the pixels
// 10 to 30 fall at 20 to 60 with 0.1 to 0.3. Mirrored, they fall at 140 to 180 with texLow 0.3 and
// texHigh 0.1: both pairs are swapped, so low stays below high when the size is positive.
PartSpan partSpan(float localMin, float localSize, float start, float end, int from, int to,
                  int count, bool mirrored) {
    const auto local = [&](int p) {
        const float f = float(p) / float(count);
        return localMin + localSize * (mirrored ? 1 - f : f);
    };
    const auto tex = [&](int p) { return start + (end - start) * (float(p) / float(count)); };
    if (mirrored) return {local(to), local(from), tex(to), tex(from)};
    return {local(from), local(to), tex(from), tex(to)};
}

}  // namespace

void Renderer::addRect(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                       const Affine& world, Rect local, uint32_t rgba, bool flipX, bool flipY) {
    if (!texture) return;
    const float u0 = texture->u0(), u1 = texture->u1(), v0 = texture->v0(), v1 = texture->v1();
    const uint32_t alpha = rgba >> 24;
    // A target that keeps its drawing history logs each quad: there a draw stays one quad, as
    // given (drawn into only when it changes, it would fill its log many times faster).
    const bool logged = !targets_.empty() && targets_.back().recorder &&
                        !targets_.back().recorder->takesPictureParts();
    // Nothing to blend: not drawn at all.
    if (alpha == 0 && blend.keepsUnderClear() && !logged) return;
    const PictureCoverage* coverage = texture->coverage();
    // Has to come before this picture's own quads are added: the occluders are stamped with the
    // present quad count, so they hide only what was drawn earlier.
    noteOccluders(*texture, blend, world, local, rgba, flipX, flipY);
    const int w = texture->width(), h = texture->height();
    if (!coverage || !blend.keepsUnderBlank() || coverage->whole(w, h) || logged) {
        // At full alpha an opaque picture replaces what is beneath it, so turning blending off
        // leaves the result the same.
        if (coverage && coverage->opaque && alpha == 255 && blend.copiesUnderOpaque())
            blend = BlendFunc::copy();
        // A flip swaps texture coordinates and leaves the positions alone, so the quad covers the
        // same area either way.
        const MappedRect whole{local.minX(),    local.minY(),    local.maxX(),    local.maxY(),
                               flipX ? u1 : u0, flipY ? v1 : v0, flipX ? u0 : u1, flipY ? v0 : v1};
        addMapped(texture, blend, world, whole, rgba);
        return;
    }
    // Only the parts that hold pixels; the rest would blend nothing. The picture's top row
    // stands at the quad's top (v1) unless flipped.
    for (const PixelBox& part : coverage->parts) {
        const PartSpan x =
            partSpan(local.minX(), local.size.width, u0, u1, part.x, part.x + part.width, w, flipX);
        // Picture rows count down from the top while local y grows upwards, so the unflipped
        // picture is the mirrored case here: the first 10 of 100 rows land in the top tenth.
        const PartSpan y = partSpan(local.minY(), local.size.height, v1, v0, part.y,
                                    part.y + part.height, h, !flipY);
        addMapped(texture, blend, world,
                  {x.low, y.low, x.high, y.high, x.texLow, y.texLow, x.texHigh, y.texHigh}, rgba);
    }
}

// A corner is (a*x + c*y + tx, b*x + d*y + ty), with the translation already added into the y
// terms. When b and c are zero, corners on the same side come out exactly equal, which the exact
// comparisons in evenRect need.
void Renderer::addMapped(const std::shared_ptr<Texture>& texture, BlendFunc blend,
                         const Affine& world, const MappedRect& r, uint32_t rgba) {
    // The four corners share their x and y terms: bottom left, bottom right, top left, top right.
    const float ax0 = world.a * r.x0, bx0 = world.b * r.x0;
    const float ax1 = world.a * r.x1, bx1 = world.b * r.x1;
    const float cy0 = world.c * r.y0 + world.tx, dy0 = world.d * r.y0 + world.ty;
    const float cy1 = world.c * r.y1 + world.tx, dy1 = world.d * r.y1 + world.ty;
    const QuadVertex quad[4] = {{ax0 + cy0, bx0 + dy0, r.u0, r.v0, rgba},
                                {ax1 + cy0, bx1 + dy0, r.u1, r.v0, rgba},
                                {ax0 + cy1, bx0 + dy1, r.u0, r.v1, rgba},
                                {ax1 + cy1, bx1 + dy1, r.u1, r.v1, rgba}};
    addQuad(texture, blend, quad);
}

void Renderer::applyBlend(BlendFunc blend) {
    if (appliedBlend_ == blend) return;
    // copy() is no blending at all, which a fill-bound rasteriser draws faster.
    const bool copy = blend == BlendFunc::copy();
    // GL_BLEND is switched only on entering or leaving copy(), or when its state is unknown.
    // Between two blending modes just the function changes.
    if (copy || appliedBlend_ == BlendFunc::copy() || appliedBlend_ == kUnknownBlend)
        GL_CHECKED(copy ? glDisable(GL_BLEND) : glEnable(GL_BLEND));
    if (!copy) GL_CHECKED(glBlendFunc(blend.src, blend.dst));
    appliedBlend_ = blend;
}

void Renderer::flush() {
    if (vertices_.empty() || !ready_) {
        discardBatch();
        return;
    }
    // Has to run before any batch is drawn, as it rewrites both vertices_ and the batches' ranges.
    // A batch that is hidden altogether is left with no quads and is skipped below.
    if (!occluders_.empty()) cutHidden();
    if (!(appliedMask_ == mask_)) {
        GL_CHECKED(glColorMask(mask_.r, mask_.g, mask_.b, mask_.a));
        appliedMask_ = mask_;
    }
    for (const HeldBatch& batch : batches_)
        if (batch.quads) drawBatch(batch);
    discardBatch();
}

// A batch that cutting has grown to 10000 quads goes out as 8192 and then 1808.
void Renderer::drawBatch(const HeldBatch& batch) {
    applyBlend(batch.blend);
    GL_CHECKED(glActiveTexture(GL_TEXTURE0));
    GL_CHECKED(glBindTexture(GL_TEXTURE_2D, batch.name));
    // Cut into pieces, a batch may pass what 16-bit indices reach.
    for (size_t done = 0; done < batch.quads; done += kMaxQuadsPerBatch)
        drawQuads(batch.firstQuad + done, std::min(kMaxQuadsPerBatch, batch.quads - done));
}

// The attributes point straight into vertices_, which must not change before glDrawElements
// returns. Indices start from 0 each time, so moving `base` to the first quad is what selects the
// range. The offsets 0, 8 and 16 follow the layout of QuadVertex, two floats of position, two of
// texture coordinates and four colour bytes, and have to change with it.
void Renderer::drawQuads(size_t firstQuad, size_t quads) {
    const auto* base = reinterpret_cast<const char*>(&vertices_[firstQuad * 4]);
    GL_CHECKED(glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), base));
    GL_CHECKED(
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), base + 8));
    GL_CHECKED(
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), base + 16));
    GL_CHECKED(glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_SHORT, nullptr));
    ++drawCalls_;
}

// b and c must be zero because a turned or skewed box cannot be held as an AxisRect; a negative
// scale is allowed, as min and max reorder the edges. The scissor needs no test, since pushing or
// popping one flushes and so the held quads share it.
void Renderer::noteOccluders(const Texture& texture, BlendFunc blend, const Affine& world,
                             Rect local, uint32_t rgba, bool flipX, bool flipY) {
    const PictureCoverage* coverage = texture.coverage();
    // Only pixels that replace what is beneath them whole, on whole pixels of the target.
    if (!coverage || coverage->opaqueBoxes.empty() || rgba >> 24 != 255 || targets_.empty() ||
        !(mask_ == ColorMask::all()) || world.b != 0 || world.c != 0 ||
        !(blend.copiesUnderOpaque() || blend == BlendFunc::copy()))
        return;
    const Target& t = targets_.back();
    const float sx = float(t.width) / t.points.width, sy = float(t.height) / t.points.height;
    const int w = texture.width(), h = texture.height();
    for (const PixelBox& box : coverage->opaqueBoxes) {
        const PartSpan x =
            partSpan(local.minX(), local.size.width, 0, 1, box.x, box.x + box.width, w, flipX);
        const PartSpan y =
            partSpan(local.minY(), local.size.height, 0, 1, box.y, box.y + box.height, h, !flipY);
        // The edges are rounded inwards, so a pixel covered only in part hides nothing: at two
        // pixels a point, a low edge at 10.3 points is pixel 20.6, which becomes 21, or 10.5
        // points. A box that holds no whole pixel is dropped.
        const float x0 = world.a * x.low + world.tx, x1 = world.a * x.high + world.tx;
        const float y0 = world.d * y.low + world.ty, y1 = world.d * y.high + world.ty;
        // The whole pixels inside, in points again.
        const AxisRect hole{
            std::ceil(std::min(x0, x1) * sx) / sx, std::ceil(std::min(y0, y1) * sy) / sy,
            std::floor(std::max(x0, x1) * sx) / sx, std::floor(std::max(y0, y1) * sy) / sy};
        if (hole.x1 > hole.x0 && hole.y1 > hole.y0)
            occluders_.push_back({hole, vertices_.size() / 4});
    }
}

void Renderer::holesOver(size_t quad, const AxisRect& bounds, std::vector<AxisRect>& holes) const {
    holes.clear();
    // The search needs occluders_ sorted by fromQuad, which holds because vertices_ only grows
    // until both are cleared. An occluder with fromQuad 5 is found for quad 4 but not for quad 5,
    // so a draw does not hide itself.
    auto later = std::upper_bound(occluders_.begin(), occluders_.end(), quad,
                                  [](size_t q, const Occluder& o) { return q < o.fromQuad; });
    for (; later != occluders_.end(); ++later) {
        const AxisRect& r = later->rect;
        // The comparisons are strict, so a hole that merely touches the quad's edge is left out.
        if (r.x0 < bounds.x1 && bounds.x0 < r.x1 && r.y0 < bounds.y1 && bounds.y0 < r.y1)
            holes.push_back(r);
    }
    // The largest first: a quad's pieces run out before its holes do.
    std::sort(holes.begin(), holes.end(),
              [](const AxisRect& a, const AxisRect& b) { return a.area() > b.area(); });
}

// Copies the held quads into uncovered_ in their old order, cut where they can be, and points each
// batch at its new range. Occluders number quads by their old places, so `q` walks the old
// vertices and the swap waits until the end.
void Renderer::cutHidden() {
    uncovered_.clear();
    std::vector<AxisRect> holes;
    for (HeldBatch& batch : batches_) {
        const size_t first = uncovered_.size() / 4;
        for (size_t q = batch.firstQuad; q < batch.firstQuad + batch.quads; ++q) {
            const auto& quad = *reinterpret_cast<const QuadVertex(*)[4]>(&vertices_[q * 4]);
            AxisRect bounds;
            const size_t before = uncovered_.size();
            if (evenRect(quad, bounds) && bounds.area() >= kLeastCutArea) {
                holesOver(q, bounds, holes);
                if (!holes.empty() && appendUncovered(quad, holes, uncovered_)) {
                    double left = 0;
                    for (size_t v = before; v < uncovered_.size(); v += 4)
                        left += quadPixels(&uncovered_[v]);
                    // The quad was counted in full when it was added, so only the difference is
                    // tallied: 100 pixels counted and 60 left gives -40.
                    tally(left - quadPixels(quad));
                    continue;
                }
            }
            uncovered_.insert(uncovered_.end(), quad, quad + 4);
        }
        batch.firstQuad = first;
        batch.quads = uncovered_.size() / 4 - first;
    }
    // The swap leaves the old buffer in uncovered_, so its memory is used again by the next cut.
    vertices_.swap(uncovered_);
}

void Renderer::countMesh(const std::vector<MeshVertex>& vertices,
                         const std::vector<uint16_t>& indices) {
    // Indices left over at the end that do not make a whole triangle are not counted. Triangles
    // that overlap each count in full, since the depth test plays no part here.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 corners[3];
        for (size_t k = 0; k < 3; ++k) {
            const MeshVertex& v = vertices[indices[i + k]];
            corners[k] = {v.x, v.y};
        }
        countCovered(corners, 3);
    }
}

void Renderer::drawMesh(const Texture& texture, const std::vector<MeshVertex>& vertices,
                        const std::vector<uint16_t>& indices, bool clearDepth) {
    if (!ready_ || vertices.empty()) return;
    // A mesh is drawn at once, so the quads added before it have to go out first to stay beneath
    // it.
    flush();
    GL_CHECKED(glUseProgram(meshProgram_));
    GL_CHECKED(glEnable(GL_DEPTH_TEST));
    GL_CHECKED(glDepthFunc(GL_LEQUAL));
    // glClear obeys the depth mask, so depth writing is turned on first. Without clearDepth the
    // mesh is tested against the depth already in the buffer, which lets several meshes hide one
    // another.
    if (clearDepth) {
        GL_CHECKED(glDepthMask(GL_TRUE));
        GL_CHECKED(glClear(GL_DEPTH_BUFFER_BIT));
    }
    applyBlend(BlendFunc::alphaBlend());
    GL_CHECKED(glActiveTexture(GL_TEXTURE0));
    GL_CHECKED(glBindTexture(GL_TEXTURE_2D, texture.glName()));
    // With no index buffer bound, glDrawElements takes its last argument as an address in memory;
    // with indexBuffer_ still bound it would be read as an offset into that buffer.
    GL_CHECKED(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0));
    GL_CHECKED(glDisableVertexAttribArray(kColor));
    const auto* base = reinterpret_cast<const char*>(vertices.data());
    GL_CHECKED(glEnableVertexAttribArray(kColor));
    // The offsets 0, 12 and 20 follow MeshVertex: three floats of position, two of texture
    // coordinates and one of shade.
    GL_CHECKED(glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), base));
    GL_CHECKED(
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), base + 12));
    GL_CHECKED(glVertexAttribPointer(kColor, 1, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), base + 20));
    countMesh(vertices, indices);
    GL_CHECKED(
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, indices.data()));
    ++drawCalls_;
    // Quads hide one another by drawing order alone, so the depth test must not stay on for them.
    GL_CHECKED(glDisable(GL_DEPTH_TEST));
    useQuadProgram();
}

// Flushes first so that held quads are in the picture. The area is in pixels of the bound
// framebuffer with y counted from the bottom, while the image returned has its top row first.
Image Renderer::readPixels(int x, int y, int width, int height) {
    flush();
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    GL_CHECKED(glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data()));
    // Flipped in place: a second frame-sized buffer costs more in fresh pages than the copy.
    size_t stride = size_t(width) * 4;
    std::vector<uint8_t> spare(stride);
    // Stops at the middle, or the rows would be swapped back: at a height of 5, rows 0 and 4 and
    // rows 1 and 3 trade places and row 2 stays.
    for (int row = 0; row < height / 2; ++row) {
        uint8_t* top = &image.rgba[size_t(row) * stride];
        uint8_t* bottom = &image.rgba[size_t(height - 1 - row) * stride];
        std::memcpy(spare.data(), top, stride);
        std::memcpy(top, bottom, stride);
        std::memcpy(bottom, spare.data(), stride);
    }
    return image;
}

}  // namespace engine
