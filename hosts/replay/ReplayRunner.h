#pragma once
// Plays a parsed script against an app, headless: starts the core as a phone host does
// (renderer initialisation with the surface size, then the app's launch), then runs the
// commands frame by frame, writing the trace.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/HeadlessGL.h"
#include "engine/Touch.h"
#include "replay/AudioOut.h"
#include "replay/FreshFolder.h"
#include "replay/ReplayApp.h"
#include "replay/ReplayOptions.h"
#include "replay/ScriptParser.h"
#include "replay/Trace.h"
#include "replay/TraceHooks.h"

namespace replay {

// Exit statuses of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;    // a crash or a failed start
inline constexpr int kExitBadInput = 2;  // a bad script line or command line

// Reads and parses the script file, checks the options against the app, and runs it.
// Messages go to `errors`.
int runReplay(const ReplayOptions& options, ReplayApp& app, std::ostream& trace,
              std::ostream& errors);

class ReplayRunner {
  public:
    ReplayRunner(const ReplayOptions& options, ReplayApp& app, std::ostream& trace,
                 std::ostream& errors);
    ~ReplayRunner();
    ReplayRunner(const ReplayRunner&) = delete;
    ReplayRunner& operator=(const ReplayRunner&) = delete;

    // The whole run, start to tear-down; the exit status.
    int run(const std::vector<ScriptCommand>& commands);

    // The same run a command at a time, for a host that chooses each command from what the
    // game shows: begin, then steps while they succeed; the destructor tears down.
    bool begin();
    bool step(const ScriptCommand& command);

    // Looked at after every frame; a problem stops the run, and step() returns false.
    using FrameCheck = std::function<std::optional<std::string>()>;
    void setFrameCheck(FrameCheck check) { frameCheck_ = std::move(check); }
    const std::optional<std::string>& frameProblem() const { return frameProblem_; }

  private:
    void startOver();
    bool start();
    bool execute(const ScriptCommand& command);
    void touch(engine::TouchPhase phase, engine::Vec2 designPoint);
    void drag(const ScriptCommand& command);
    void runFrames(long count);
    bool recreateSurface(const std::vector<float>& size);
    bool shot(const std::string& name);
    void warn(int line, const std::string& message);
    bool fail(const std::string& message);
    bool crashed(const std::exception& e);
    bool writeAudio();
    void finish();

    const ReplayOptions& options_;
    ReplayApp& app_;
    Trace trace_;
    std::ostream& errors_;
    std::unique_ptr<FreshFolder> freshData_;  // without --data: this run's folder
    std::unique_ptr<engine::HeadlessGL> gl_;
    std::unique_ptr<AudioOut> audioOut_;  // with --audio-out
    std::unique_ptr<TraceHooks> hooks_;
    // `surface W H` changes it.
    int surfaceWidth_, surfaceHeight_;
    FrameCheck frameCheck_;
    std::optional<std::string> frameProblem_;
};

}  // namespace replay
