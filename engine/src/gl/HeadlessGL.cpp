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
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay)
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display;
}

}  // namespace

std::unique_ptr<HeadlessGL> HeadlessGL::create(int width, int height) {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        log("headless GL: no EGL display (0x%x)", eglGetError());
        return nullptr;
    }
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
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        // Surfaceless contexts need no surface type.
        const EGLint anyConfig[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
        if (!eglChooseConfig(display, anyConfig, &config, 1, &count) || count == 0) {
            log("headless GL: no ES 2.0 config (0x%x)", eglGetError());
            return nullptr;
        }
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        log("headless GL: cannot create a context (0x%x)", eglGetError());
        return nullptr;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        log("headless GL: cannot make the context current (0x%x)", eglGetError());
        eglDestroyContext(display, context);
        return nullptr;
    }
    std::unique_ptr<HeadlessGL> gl(new HeadlessGL());
    gl->display_ = display;
    gl->context_ = context;
    gl->width_ = width;
    gl->height_ = height;
    GL_CHECKED(glGenFramebuffers(1, &gl->framebuffer_));
    GL_CHECKED(glGenRenderbuffers(1, &gl->colour_));
    GL_CHECKED(glGenRenderbuffers(1, &gl->depth_));
    GL_CHECKED(glBindRenderbuffer(GL_RENDERBUFFER, gl->colour_));
    GL_CHECKED(glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height));
    GL_CHECKED(glBindRenderbuffer(GL_RENDERBUFFER, gl->depth_));
    GL_CHECKED(glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height));
    GL_CHECKED(glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer_));
    GL_CHECKED(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                         gl->colour_));
    GL_CHECKED(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                         gl->depth_));
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("headless GL: the offscreen framebuffer is incomplete");
        return nullptr;
    }
    GL_CHECKED(glViewport(0, 0, width, height));
    return gl;
}

bool HeadlessGL::isContextCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

HeadlessGL::~HeadlessGL() {
    auto display = static_cast<EGLDisplay>(display_);
    auto context = static_cast<EGLContext>(context_);
    if (eglGetCurrentContext() == context) {
        GL_CHECKED(glDeleteFramebuffers(1, &framebuffer_));
        GL_CHECKED(glDeleteRenderbuffers(1, &colour_));
        GL_CHECKED(glDeleteRenderbuffers(1, &depth_));
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace engine
