// The whole game, once per character, as a replay: launch, character select, the bath, the
// salon, the dress-up room and back, the picture scene, home. Every scene comes in turn, the worn
// item turns, and nothing is logged as missing or failed (under the sanitizers too).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ReplayFixture.h"
#include "TestPaths.h"

namespace {

struct WholeGame {
    const char* script;
    std::vector<std::string> scenes;
    const char* wornItem;  // turned 60 degrees in the room
};

const WholeGame kGames[] = {
    {"girl_game",
     {"SplashActivity", "HelloWorld", "level_sel", "Level3_Dog_Bath", "santa_female",
      "Level3_Dog_DressUp", "santa_female", "Design", "level_sel"},
     "Lady_santa_hair band_wear (1).png"},
    {"man_game",
     {"SplashActivity", "HelloWorld", "level_sel", "Level4_Cat_Bath", "Level4_Cat_HairCut",
      "Level4_Cat_DressUp", "Level4_Cat_HairCut", "Design", "level_sel"},
     nullptr},
};

class WholeGameReplay : public testing::TestWithParam<WholeGame> {};

TEST_P(WholeGameReplay, GoesThroughEveryScreenOfTheCharacterWithoutAFailure) {
    const std::string script = testing_support::readFile(
        testing_support::sourceDir() + "/tests/scripts/" + GetParam().script + ".replay");
    ASSERT_FALSE(script.empty());
    const replay_testing::RunOutput out =
        replay_testing::runCommand(script, {"--surface", "256x192"});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.errors, "");
    std::vector<std::string> scenes;
    std::string roomDump;
    std::istringstream in(out.trace);
    for (std::string line; std::getline(in, line);) {
        const std::string rest = line.substr(line.find(' ') + 1);
        if (rest.starts_with("scene ready ")) scenes.push_back(rest.substr(12));
        if (rest.starts_with("dump ") && roomDump.empty()) roomDump = rest;
        if (!rest.starts_with("log ")) continue;
        for (const char* bad : {"cannot", "missing", "failed", "dropped", "refused"}) {
            EXPECT_EQ(rest.find(bad), std::string::npos) << rest;
        }
    }
    EXPECT_EQ(scenes, GetParam().scenes);
    EXPECT_NE(roomDump.find("\"rot\":60.0"), std::string::npos) << "the worn item turned";
    if (GetParam().wornItem) {
        EXPECT_NE(roomDump.find(GetParam().wornItem), std::string::npos) << GetParam().wornItem;
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, WholeGameReplay, testing::ValuesIn(kGames),
                         [](const auto& game) { return std::string(game.param.script); });

}  // namespace
