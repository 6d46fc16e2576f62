#pragma once
// The desktop's drawing surface: one resizable SDL window with an OpenGL ES 2.0 context made
// through EGL (the engine asks EGL whether a host context is current).
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "desktop/WindowPoints.h"

namespace desktop {

class GameWindow {
  public:
    // The one line to say, before SDL starts, when there is nothing to show a window on: no X
    // or Wayland display and no video driver named (SDL_VIDEODRIVER). SDL itself would try
    // Wayland, print the library's own complaint and fall back to an invisible window.
    static std::optional<std::string> missingDisplay();
    // Null, with the reason in `error`, when there is no display or no GL ES 2.0.
    static std::unique_ptr<GameWindow> open(const std::string& title, int width, int height,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window in screen coordinates (mouse events) and its drawing surface in pixels.
    WindowSizes sizes() const;
    Uint32 id() const { return SDL_GetWindowID(window_); }
    void setTitle(const std::string& title);

    // What a phone does when its surface goes away and comes back: the context is destroyed
    // and a new one made current. False when no new context could be made.
    bool recreateContext(std::string& error);
    void present();

  private:
    GameWindow() = default;
    bool makeContext(std::string& error);
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace desktop
