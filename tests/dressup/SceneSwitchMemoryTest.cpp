// The whole game walked over and over, both characters, by the whole-game scripts under the
// replay runner: after the last round the process holds no more resident memory and no more GL
// textures than after its first rounds (at most 1.05 times), so leaving a scene gives back what
// it took; and the GL textures hold little more than the pictures held at that moment (at most
// 1.15 times their bytes), so atlas pages give back the space of pictures gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ResidentMemory.h"
#include "TestPaths.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TextureCache.h"
#include "engine/TextureMemory.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayRunner.h"
#include "replay/ScriptParser.h"

namespace {

using replay::ScriptCommand;

// A tiny surface: the run is about what scenes keep, and pixels cost time.
constexpr int kSurfaceWidth = 64, kSurfaceHeight = 48;
constexpr double kAllowedGrowth = 1.05;
constexpr double kAllowedOverHeld = 1.15;
// Scene switches walked in the test; SANTA_SCENE_SWITCHES asks for more (./dev switches runs
// 1000).
constexpr long kTestSwitches = 150;
// Over the short run the allocator's and the driver's pools still settle on a busy machine (up
// to 1.09 times seen); the leak this guards against grew 1.27 times in as many switches. The
// long run holds resident memory to kAllowedGrowth.
constexpr long kLongRun = 1000;
constexpr double kAllowedShortRunGrowth = 1.2;
// ./dev bench collects the lines that start with this into its summary.
constexpr const char* kReportMarker = "report: ";
constexpr long kKiB = 1024;

long switchesWanted() {
    const char* asked = std::getenv("SANTA_SCENE_SWITCHES");
    return asked ? std::atol(asked) : kTestSwitches;
}

std::vector<ScriptCommand> commandsOf(const std::string& lines) {
    const replay::ParsedScript parsed = replay::parseScript(lines);
    EXPECT_FALSE(parsed.error) << *parsed.error;
    return parsed.commands;
}

std::vector<ScriptCommand> scriptCommands(const char* name) {
    return commandsOf(testing_support::readFile(testing_support::sourceDir() + "/tests/scripts/" +
                                                name + ".replay"));
}

bool sameCommand(const ScriptCommand& a, const ScriptCommand& b) {
    return a.kind == b.kind && a.numbers == b.numbers && a.text == b.text;
}

// The class of the running scene's layer; "" while none runs or a page turns.
std::string runningLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->isTransition()) return "";
    engine::Layer* layer = scene->mainLayer();
    return layer ? layer->className() : "";
}

replay::ReplayOptions tinySurface() {
    replay::ReplayOptions options;
    options.assets = testing_support::assetsDir();
    options.surfaceWidth = kSurfaceWidth;
    options.surfaceHeight = kSurfaceHeight;
    return options;
}

double overHeld(const engine::TextureMemory& textures) {
    return double(textures.bytes) / double(textures.heldBytes);
}

void printMemory(const std::string& when, long resident, const engine::TextureMemory& textures) {
    std::printf("%smemory %s: resident %ld KiB, GL textures %zu KiB (%zu textures)\n",
                kReportMarker, when.c_str(), resident / kKiB, textures.bytes / kKiB,
                textures.textures);
    std::printf("%stextures %s: GL %zu KiB against held pictures %zu KiB (%.3f times)\n",
                kReportMarker, when.c_str(), textures.bytes / kKiB, textures.heldBytes / kKiB,
                overHeld(textures));
}

// The scripts played by the replay runner, as the replay host plays them; every frame that shows
// a new screen counts as a switch.
class SceneSwitches : public ::testing::Test {
  protected:
    void SetUp() override {
        runner.setFrameCheck([this]() -> std::optional<std::string> {
            const std::string now = runningLayer();
            if (now.empty() || now == shown) return std::nullopt;
            // The first screen of the launch follows none.
            if (!shown.empty()) ++switches;
            shown = now;
            return std::nullopt;
        });
        ASSERT_TRUE(runner.begin()) << errors.str();
    }

    void play(const ScriptCommand& command) {
        ASSERT_TRUE(runner.step(command)) << "line " << command.line << ": " << errors.str();
    }

    // The commands both scripts open with, up to the main menu, played once.
    void openMainMenu() {
        while (head < girl.size() && runningLayer() != "HelloWorld")
            play(girl[head++]);
        ASSERT_EQ(runningLayer(), "HelloWorld");
        for (size_t i = 0; i < head; ++i)
            ASSERT_TRUE(sameCommand(girl[i], man[i])) << "line " << girl[i].line;
    }

    // Each character's game from the main menu to character select, and back.
    void round() {
        for (const auto* game : {&girl, &man}) {
            for (size_t i = head; i < game->size() && !HasFatalFailure(); ++i)
                play((*game)[i]);
            ASSERT_EQ(runningLayer(), "level_sel");
            for (const ScriptCommand& command : backToMainMenu)
                play(command);
            ASSERT_EQ(runningLayer(), "HelloWorld");
        }
        ++rounds;
    }

    const std::vector<ScriptCommand> girl = scriptCommands("girl_game");
    const std::vector<ScriptCommand> man = scriptCommands("man_game");
    const std::vector<ScriptCommand> backToMainMenu = commandsOf("back\nframes 1\n");
    size_t head = 0;
    std::string shown;
    long switches = 0, rounds = 0;

    const replay::ReplayOptions options = tinySurface();
    replay::GameReplayApp app;
    std::ostream nowhere{nullptr};
    std::ostringstream errors;
    replay::ReplayRunner runner{options, app, nowhere, errors};
};

TEST_F(SceneSwitches, ResidentMemoryAndTexturesStayFlatOverHundredsOfSwitches) {
    if (!testing_support::kResidentMemoryTellsLeaks) GTEST_SKIP() << "under a sanitizer";
    openMainMenu();
    const long opening = switches;
    round();
    const long perRound = switches - opening;
    const engine::TextureMemory firstRound = engine::textureMemory();
    printMemory("after round 1 (" + std::to_string(switches) + " switches)",
                testing_support::residentBytes(), firstRound);
    EXPECT_LE(overHeld(firstRound), kAllowedOverHeld);
    // A second round before the baseline: the driver's and the allocator's pools reach their
    // working size.
    round();
    const long residentSettled = testing_support::residentBytes();
    const engine::TextureMemory texturesSettled = engine::textureMemory();
    const long wanted = switchesWanted();
    while (switches < wanted && !HasFatalFailure())
        round();
    const long resident = testing_support::residentBytes();
    const engine::TextureMemory textures = engine::textureMemory();
    printMemory(
        "after " + std::to_string(switches) + " switches (" + std::to_string(rounds) + " rounds)",
        resident, textures);
    std::printf(
        "%ld switches (%ld a round): resident %ld -> %ld KiB, textures %zu -> "
        "%zu (%zu -> %zu KiB) from round 2 on\n",
        switches, perRound, residentSettled / kKiB, resident / kKiB, texturesSettled.textures,
        textures.textures, texturesSettled.bytes / kKiB, textures.bytes / kKiB);
    EXPECT_GE(switches, wanted);
    const double allowed = wanted >= kLongRun ? kAllowedGrowth : kAllowedShortRunGrowth;
    EXPECT_LE(double(resident), allowed * double(residentSettled));
    EXPECT_LE(double(textures.textures), kAllowedGrowth * double(texturesSettled.textures));
    EXPECT_LE(double(textures.bytes), kAllowedGrowth * double(texturesSettled.bytes));
    EXPECT_LE(overHeld(textures), kAllowedOverHeld);
}

TEST_F(SceneSwitches, EveryPurgeOnTheWayLeavesNoTextureThatNothingUses) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    std::vector<size_t> unusedAfterPurges;
    cache.setHook([&](const std::string& what) {
        if (what == "remove-unused") unusedAfterPurges.push_back(cache.unusedCount());
    });
    openMainMenu();
    round();
    cache.setHook({});
    ASSERT_FALSE(unusedAfterPurges.empty()) << "the baths' buttons purge";
    EXPECT_EQ(unusedAfterPurges, std::vector<size_t>(unusedAfterPurges.size(), 0));
}

}  // namespace
