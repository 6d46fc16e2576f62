#pragma once
// Every screen of the game opened the way a player reaches it, for benchmarks that stay on each
// screen: the tour's walk played by the replay runner, the game launched through the native
// entries on a 1024 x 768 headless context as a host does. Where the tour takes a shot, the
// walk hands the screen to its caller instead.
#include <GLES2/gl2.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
            // The scripts' own shots go to a folder of the run, not the caller's current one.
            o.shots = testing_support::makeTempDir("scene-walk-shots");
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

// Frames run on a screen before it is measured: its entrance and first uploads are not its
// steady cost.
inline constexpr int kWarmUpFrames = 30;

// Runs `count` frames and waits for the driver to draw them.
inline void runFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine::Director::instance().mainLoop();
    glFinish();
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The tour's stops that the frame benchmarks measure, with their names in the tables; the others
// (the creams) are passed.
struct MeasuredStop {
    const char* stem;
    const char* screen;
};
inline constexpr MeasuredStop kMeasuredStops[] = {
    {"splash", "splash"},
    {"main-menu", "main menu"},
    {"settings", "main menu, settings panel open"},
    {"character-select", "character select"},
    {"girl-bath", "girl bath"},
    {"man-bath", "man bath"},
    {"man-salon", "man salon, 95 strands"},
    {"man-dressup", "man dress-up room"},
    {"girl-salon", "girl salon, 95 strands"},
    {"girl-dressup", "girl dress-up room"},
    {"picture", "picture scene"},
};

inline const MeasuredStop* measuredStop(std::string_view stem) {
    for (const MeasuredStop& m : kMeasuredStops)
        if (stem == m.stem) return &m;
    return nullptr;
}

// Turns of the page from the main menu to character select and back by its back button (design
// points of the menu's play picture and of the back button), every frame of each measured.
inline constexpr int kPageTurns = 4;
inline constexpr const char* kTurnToCharacterSelect = "tap 508 280\n";
inline constexpr const char* kTurnToMainMenu = "tap 70 90\n";
// A page turn that has not ended after this many frames is stuck.
inline constexpr int kMostPageTurnFrames = 120;

// From the main menu, kPageTurns turns each way: `frame()` runs and measures one main loop, and
// `keep(cost, n)` takes the cost of the turn's frame n (0 is its first) while the page turns.
template <typename Frame, typename Keep>
bool playPageTurns(SceneWalk& walk, Frame frame, Keep keep) {
    for (int turn = 0; turn < 2 * kPageTurns; ++turn) {
        const bool out = turn % 2 == 0;
        if (!walk.play(out ? kTurnToCharacterSelect : kTurnToMainMenu)) return false;
        int n = 0;
        for (; n < kMostPageTurnFrames; ++n) {
            const auto cost = frame();
            if (!engine::Director::instance().isInTransition()) break;
            keep(cost, n);
        }
        if (n == 0 || n == kMostPageTurnFrames)
            return walk.fail(out ? "no page turn to character select"
                                 : "no page turn back to the main menu");
    }
    if (runningLayer() != "HelloWorld")
        return walk.fail("the page turns did not end on the main menu");
    return true;
}

}  // namespace scene_walk
