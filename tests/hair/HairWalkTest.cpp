// The hair walk script: both salons entered from their baths, every tool used, the picture scene
// after each, and home. Its trace shows the scenes in turn and each tool's sound in each salon.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ReplayFixture.h"
#include "TestPaths.h"
#include "engine/Image.h"

namespace {

// The two lists run side by side: sounds gains one entry each time a salon opens, so a second
// visit to the same salon would start a list of its own.
struct Walk {
    std::vector<std::string> scenes;               // "scene ready X", in turn
    std::vector<std::vector<std::string>> sounds;  // the effects played in each salon
};

Walk walkOf(const std::string& trace) {
    Walk walk;
    std::istringstream in(trace);
    bool inSalon = false;
    for (std::string line; std::getline(in, line);) {
        // Drops the line's first word. On a line with no space, npos + 1 wraps round to 0 and the
        // whole line is kept.
        const std::string rest = line.substr(line.find(' ') + 1);
        if (rest.starts_with("scene ready ")) {
            walk.scenes.push_back(rest.substr(std::string("scene ready ").size()));
            // Worked out again at each scene, so effects played in a bath, the picture scene or
            // the level choice are left out of the salon lists.
            inSalon =
                walk.scenes.back() == "Level4_Cat_HairCut" || walk.scenes.back() == "santa_female";
            if (inSalon) walk.sounds.emplace_back();
        } else if (inSalon && rest.starts_with("effect play ")) {
            // The prefix is 12 characters long, so "effect play CSC.m4a loop=0" gives "CSC.m4a".
            // Without " loop=" the count is huge and substr stops at the end of the line.
            walk.sounds.back().push_back(rest.substr(12, rest.find(" loop=") - 12));
        }
    }
    return walk;
}

TEST(HairWalk, EachSalonSoundsEveryToolAndShowsItsPictureAfterwards) {
    const std::string script =
        testing_support::readFile(testing_support::sourceDir() + "/tests/scripts/hair_walk.replay");
    ASSERT_FALSE(script.empty());
    const std::string shots = testing_support::makeTempDir("hair-walk");
    const replay_testing::RunOutput out =
        replay_testing::runCommand(script, {"--shots", shots, "--surface", "256x192"});
    ASSERT_EQ(out.status, 0) << out.errors;
    const Walk walk = walkOf(out.trace);
    EXPECT_EQ(walk.scenes, (std::vector<std::string>{"SplashActivity", "HelloWorld", "level_sel",
                                                     "Level4_Cat_Bath", "Level4_Cat_HairCut",
                                                     "Design", "level_sel", "Level3_Dog_Bath",
                                                     "santa_female", "Design", "level_sel"}));
    // The check below only looks inside the lists it is given, so a salon that never opened would
    // pass it unnoticed without this count.
    ASSERT_EQ(walk.sounds.size(), 2u);
    for (const auto& sounds : walk.sounds)
        for (const char* tool : {"Scissor.m4a", "CSC.m4a", "sprey.m4a", "HairDryer.m4a"})
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), tool), sounds.end()) << tool;
    const engine::ImageResult man = engine::loadPng(shots + "man-picture.png");
    const engine::ImageResult girl = engine::loadPng(shots + "girl-picture.png");
    // Both pictures must have loaded first, or the comparison would say nothing about the salons.
    ASSERT_TRUE(man.ok && girl.ok);
    EXPECT_NE(man.image.rgba, girl.image.rgba) << "each picture scene shows its own salon";
}

}  // namespace
