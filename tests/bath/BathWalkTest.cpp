// The bath walk script, launch to both baths and back: its trace shows each bath's reactions
// and sounds in the order the tools bring them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ReplayFixture.h"
#include "TestPaths.h"

namespace {

// The scenes that became the running one and the sounds the character and the shower made,
// without frame numbers.
std::vector<std::string> scenesAndSounds(const std::string& trace) {
    std::vector<std::string> kept;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const std::string rest = line.substr(line.find(' ') + 1);
        const bool sound =
            rest.starts_with("effect play ") && (rest.find("_cat.mp3") != std::string::npos ||
                                                 rest.find("Shower.m4a") != std::string::npos);
        if (sound || rest.starts_with("scene ready "))
            kept.push_back(rest.substr(0, rest.find(" loop=")));
    }
    return kept;
}

TEST(BathWalk, EachBathReactsToItsToolsInTurn) {
    const std::string script =
        testing_support::readFile(testing_support::sourceDir() + "/tests/scripts/bath_walk.replay");
    ASSERT_FALSE(script.empty());
    const std::string shots = testing_support::makeTempDir("bath-walk");
    const replay_testing::RunOutput out =
        replay_testing::runCommand(script, {"--shots", shots, "--surface", "256x192"});
    ASSERT_EQ(out.status, 0) << out.errors;
    const std::vector<std::string> oneBath = {
        "effect play Blow_cat.mp3",    // the hand's foam
        "effect play Shower.m4a",      // the shower on
        "effect play Sad_cat.mp3",     // and off
        "effect play Happy_cat.mp3",   // the towel done
        "effect play Sad_cat.mp3",     // the tissue chosen: the nose drop grows
        "effect play Normal_cat.mp3",  // and wiped away
    };
    std::vector<std::string> expected = {"scene ready SplashActivity", "scene ready HelloWorld",
                                         "scene ready level_sel", "effect play Normal_cat.mp3",
                                         "scene ready Level3_Dog_Bath"};
    expected.insert(expected.end(), oneBath.begin(), oneBath.end());
    for (const char* line :
         {"scene ready level_sel", "effect play Normal_cat.mp3", "scene ready Level4_Cat_Bath"})
        expected.push_back(line);
    expected.insert(expected.end(), oneBath.begin(), oneBath.end());
    expected.push_back("scene ready level_sel");
    EXPECT_EQ(scenesAndSounds(out.trace), expected);
    for (const char* shot : {"girl-cream.png", "man-cream.png"})
        EXPECT_FALSE(testing_support::readFile(shots + shot).empty()) << shot;
}

}  // namespace
