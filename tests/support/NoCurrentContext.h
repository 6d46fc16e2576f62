#pragma once
// No GL context current on this thread while it lives, then the one before it again: the GL
// objects asked for meanwhile (a render target's storage) cannot be made.
#include <EGL/egl.h>

namespace testing_support {

class NoCurrentContext {
  public:
    NoCurrentContext()
        : display_(eglGetCurrentDisplay()),
          draw_(eglGetCurrentSurface(EGL_DRAW)),
          read_(eglGetCurrentSurface(EGL_READ)),
          context_(eglGetCurrentContext()) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    ~NoCurrentContext() { eglMakeCurrent(display_, draw_, read_, context_); }
    NoCurrentContext(const NoCurrentContext&) = delete;
    NoCurrentContext& operator=(const NoCurrentContext&) = delete;

  private:
    EGLDisplay display_;
    EGLSurface draw_, read_;
    EGLContext context_;
};

}  // namespace testing_support
