/*
 * Plays random events through the replay runner, counts screens and presses, and stops at the
 * first problem. In runMonkey the screen that shows decides the next event, which is recorded and
 * then played, so the list includes the event that failed. Replaying builds a new MonkeyPlayer and
 * feeds it the same first frame and lines. The current screen is read from the Director singleton,
 * so it is asked for only after the player has begun.
 */
#include "monkey/MonkeyRun.h"

#include <cmath>
#include <sstream>

#include "engine/Director.h"
#include "monkey/HotSpots.h"
#include "monkey/MonkeyEvents.h"
#include "monkey/TreeCheck.h"
#include "replay/GameReplayApp.h"
#include "replay/TraceHooks.h"

namespace monkey {
namespace {

// Played before the first event both in a live run and in monkeyScript; if the two differed, a
// replay would be out of step with the run it repeats.
constexpr const char* kFirstFrame = "frames 1\n";

replay::ReplayOptions replayOptions(const MonkeyConfig& config) {
    replay::ReplayOptions options;
    options.assets = config.assets;
    options.surfaceWidth = config.surfaceWidth;
    options.surfaceHeight = config.surfaceHeight;
    return options;
}

// The monkey's runner: the game under the replay runner, no trace kept.
class MonkeyPlayer {
  public:
    MonkeyPlayer(const MonkeyConfig& config, const FrameCheck& check)
        : options_(replayOptions(config)), runner_(options_, app_, nowhere_, errors_) {
        runner_.setFrameCheck(check);
    }

    // Plays those lines; the problem found, or nothing.
    std::optional<std::string> play(const std::string& lines) {
        // All lines are parsed before the first is played, so a malformed line means that none of
        // them runs.
        replay::ParsedScript parsed = replay::parseScript(lines);
        if (parsed.error) return "bad event: " + *parsed.error;
        for (const replay::ScriptCommand& command : parsed.commands)
            if (!runner_.step(command)) return problem();
        return std::nullopt;
    }
    std::optional<std::string> begin() {
        if (!runner_.begin()) return problem();
        return std::nullopt;
    }

  private:
    // Called after the runner has refused to go on. A failed frame check explains itself;
    // otherwise the text the runner wrote to errors_ is the reason.
    std::string problem() const {
        if (runner_.frameProblem()) return *runner_.frameProblem();
        return "the run stopped: " + errors_.str();
    }

    replay::ReplayOptions options_;
    replay::GameReplayApp app_;
    // A stream without a buffer drops whatever is written to it, which is how the trace is
    // discarded.
    std::ostream nowhere_{nullptr};
    std::ostringstream errors_;
    // Must stay the last member: it is constructed with the four above, so they have to exist
    // before it and outlive it.
    replay::ReplayRunner runner_;
};

// The screen that takes touches now; "" while none does (a page turn).
std::string screenNow() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || engine::Director::instance().isInTransition()) return "";
    return replay::sceneClassName(scene);
}

// Losses count from 1 and the odd ones grow: at 256x192 the first comes back as 320x240, the
// second as 256x192 again. The frame at the end makes the check run on the new surface.
std::string surfaceLoss(const MonkeyConfig& config, long loss) {
    const bool grown = loss % 2 == 1;
    const float growth = grown ? kLostSurfaceGrowth : 1.0f;
    return "surface " + std::to_string(std::lround(float(config.surfaceWidth) * growth)) + " " +
           std::to_string(std::lround(float(config.surfaceHeight) * growth)) + "\nframes 1\n";
}

}  // namespace

FrameCheck treeCheck() {
    return [] {
        return treeProblem([](const std::string& layer) { return hotSpotsOf(layer) != nullptr; });
    };
}

std::string monkeyScript(const std::vector<std::string>& events) {
    std::string script = kFirstFrame;
    for (const std::string& event : events)
        script += event;
    return script;
}

MonkeyResult runMonkey(const MonkeyConfig& config, const FrameCheck& check,
                       const Progress& progress) {
    MonkeyResult result;
    MonkeyEvents hands(config.seed);
    std::vector<std::string> events;
    MonkeyPlayer player(config, check);
    // Copies the events recorded so far into the fault. Event 0 stands for a problem before any
    // event was played, with an empty list.
    auto fail = [&](long event, const std::string& problem) {
        result.fault = MonkeyFault{event, problem, events};
        return result;
    };
    if (std::optional<std::string> problem = player.begin()) return fail(0, *problem);
    if (std::optional<std::string> problem = player.play(kFirstFrame)) return fail(0, *problem);
    std::string last;
    auto noteScreen = [&] {
        const std::string screen = screenNow();
        // Counts changes of screen. A page turn leaves the last screen as it was, so A, turn, A is
        // one visit, while A, turn, B, turn, A is three.
        if (!screen.empty() && screen != last) ++result.tally.visits[screen];
        if (!screen.empty()) last = screen;
        return screen;
    };
    std::string screen = noteScreen();
    for (long i = 1; i <= config.events; ++i) {
        MonkeyEvent event;
        // These events take nothing from the random draws; they stand in place of a drawn event
        // and count towards config.events.
        if (i % kSurfaceLossEvery == 0)
            event.script = surfaceLoss(config, i / kSurfaceLossEvery);
        else
            event = hands.next(screen);
        events.push_back(event.script);
        // Counted under the screen that showed when the event was chosen, even if the press leads
        // to another. A named spot implies a screen with a row, so the key is not empty here.
        if (event.pressed) ++result.tally.presses[screen][*event.pressed];
        result.eventsRun = i;
        if (std::optional<std::string> problem = player.play(event.script))
            return fail(i, *problem);
        screen = noteScreen();
        if (progress && i % kProgressEvery == 0) progress(i);
    }
    return result;
}

std::optional<std::string> replayProblem(const std::vector<std::string>& events,
                                         const MonkeyConfig& config, const FrameCheck& check) {
    return scriptProblem(monkeyScript(events), config, check);
}

// The player is built anew for each call, and the script must bring its own first frame, as those
// from monkeyScript do.
std::optional<std::string> scriptProblem(const std::string& script, const MonkeyConfig& config,
                                         const FrameCheck& check) {
    MonkeyPlayer player(config, check);
    if (std::optional<std::string> problem = player.begin()) return problem;
    return player.play(script);
}

}  // namespace monkey
