/*
 * Builds an OpenGL ES 2.0 context that has no window, and an offscreen framebuffer for it to draw
 * into. Creation runs from display to config to context to framebuffer, each step needing the one
 * before, and a step that fails logs why and ends in null. The finished object owns the context
 * and the GL names, and its destructor gives them back. The framebuffer stays bound and the
 * viewport set, so drawing can begin as soon as create returns.
 */
#include "engine/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/Log.h"
#include "gl/GlCheck.h"

namespace engine {
namespace {

EGLDisplay openDisplay() {
    // The entry point belongs to an EGL extension, so it is looked up at run time and may be null.
    // The default display is the fallback both when the lookup finds nothing and when the call
    // yields no display.
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display;
}

// A colour+depth config, or any ES 2.0 one: surfaceless contexts need no surface type.
EGLConfig chooseConfig(EGLDisplay display) {
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is tested as well as the
    // result.
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) && count != 0) return config;
    const EGLint anyConfig[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    if (eglChooseConfig(display, anyConfig, &config, 1, &count) && count != 0) return config;
    log("headless GL: no ES 2.0 config (0x%x)", eglGetError());
    return nullptr;
}

EGLContext makeCurrentContext(EGLDisplay display, EGLConfig config) {
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        log("headless GL: cannot create a context (0x%x)", eglGetError());
        return EGL_NO_CONTEXT;
    }
    // No surface is bound for drawing or reading, which works only where the driver supports
    // surfaceless contexts. On failure the context is destroyed here, as no object owns it yet.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        log("headless GL: cannot make the context current (0x%x)", eglGetError());
        eglDestroyContext(display, context);
        return EGL_NO_CONTEXT;
    }
    return context;
}

struct Framebuffer {
    GLuint framebuffer = 0, colour = 0, depth = 0;
};

// Leaves the framebuffer bound on return. The names are stored in `fb` before completeness is
// tested, so that the caller can take them over and delete them even when this returns false.
bool makeFramebuffer(Framebuffer& fb, int width, int height) {
    GL_CHECKED(glGenFramebuffers(1, &fb.framebuffer));
    GL_CHECKED(glGenRenderbuffers(1, &fb.colour));
    GL_CHECKED(glGenRenderbuffers(1, &fb.depth));
    GL_CHECKED(glBindRenderbuffer(GL_RENDERBUFFER, fb.colour));
    GL_CHECKED(glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height));
    GL_CHECKED(glBindRenderbuffer(GL_RENDERBUFFER, fb.depth));
    GL_CHECKED(glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height));
    GL_CHECKED(glBindFramebuffer(GL_FRAMEBUFFER, fb.framebuffer));
    GL_CHECKED(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                         fb.colour));
    GL_CHECKED(
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fb.depth));
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

std::unique_ptr<HeadlessGL> HeadlessGL::create(int width, int height) {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        log("headless GL: no EGL display (0x%x)", eglGetError());
        return nullptr;
    }
    EGLConfig config = chooseConfig(display);
    if (!config) return nullptr;
    EGLContext context = makeCurrentContext(display, config);
    if (context == EGL_NO_CONTEXT) return nullptr;
    std::unique_ptr<HeadlessGL> gl(new HeadlessGL());
    gl->display_ = display;
    gl->context_ = context;
    gl->width_ = width;
    gl->height_ = height;
    Framebuffer fb;
    const bool complete = makeFramebuffer(fb, width, height);
    gl->framebuffer_ = fb.framebuffer;
    gl->colour_ = fb.colour;
    gl->depth_ = fb.depth;
    if (!complete) {
        log("headless GL: the offscreen framebuffer is incomplete");
        return nullptr;
    }
    GL_CHECKED(glViewport(0, 0, width, height));
    return gl;
}

// Answers for the calling thread, and for any EGL context current there, not just one made by
// create.
bool HeadlessGL::isContextCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

HeadlessGL::~HeadlessGL() {
    auto display = static_cast<EGLDisplay>(display_);
    auto context = static_cast<EGLContext>(context_);
    // GL deletes names in whichever context is current, and in another context the same numbers
    // could belong to other objects. When this context is not current, its objects go with it as
    // it is destroyed, since it shares them with no other.
    if (eglGetCurrentContext() == context) {
        GL_CHECKED(glDeleteFramebuffers(1, &framebuffer_));
        GL_CHECKED(glDeleteRenderbuffers(1, &colour_));
        GL_CHECKED(glDeleteRenderbuffers(1, &depth_));
    }
    // Released first, because EGL puts off destroying a context that is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace engine
