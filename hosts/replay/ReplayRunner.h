#pragma once
// Plays a parsed script against an app, headless: starts the core as a phone host does
// (renderer initialisation with the surface size, then the app's launch), then runs the
// commands frame by frame, writing the trace.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/HeadlessGL.h"
#include "engine/Touch.h"
#include "replay/FreshFolder.h"
#include "replay/ReplayApp.h"
#include "replay/ReplayOptions.h"
#include "replay/ScriptParser.h"
#include "replay/Trace.h"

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

  private:
    void startOver();
    bool start();
    bool execute(const ScriptCommand& command);
    void touch(engine::TouchPhase phase, engine::Vec2 designPoint);
    void drag(const ScriptCommand& command);
    void runFrames(long count);
    bool recreateSurface();
    bool shot(const std::string& name);
    void warn(int line, const std::string& message);
    bool fail(const std::string& message);
    void finish();

    const ReplayOptions& options_;
    ReplayApp& app_;
    Trace trace_;
    std::ostream& errors_;
    std::unique_ptr<FreshFolder> freshData_;  // without --data: this run's folder
    std::unique_ptr<engine::HeadlessGL> gl_;
};

}  // namespace replay
