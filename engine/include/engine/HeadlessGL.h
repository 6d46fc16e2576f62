#pragma once
// An OpenGL ES 2.0 context without a window (EGL, surfaceless, Mesa), for the replay host,
// tests, benchmarks and hosts that bring no drawing surface of their own. The drawing surface is
// an offscreen framebuffer of the given size, bound as framebuffer 0's stand-in.
#include <memory>
#include <string>

namespace engine {

class HeadlessGL {
  public:
    // Makes a context current with a colour+depth framebuffer of width x height pixels.
    // Returns nullptr (and logs why) when no context can be had.
    static std::unique_ptr<HeadlessGL> create(int width, int height);
    // Whether the calling thread has any EGL context current (its own or a host's).
    static bool isContextCurrent();
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The framebuffer the renderer draws the screen into.
    unsigned framebuffer() const { return framebuffer_; }

  private:
    HeadlessGL() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
