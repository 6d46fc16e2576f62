// The whole game walked over and over, both characters, by the whole-game scripts: after the
// last round the process holds no more resident memory and no more GL textures than after the
// first (at most 1.05 times), so leaving a scene gives back what it took.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ResidentMemory.h"
#include "TestPaths.h"
#include "app/CoreEntries.h"
#include "engine/TextureCache.h"
#include "engine/TextureMemory.h"
#include "replay/ScriptParser.h"

namespace {

using replay::CommandKind;
using replay::ScriptCommand;

// A tiny surface: the run is about what scenes keep, and pixels cost time.
constexpr int kSurfaceWidth = 64, kSurfaceHeight = 48;
constexpr double kAllowedGrowth = 1.05;
// Scene switches walked in the test; SANTA_SCENE_SWITCHES asks for more (./dev switches runs
// 1000).
constexpr long kTestSwitches = 150;
// Over the short run the allocator's and the driver's pools still settle on a busy machine (up
// to 1.09 times seen); the leak this guards against grew 1.27 times in as many switches. The
// long run holds resident memory to kAllowedGrowth.
constexpr long kLongRun = 1000;
constexpr double kAllowedShortRunGrowth = 1.2;

long switchesWanted() {
    const char* asked = std::getenv("SANTA_SCENE_SWITCHES");
    return asked ? std::atol(asked) : kTestSwitches;
}

std::vector<ScriptCommand> scriptCommands(const char* name) {
    const replay::ParsedScript parsed = replay::parseScript(testing_support::readFile(
        testing_support::sourceDir() + "/tests/scripts/" + name + ".replay"));
    EXPECT_FALSE(parsed.error) << *parsed.error;
    return parsed.commands;
}

bool sameCommand(const ScriptCommand& a, const ScriptCommand& b) {
    return a.kind == b.kind && a.numbers == b.numbers && a.text == b.text;
}

class SceneSwitches : public testing_support::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launchOnSurface(kSurfaceWidth, kSurfaceHeight);
        shown = runningLayer();
    }

    // One frame, counting a new running screen as a switch.
    void frame() {
        frames(1);
        const std::string now = runningLayer();
        if (now.empty() || now == shown) return;
        shown = now;
        ++switches;
    }
    void runFrames(long n) {
        for (long i = 0; i < n; ++i)
            frame();
    }

    // A script's command, as the replay host plays it.
    void play(const ScriptCommand& c) {
        const std::vector<float>& n = c.numbers;
        switch (c.kind) {
            case CommandKind::Tap:
                tap(n[0], n[1]);
                break;
            case CommandKind::Down:
                down(n[0], n[1]);
                break;
            case CommandKind::Move:
                move(n[0], n[1]);
                break;
            case CommandKind::Up:
                up(n[0], n[1]);
                break;
            case CommandKind::Drag: {
                const int moves = n.size() > 4 ? int(n[4]) : replay::kDefaultDragMoves;
                down(n[0], n[1]);
                runFrames(1);
                for (int i = 1; i <= moves; ++i) {
                    const float t = float(i) / float(moves);
                    move(n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t);
                    runFrames(1);
                }
                up(n[2], n[3]);
                break;
            }
            case CommandKind::Wait:
                runFrames(replay::framesForSeconds(n[0]));
                break;
            case CommandKind::Frames:
                runFrames(long(n[0]));
                break;
            case CommandKind::Back:
                core::backKey();
                break;
            default:  // dumps: nothing to look at here
                break;
        }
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
            for (size_t i = head; i < game->size(); ++i)
                play((*game)[i]);
            ASSERT_EQ(runningLayer(), "level_sel");
            core::backKey();
            runFrames(1);
            ASSERT_EQ(runningLayer(), "HelloWorld");
        }
    }

    const std::vector<ScriptCommand> girl = scriptCommands("girl_game");
    const std::vector<ScriptCommand> man = scriptCommands("man_game");
    size_t head = 0;
    std::string shown;
    long switches = 0;
};

TEST_F(SceneSwitches, ResidentMemoryAndTexturesStayFlatOverHundredsOfSwitches) {
    if (!testing_support::kResidentMemoryTellsLeaks) GTEST_SKIP() << "under the address sanitizer";
    openMainMenu();
    // Two rounds first: the driver's and the allocator's pools reach their working size.
    round();
    round();
    const long perRound = switches / 2;
    const long residentAfterFirst = testing_support::residentBytes();
    const engine::TextureMemory texturesAfterFirst = engine::textureMemory();
    const long wanted = switchesWanted();
    while (switches < wanted && !HasFatalFailure())
        round();
    const long resident = testing_support::residentBytes();
    const engine::TextureMemory textures = engine::textureMemory();
    std::printf(
        "%ld switches (%ld a round): resident %ld -> %ld KiB, textures %zu -> "
        "%zu (%zu -> %zu KiB)\n",
        switches, perRound, residentAfterFirst / 1024, resident / 1024, texturesAfterFirst.textures,
        textures.textures, texturesAfterFirst.bytes / 1024, textures.bytes / 1024);
    EXPECT_GE(switches, wanted);
    const double allowed = wanted >= kLongRun ? kAllowedGrowth : kAllowedShortRunGrowth;
    EXPECT_LE(double(resident), allowed * double(residentAfterFirst));
    EXPECT_LE(double(textures.textures), kAllowedGrowth * double(texturesAfterFirst.textures));
    EXPECT_LE(double(textures.bytes), kAllowedGrowth * double(texturesAfterFirst.bytes));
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
