// The shower: the button and the valve toggle it; turned off by them it makes the character
// sad, turned off by another tool it goes quietly. Foam stays while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "BathFixture.h"

namespace {

using namespace bath_testing;

// Checks the shower from both sides: what starts with it, and what each way of stopping it leaves
// behind. The button and the valve act on the same Shower_On state, so either can undo the other.
// The table of ways out starts the shower by its button, stops it by one way, and then expects no
// water and no foam every time, with the sad sound only for the button and the valve.
TEST_P(BathTest, TheShowerRunsItsLoopShowsTheWaterAndKeepsTheFoam) {
    bath().foamPatches[3]->setOpacity(40);
    press(BathTool::Shower);
    BathScene& scene = bath();
    EXPECT_TRUE(scene.Shower_On);
    EXPECT_TRUE(scene.water->isVisible());
    EXPECT_EQ(scene.foamPatches[3]->getOpacity(), 40);
    // Matching the handle to Shower_Sound ties the looping effect to the one the scene keeps hold
    // of, not just to another play of the same file.
    const bool looping =
        std::any_of(audio.begin(), audio.end(), [&scene](const engine::AudioEvent& e) {
            return e.kind == engine::AudioEvent::Kind::PlayEffect && e.fileName == "Shower.m4a" &&
                   e.loop && e.handle == scene.Shower_Sound;
        });
    EXPECT_TRUE(looping);
}

TEST_P(BathTest, TheValveMovesTheShowerButtonAsideAndTheButtonPutsItBack) {
    touch(kValve);
    EXPECT_EQ(buttonPoint(BathTool::Shower), (engine::Vec2{32, 534}));
    EXPECT_TRUE(bath().Shower_On);
    // The valve has already started the shower, so this press turns it off as well as moving the
    // button from x 32 back to 42.
    press(BathTool::Shower);
    EXPECT_EQ(buttonPoint(BathTool::Shower), (engine::Vec2{42, 534}));
    EXPECT_FALSE(bath().Shower_On);
}

struct ShowerOff {
    const char* name;
    BathTool tool;  // Count: the valve
    bool sad;
};

class ShowerOffWays : public BathBase,
                      public ::testing::WithParamInterface<std::tuple<Character, ShowerOff>> {
  protected:
    const Character& who() const override { return std::get<0>(GetParam()); }
};

TEST_P(ShowerOffWays, TurnOffTheShowerWithOrWithoutTheSadReaction) {
    const ShowerOff& way = std::get<1>(GetParam());
    press(BathTool::Shower);
    ASSERT_TRUE(bath().Shower_On);
    audio.clear();
    // Count is no real tool and has no button to press, so it stands in the table for a touch on
    // the valve.
    if (way.tool == BathTool::Count)
        touch(kValve);
    else
        press(way.tool);
    BathScene& scene = bath();
    EXPECT_FALSE(scene.Shower_On);
    EXPECT_FALSE(scene.water->isVisible());
    EXPECT_EQ(timesPlayed("Sad_cat.mp3"), way.sad ? 1 : 0);
    for (auto& patch : scene.foamPatches)
        EXPECT_EQ(patch->getOpacity(), 0);
}

// Two characters by five ways give ten tests.
INSTANTIATE_TEST_SUITE_P(
    Ways, ShowerOffWays,
    ::testing::Combine(::testing::Values(kGirl, kMan),
                       ::testing::Values(ShowerOff{"ShowerButton", BathTool::Shower, true},
                                         ShowerOff{"Valve", BathTool::Count, true},
                                         ShowerOff{"Shampoo", BathTool::Shampoo, false},
                                         ShowerOff{"Towel", BathTool::Towel, false},
                                         ShowerOff{"Cream", BathTool::Cream1, false})),
    [](const auto& param) {
        // Joins both names, since each way occurs once per character and would otherwise repeat a
        // test name.
        return std::string(std::get<0>(param.param).name) + std::get<1>(param.param).name;
    });

}  // namespace
