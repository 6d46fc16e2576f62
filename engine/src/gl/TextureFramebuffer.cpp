/*
 * Keeps a texture and the framebuffer drawing into it matched in size and in context generation.
 * Callers run ensure() before drawing: it returns at once when the pair is live and the size
 * unchanged, and otherwise remakes storage, attaches it and checks completeness. The texture
 * object itself survives resizes and context losses, so shared pointers to it stay valid.
 */
#include "TextureFramebuffer.h"

#include <GLES2/gl2.h>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "gl/GlCheck.h"

namespace engine {

TextureFramebuffer::~TextureFramebuffer() {
    if (isLive()) glDeleteFramebuffers(1, &framebuffer_);
}

bool TextureFramebuffer::isLive() const {
    // A forgotten texture name reads as 0, which marks the pair dead even when the generation
    // still matches.
    return texture_ && texture_->glName() != 0 && framebuffer_ != 0 &&
           generation_ == Renderer::instance().contextGeneration();
}

bool TextureFramebuffer::ensure(int width, int height, const std::string& source, bool* fresh) {
    if (fresh) *fresh = false;
    if (isLive() && texture_->width() == width && texture_->height() == height) return true;
    GLint maxSize = 0;
    GL_CHECKED(glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize));
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        log("render target '%s': unusable size %dx%d (largest %d)", source.c_str(), width, height,
            int(maxSize));
        return false;
    }
    // Died with its context: forgotten, never deleted (the names may be another's now).
    const unsigned current = Renderer::instance().contextGeneration();
    if (texture_ && (texture_->glName() == 0 || generation_ != current)) {
        // With the name at 0, allocate() below generates a new one instead of binding the dead
        // one.
        texture_->forgetGLName();
        framebuffer_ = 0;
    }
    generation_ = current;
    if (!texture_)
        texture_ = Texture::blank(width, height, source);
    else
        texture_->allocate(width, height);
    // A mere resize arrives here with its framebuffer still valid and reuses it.
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    GLint previous = 0;
    GL_CHECKED(glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous));
    GL_CHECKED(glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(),
                           0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    GL_CHECKED(glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous)));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        GL_CHECKED(glDeleteFramebuffers(1, &framebuffer_));
        // Leaves isLive() false, so the next ensure() tries again instead of taking the early
        // return.
        framebuffer_ = 0;
        log("render target '%s': framebuffer incomplete (0x%x)", source.c_str(), status);
        return false;
    }
    // Set after a resize too, since allocate() discards the old pixels.
    if (fresh) *fresh = true;
    return true;
}

}  // namespace engine
