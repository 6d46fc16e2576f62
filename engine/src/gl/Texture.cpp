/*
 * Gives pictures their place in GL memory: a texture either owns a GL name with RGBA storage, or
 * is a rectangle inside a page texture it shares. Owners are entered in one list of raw pointers
 * once their storage is made and leave it on destruction; rectangles stay out, so their page is
 * counted once. A pending texture has only a size and a batch until the batch's commit settles it
 * on a page or alone. The calls here that touch GL need a current context.
 */
#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "LiveTextures.h"
#include "PictureBatch.h"
#include "gl/GlCheck.h"

namespace engine {

std::vector<Texture*>& liveTextures() {
    static std::vector<Texture*> textures;
    return textures;
}

// Zeroes the names without deleting them. With name_ at 0 the destructor skips its delete, and the
// next upload() or allocate() generates a new name for the same object.
void forgetLiveTextureNames() {
    for (Texture* t : liveTextures())
        t->forgetGLName();
}

namespace {

void track(Texture* t) {
    liveTextures().push_back(t);
}

GLuint newTextureName() {
    GLuint name = 0;
    GL_CHECKED(glGenTextures(1, &name));
    GL_CHECKED(glBindTexture(GL_TEXTURE_2D, name));
    // Only level 0 is ever filled, and the default minifying filter samples mipmaps, which would
    // leave the texture incomplete. Clamping is what ES 2 requires for sizes that are not powers
    // of two.
    GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR));
    GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
    GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
    GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
    return name;
}

}  // namespace

std::shared_ptr<Texture> Texture::fromImage(const Image& image, std::string source) {
    std::shared_ptr<Texture> t(new Texture());
    t->source_ = std::move(source);
    t->upload(image);
    track(t.get());
    return t;
}

std::shared_ptr<Texture> Texture::blank(int width, int height, std::string source) {
    std::shared_ptr<Texture> t(new Texture());
    t->source_ = std::move(source);
    // Drawn into with y up: the bottom of the content is row 0.
    t->v0_ = 0;
    t->v1_ = 1;
    t->allocate(width, height);
    track(t.get());
    return t;
}

std::shared_ptr<Texture> Texture::storage(int width, int height, std::string source) {
    std::shared_ptr<Texture> t(new Texture());
    t->source_ = std::move(source);
    t->allocate(width, height);
    track(t.get());
    return t;
}

std::shared_ptr<Texture> Texture::region(std::shared_ptr<Texture> page, int x, int y, int w, int h,
                                         std::string source) {
    std::shared_ptr<Texture> t(new Texture());
    t->source_ = std::move(source);
    t->width_ = w;
    t->height_ = h;
    // Needs width_ and height_ set already, and must read the page before the pointer is moved
    // from. Holding page_ then keeps the storage alive as long as the region.
    t->placeIn(page->settled(), x, y);
    t->page_ = std::move(page);
    t->pageX_ = x;
    t->pageY_ = y;
    return t;
}

std::shared_ptr<Texture> Texture::pending(int width, int height, std::string source,
                                          std::shared_ptr<PictureBatch> batch) {
    std::shared_ptr<Texture> t(new Texture());
    t->source_ = std::move(source);
    t->width_ = width;
    t->height_ = height;
    t->batch_ = std::move(batch);
    return t;
}

int Texture::maxEdge() {
    GLint edge = 0;
    GL_CHECKED(glGetIntegerv(GL_MAX_TEXTURE_SIZE, &edge));
    return int(edge);
}

// Scales pixel offsets into the page's own coordinate range, whichever way up it is. On a 100x200
// page with u 0 to 1, v0 = 0 and v1 = 1, a 50x100 picture at (25, 50) gets u 0.25 to 0.75, v1 =
// 0.75 and v0 = 0.25.
void Texture::placeIn(const Texture& page, int x, int y) {
    float pw = float(page.width_), ph = float(page.height_);
    u0_ = page.u0_ + (page.u1_ - page.u0_) * float(x) / pw;
    u1_ = page.u0_ + (page.u1_ - page.u0_) * float(x + width_) / pw;
    // Rows counted from the picture's top, which sits at the page's v1 edge.
    v1_ = page.v1_ + (page.v0_ - page.v1_) * float(y) / ph;
    v0_ = page.v1_ + (page.v0_ - page.v1_) * float(y + height_) / ph;
}

void Texture::commitBatch() const {
    // Held here: the commit lets go of the batch in every texture it settles, this one too.
    std::shared_ptr<PictureBatch> batch = batch_;
    batch->commit();
}

void Texture::settleOnPage(std::shared_ptr<Texture> page, int x, int y) {
    // Uses the size given to pending(), so that must already match the picture's rectangle on the
    // page.
    placeIn(*page, x, y);
    page_ = std::move(page);
    pageX_ = x;
    pageY_ = y;
    batch_.reset();
}

void Texture::settleAlone(const Image& image) {
    upload(image);
    // Tracked only now, because until the upload a pending texture owned no storage.
    track(this);
    batch_.reset();
}

Texture::~Texture() {
    auto& live = liveTextures();
    auto it = std::find(live.begin(), live.end(), this);
    // The last entry fills the gap, so removal shifts nothing but the list's order is not kept.
    // Regions and unsettled textures are simply not found.
    if (it != live.end()) {
        *it = live.back();
        live.pop_back();
    }
    if (name_) glDeleteTextures(1, &name_);
}

unsigned Texture::glName() const {
    const Texture& t = settled();
    // Recurses through the page, so a region reports the name to bind rather than its own name_,
    // which stays 0.
    return t.page_ ? t.page_->glName() : t.name_;
}

void Texture::forgetGLName() {
    name_ = 0;
}

void Texture::upload(const Image& image) {
    if (!name_) name_ = newTextureName();
    GL_CHECKED(glBindTexture(GL_TEXTURE_2D, name_));
    width_ = image.width;
    height_ = image.height;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
}

// Writes into this texture's own storage, never through page_, so it must have been allocated
// first and the rectangle must lie inside it; GL rejects one that reaches outside.
void Texture::uploadPart(const Image& image, int x, int y) {
    GL_CHECKED(glBindTexture(GL_TEXTURE_2D, name_));
    GL_CHECKED(glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA,
                               GL_UNSIGNED_BYTE, image.rgba.data()));
}

// Copies pixels between two textures on the GPU. Returns false, copying nothing, when either has
// no name of its own, as a region has not, or when the source cannot be attached as a complete
// framebuffer. The two must differ, since GL leaves reading and writing the same image undefined.
bool Texture::copyPart(const Texture& from, int fromX, int fromY, int width, int height, int x,
                       int y) {
    if (!name_ || !from.name_) return false;
    // Read through a framebuffer of its own; whatever was bound is bound again.
    GLint drawing = 0, shown = 0;
    GL_CHECKED(glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing));
    GL_CHECKED(glGetIntegerv(GL_TEXTURE_BINDING_2D, &shown));
    GLuint reader = 0;
    GL_CHECKED(glGenFramebuffers(1, &reader));
    GL_CHECKED(glBindFramebuffer(GL_FRAMEBUFFER, reader));
    GL_CHECKED(
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from.name_, 0));
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        GL_CHECKED(glBindTexture(GL_TEXTURE_2D, name_));
        GL_CHECKED(glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, fromX, fromY, width, height));
    }
    GL_CHECKED(glBindFramebuffer(GL_FRAMEBUFFER, GLuint(drawing)));
    GL_CHECKED(glDeleteFramebuffers(1, &reader));
    GL_CHECKED(glBindTexture(GL_TEXTURE_2D, GLuint(shown)));
    return complete;
}

// Null data reserves storage with undefined content. An existing name is kept and only its storage
// replaced, so calling this again resizes the texture in place.
void Texture::allocate(int width, int height) {
    if (!name_) name_ = newTextureName();
    GL_CHECKED(glBindTexture(GL_TEXTURE_2D, name_));
    width_ = width;
    height_ = height;
    GL_CHECKED(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA,
                            GL_UNSIGNED_BYTE, nullptr));
}

}  // namespace engine
