#pragma once
// Plays a replay script through the real window's input path: each command becomes the SDL
// events a person would cause (mouse buttons and motion, keys, the window minimised and
// restored), pushed into SDL's queue; the host's calls that no device makes (a message text, a
// view-scale text, the share callback, a screenshot, a dump) go as the host's own events. Time
// passes as in a replay: `wait` and `frames` hold the rest back for whole frames, and a drag
// lets one frame pass after its press and after each move.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/WindowPoints.h"
#include "replay/ScriptParser.h"

namespace desktop {

// Codes of the host's own SDL events; data1 points at the command's text.
enum class HostEventCode : Sint32 { Message, Scale, ShareDone, Shot, Dump };

class ScriptFeeder {
  public:
    struct Target {
        Uint32 windowId;
        Uint32 hostEventType;                // from SDL_RegisterEvents
        std::function<WindowSizes()> sizes;  // asked at each push: the window may change
    };
    ScriptFeeder(std::vector<replay::ScriptCommand> commands, Target target);
    // The pushed events point into the commands it holds.
    ScriptFeeder(const ScriptFeeder&) = delete;
    ScriptFeeder& operator=(const ScriptFeeder&) = delete;

    // Pushes every event due before the next frame.
    void feed();
    // A frame has run.
    void frameDone();
    bool finished() const { return next_ == steps_.size() && framesToWait_ == 0; }

  private:
    struct Step {
        enum class Kind { Mouse, Key, Window, Host, Frames } kind;
        Uint32 type = 0;       // Mouse: the SDL event type; Window: the window event
        engine::Vec2 at{};     // Mouse
        SDL_Keycode key = 0;   // Key
        HostEventCode code{};  // Host
        const std::string* text = nullptr;
        long frames = 0;  // Frames
    };
    void expand(const replay::ScriptCommand& command);
    void push(const Step& step);

    std::vector<replay::ScriptCommand> commands_;  // owns the texts the events point at
    std::vector<Step> steps_;
    size_t next_ = 0;
    long framesToWait_ = 0;
    Target target_;
};

}  // namespace desktop
