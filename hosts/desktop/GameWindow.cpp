/*
 * Opens an SDL window with an OpenGL ES 2.0 context and owns both, together with SDL's video
 * subsystem. open() starts the subsystem; once the GameWindow object exists, its destructor cleans
 * up, so later failures just return null. recreateContext() replaces the context under the same
 * window, and the GL objects of the old one are lost with it.
 */
#include "desktop/GameWindow.h"

#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

// SDL falls back to these with no display at all; nobody would see the window. Asked for by
// name (SDL_VIDEODRIVER), they are taken.
bool invisible(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A variable that is set but empty counts as unset.
bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

std::optional<std::string> GameWindow::missingDisplay() {
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")) return std::nullopt;
    return "no display (DISPLAY and WAYLAND_DISPLAY are unset); santa-salon tour shows every "
           "screen without one";
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, int width, int height,
                                             std::string& error) {
    // On X11 SDL would otherwise pick GLX, and the core would not see the context.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // The driver SDL chose is known only after the subsystem has started, so the check comes here.
    // A driver named in the environment is accepted even if it is invisible.
    if (invisible(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER")) {
        error =
            std::string("no display (only SDL's ") + SDL_GetCurrentVideoDriver() + " video driver)";
        // No GameWindow exists yet whose destructor could do this.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    std::unique_ptr<GameWindow> window(new GameWindow);
    window->window_ = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!window->makeContext(error)) return nullptr;
    return window;
}

GameWindow::~GameWindow() {
    // The context goes before the window it was made for, and the subsystem after both.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::makeContext(std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ES 2.0 context: ") + SDL_GetError();
        return false;
    }
    // Frames are paced by the host; vsync only keeps them from tearing.
    SDL_GL_SetSwapInterval(1);
    return true;
}

bool GameWindow::recreateContext(std::string& error) {
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    // On failure context_ stays null and the window stays open without a context; the destructor
    // copes with that.
    return makeContext(error);
}

// The two sizes differ on a high-DPI screen: a window 1024 wide may have a surface of 2048 pixels.
WindowSizes GameWindow::sizes() const {
    WindowSizes s{};
    SDL_GetWindowSize(window_, &s.width, &s.height);
    SDL_GL_GetDrawableSize(window_, &s.pixelWidth, &s.pixelHeight);
    return s;
}

void GameWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void GameWindow::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
