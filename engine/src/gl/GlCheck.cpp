#include "gl/GlCheck.h"

#ifndef NDEBUG
#include <GLES2/gl2.h>

#include "engine/Log.h"

namespace engine {
namespace {

const char* errorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "unknown GL error";
    }
}

// GL keeps one flag per kind of error; more than this many in a row means no context.
constexpr int kMostErrorsAtOnce = 8;

}  // namespace

void glCheck(const char* call) {
    for (int i = 0; i < kMostErrorsAtOnce; ++i) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR) return;
        log("GL error %s (0x%04x) after %s", errorName(error), unsigned(error), call);
    }
}

}  // namespace engine
#endif
