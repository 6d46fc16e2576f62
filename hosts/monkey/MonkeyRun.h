#pragma once
// A seeded monkey run: random events for whichever screen shows, played through the replay
// runner (so through the core's entries, as a host plays them), with the tree checked after
// every frame. A run is a replay script, so the events up to a fault replay it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "replay/ArtFolder.h"
#include "replay/ReplayRunner.h"

namespace monkey {

struct MonkeyConfig {
    unsigned seed = 1;
    long events = 10000;
    std::string assets = replay::defaultArtFolder();
    // Small: drawing is software, and the run is about the game's logic.
    int surfaceWidth = 256, surfaceHeight = 192;
};

// A lost surface every so many events, every second one coming back at another size.
inline constexpr long kSurfaceLossEvery = 10000;
inline constexpr float kLostSurfaceGrowth = 1.25f;

// Screen classes by visits, and per screen how often each hot spot was pressed.
struct MonkeyTally {
    std::map<std::string, long> visits;
    std::map<std::string, std::map<std::string, long>> presses;
};

struct MonkeyFault {
    long event;  // 1-based: the check failed after this event's frames
    std::string problem;
    std::vector<std::string> events;  // the events so far, as replay lines each
};

struct MonkeyResult {
    MonkeyTally tally;
    long eventsRun = 0;
    std::optional<MonkeyFault> fault;
};

using FrameCheck = replay::ReplayRunner::FrameCheck;

// The tree check over the screen classes of the hot-spot table.
FrameCheck treeCheck();

// Told the number of events played so far, every so many events (long runs say how far they are).
using Progress = std::function<void(long eventsRun)>;
inline constexpr long kProgressEvery = 10000;

MonkeyResult runMonkey(const MonkeyConfig& config, const FrameCheck& check,
                       const Progress& progress = {});

// The whole replay script of those events (the first frame runs first).
std::string monkeyScript(const std::vector<std::string>& events);

// What the check finds when those events are replayed, or nothing.
std::optional<std::string> replayProblem(const std::vector<std::string>& events,
                                         const MonkeyConfig& config, const FrameCheck& check);
// The same for a whole script, as a fault leaves it.
std::optional<std::string> scriptProblem(const std::string& script, const MonkeyConfig& config,
                                         const FrameCheck& check);

}  // namespace monkey
