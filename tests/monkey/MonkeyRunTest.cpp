// A seeded monkey run goes everywhere and presses everything without breaking the tree; a
// fault it finds leaves a script that fails again when replayed, and a shorter one that does.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "monkey/HotSpots.h"
#include "monkey/MonkeyCommand.h"
#include "monkey/MonkeyRun.h"
#include "monkey/ScriptShrink.h"
#include "monkey/TreeCheck.h"
#include "replay/ScriptParser.h"
#include "replay/TraceHooks.h"

namespace {

// The run is about the game's logic: a tiny surface keeps the software drawing cheap.
constexpr int kTestSurfaceWidth = 64, kTestSurfaceHeight = 48;

monkey::MonkeyConfig config(unsigned seed, long events) {
    monkey::MonkeyConfig c;
    c.seed = seed;
    c.events = events;
    c.assets = TEST_ASSETS_DIR;
    c.surfaceWidth = kTestSurfaceWidth;
    c.surfaceHeight = kTestSurfaceHeight;
    return c;
}

// 12,000 events over four seeds, so that they run side by side; the long runs are ./dev soak's.
constexpr long kEventsPerSeed = 3000;

class SeededMonkey : public ::testing::TestWithParam<unsigned> {};

// A short run presses most of a screen's hot spots; `monkey` runs of 12,000 events and more
// press every one (its tally says so).
constexpr double kLeastShareOfHotSpotsPressed = 0.8;

TEST_P(SeededMonkey, ReachesEveryScreenAndPressesMostHotSpotsWithTheTreeSound) {
    monkey::MonkeyResult result =
        monkey::runMonkey(config(GetParam(), kEventsPerSeed), monkey::treeCheck());
    ASSERT_FALSE(result.fault) << "event " << result.fault->event << ": " << result.fault->problem;
    EXPECT_EQ(result.eventsRun, kEventsPerSeed);
    for (const monkey::ScreenHotSpots& row : monkey::screenHotSpots()) {
        EXPECT_GT(result.tally.visits[row.layer], 0) << row.layer;
        size_t pressed = 0;
        for (const monkey::HotSpot& spot : row.spots)
            pressed += result.tally.presses[row.layer][spot.name] > 0;
        EXPECT_GE(double(pressed), kLeastShareOfHotSpotsPressed * double(row.spots.size()))
            << row.layer << ": " << pressed << " of " << row.spots.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededMonkey, ::testing::Values(1u, 2u, 3u, 4u));

// A fault planted on character select: the check fails once the monkey gets there.
const char* const kPlanted = "planted";
monkey::FrameCheck plantedFault() {
    return []() -> std::optional<std::string> {
        const engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (replay::sceneClassName(scene) == "level_sel")
            return std::string(kPlanted) + ": on character select";
        return std::nullopt;
    };
}

TEST(MonkeyRun, AFaultLeavesAScriptThatReplaysItAndAShorterOne) {
    const monkey::MonkeyConfig c = config(2, 5000);
    monkey::MonkeyResult result = monkey::runMonkey(c, plantedFault());
    ASSERT_TRUE(result.fault);
    const monkey::MonkeyFault& fault = *result.fault;
    EXPECT_EQ(monkey::problemKind(fault.problem), kPlanted);
    EXPECT_EQ(long(fault.events.size()), fault.event);

    const replay::ParsedScript script =
        replay::parseScript(monkey::faultScript(c, fault, fault.events));
    EXPECT_FALSE(script.error) << *script.error;
    std::optional<std::string> again = monkey::replayProblem(fault.events, c, plantedFault());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, fault.problem);
    // Without its last event the run has not failed yet.
    std::vector<std::string> before(fault.events.begin(), fault.events.end() - 1);
    EXPECT_FALSE(monkey::replayProblem(before, c, plantedFault()));

    std::vector<std::string> shorter =
        monkey::shrinkEvents(fault.events, fault.problem, c, plantedFault());
    EXPECT_LT(shorter.size(), fault.events.size());
    std::optional<std::string> shortened = monkey::replayProblem(shorter, c, plantedFault());
    ASSERT_TRUE(shortened);
    EXPECT_EQ(monkey::problemKind(*shortened), kPlanted);
}

}  // namespace
