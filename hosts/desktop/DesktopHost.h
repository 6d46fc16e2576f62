#pragma once
// The desktop host: the game in a real window. It starts the core through the entries a phone's
// host calls, feeds it the mouse as the finger, keys as the back key and the host's other
// calls, minimising and restoring as the life events, and runs its frames at 60 per second.
// With a recorder, what the core receives is written as a replay script as it happens; with
// --audio-out, what it plays is also mixed down, frame by frame, and written at the end.
#include <SDL.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/GameWindow.h"
#include "desktop/HostKeys.h"
#include "desktop/HostOverlay.h"
#include "desktop/HostRoles.h"
#include "desktop/PlayOptions.h"
#include "desktop/Recorder.h"
#include "desktop/ScriptFeeder.h"
#include "replay/AudioOut.h"
#include "replay/ScriptParser.h"

namespace desktop {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // no window SDL could open, no GL, a failed start
inline constexpr int kExitBadInput = 2;  // a bad command line, script or folder; no display

class DesktopHost {
  public:
    DesktopHost(PlayOptions options, std::ostream& console, std::ostream& errors);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Until the window closes, or the frame limit; the exit status.
    int run(std::vector<replay::ScriptCommand> script);

  private:
    bool start();
    bool checkFolders();
    bool makeDataFolder();
    bool startRecording();
    bool writeAudio();
    void touch(engine::TouchPhase phase, engine::Vec2 surface);
    void record(replay::CommandKind kind, const std::string& text = {});
    void shareDone();
    void frame();
    void handle(const SDL_Event& event);
    void mouseButton(const SDL_MouseButtonEvent& button);
    void mouseMotion(const SDL_MouseMotionEvent& motion);
    void key(const SDL_KeyboardEvent& key);
    void windowEvent(const SDL_WindowEvent& window);
    void hostEvent(const SDL_UserEvent& user);
    void perform(HostAction action);
    void sendMessage(const std::string& text);
    void requestScale(const std::string& text);
    bool newSurface();
    void shot(const std::string& name);
    void background();
    void foreground();
    WindowSizes sizes() const;
    engine::Vec2 surfacePoint(int x, int y) const;
    bool fail(const std::string& message);
    void finish();

    PlayOptions options_;
    std::string data_;  // the data folder, once checked
    std::ostream& console_;
    std::ostream& errors_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<HostOverlay> overlay_;
    std::unique_ptr<HostRoles> roles_;
    std::unique_ptr<ScriptFeeder> feeder_;
    std::unique_ptr<Recorder> recorder_;
    std::unique_ptr<replay::AudioOut> audioOut_;  // with --audio-out
    Uint32 hostEventType_ = 0;
    bool quit_ = false, failed_ = false, inBackground_ = false;
    bool fingerDown_ = false, clickTaken_ = false;
    long frames_ = 0;
    bool sdlStarted_ = false, coreStarted_ = false;
};

}  // namespace desktop
