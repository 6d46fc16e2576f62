#pragma once
// Every screen of the game opened the way a player reaches it, for benchmarks that stay on each
// screen: the tour's walk played by the replay runner, the game launched through the native
// entries on a 1024 x 768 headless context as a host does. Where the tour takes a shot, the
// walk hands the screen to its caller instead.
#include <functional>
#include <sstream>
#include <string>

#include "TestPaths.h"
#include "engine/Director.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayRunner.h"
#include "replay/ScriptParser.h"
#include "replay/TraceHooks.h"
#include "tour/TourWalk.h"

namespace scene_walk {

// The class of the running scene's layer; "" while none runs or a page turns.
inline std::string runningLayer() {
    const engine::Director& director = engine::Director::instance();
    if (!director.getRunningScene() || director.isInTransition()) return "";
    return replay::sceneClassName(director.getRunningScene());
}

class SceneWalk {
  public:
    SceneWalk() : runner_(options(), app_, trace_, errors_) {
        if (!runner_.begin()) problem_ = "the game did not start: " + errors_.str();
    }
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }

    // Script lines played by the replay runner; false (see problem()) when the run stops.
    bool play(const std::string& lines) {
        if (!ok()) return false;
        const replay::ParsedScript parsed = replay::parseScript(lines);
        if (parsed.error) return fail("bad script: " + *parsed.error);
        for (const replay::ScriptCommand& command : parsed.commands)
            if (!runner_.step(command)) return fail("the run stopped: " + errors_.str());
        return true;
    }

    // The tour's walk; `atStop` runs at each stop once its screen shows, and ends the walk by
    // returning false.
    bool walk(const std::function<bool(const tour::TourStop&)>& atStop) {
        const std::vector<tour::TourStop>& stops = tour::tourWalk();
        const replay::ParsedScript script = replay::parseScript(tour::tourScript(stops));
        if (script.error) return fail("the tour's script: " + *script.error);
        size_t next = 0;
        for (const replay::ScriptCommand& command : script.commands) {
            if (command.kind == replay::CommandKind::Dump) continue;
            if (command.kind != replay::CommandKind::Shot) {
                if (!ok() || !runner_.step(command))
                    return fail("the run stopped: " + errors_.str());
                continue;
            }
            const tour::TourStop& stop = stops.at(next++);
            if (runningLayer() != stop.layer)
                return fail("the walk reached '" + runningLayer() + "' where the tour has '" +
                            stop.layer + "' (" + stop.stem + ")");
            if (!atStop(stop)) return false;
        }
        return ok();
    }

    // How many times `text` stands in the trace so far (host calls, snapshots).
    size_t traced(const std::string& text) const {
        const std::string all = trace_.str();
        size_t count = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++count;
        return count;
    }

    bool fail(const std::string& problem) {
        if (problem_.empty()) problem_ = problem;
        return false;
    }

  private:
    static const replay::ReplayOptions& options() {
        static const replay::ReplayOptions walkOptions = [] {
            replay::ReplayOptions o;
            o.assets = testing_support::assetsDir();
            return o;
        }();
        return walkOptions;
    }

    replay::GameReplayApp app_;
    std::ostringstream trace_;
    std::ostringstream errors_;
    replay::ReplayRunner runner_;
    std::string problem_;
};

}  // namespace scene_walk
