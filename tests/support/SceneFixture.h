#pragma once
// A play screen (bath, salon, dress-up room) of either character running on a small surface:
// the base of the three families' fixtures, over one row per character.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameFixture.h"
#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace testing_support {

// Small: drawing is done in software.
inline constexpr int kSceneSurfaceWidth = 256, kSceneSurfaceHeight = 192;

using SceneMaker = std::shared_ptr<engine::Scene> (*)();

// One character's play screens and the points the tests touch for it.
struct Character {
    const char* name;  // in the test names
    SceneMaker bath, salon, dressUp;
    const char* bathClass;
    const char* salonClass;
    const char* dressUpClass;
    engine::Vec2 onCharacterSelect;  // the character's picture there
    engine::Vec2 bandPoint;          // where the dress-up room puts a new band
};

extern const Character kGirl, kMan;

std::string characterName(const ::testing::TestParamInfo<Character>& info);

// The name a screen of that class reports to analytics.
std::string screenName(const char* layerClass);

// The screen of a family (its layer class, and where its maker and class stand in a row) of
// who(): launched on the small surface and entered, with the audio and host calls of the way
// there forgotten.
template <class Screen, SceneMaker Character::*maker, const char* const Character::*layerClassOf>
class SceneTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launchOnSurface(kSceneSurfaceWidth, kSceneSurfaceHeight);
        enterFirst();
        audio.clear();
        hostCalls.clear();
    }
    virtual const Character& who() const = 0;
    // How SetUp enters the screen.
    virtual void enterFirst() { enter(who()); }

    // The screen of the character as its own scene, running from the next frame.
    void enter(const Character& character) {
        engine::Director::instance().replaceScene((character.*maker)());
        frames(1);
        ASSERT_EQ(runningLayer(), character.*layerClassOf);
    }
    static Screen& screen() {
        auto* layer =
            dynamic_cast<Screen*>(engine::Director::instance().getRunningScene()->mainLayer());
        EXPECT_NE(layer, nullptr);
        return *layer;
    }
    const char* layerClass() const { return who().*layerClassOf; }
    std::string screenName() const { return testing_support::screenName(layerClass()); }

    static void touch(engine::Vec2 p) { tap(p.x, p.y); }
};

// A family's fixture over both characters: INSTANTIATE_TEST_SUITE_P(Characters, ...,
// ::testing::Values(kGirl, kMan), characterName).
template <class Base>
class EachCharacter : public Base, public ::testing::WithParamInterface<Character> {
  protected:
    const Character& who() const override { return this->GetParam(); }
};

}  // namespace testing_support
