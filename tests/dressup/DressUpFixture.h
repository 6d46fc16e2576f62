#pragma once
// Either dress-up room running on a small surface, entered as its own scene, with ways to touch
// its buttons and icons and read its worn bands. Parameterised over the two characters.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "dressup/DressUpScene.h"
#include "engine/Geometry.h"

namespace dressup_testing {

// Small: drawing is done in software.
constexpr int kSurfaceWidth = 256, kSurfaceHeight = 192;

struct Character {
    const char* name;
    DressUpSceneMaker scene;
    const char* layerClass;
    const char* screenName;
    const char* bathClass;
    const char* salonClass;
    engine::Vec2 bandPoint;  // where a new band goes
};

extern const Character kGirl, kMan;

// Design points the tests touch.
constexpr engine::Vec2 kBare{300, 600};  // on nothing
constexpr engine::Vec2 kHome{62, 714}, kSalon{962, 714}, kBath{832, 714};
constexpr engine::Vec2 kHatButton{82, 594}, kGlassesButton{82, 424};
constexpr engine::Vec2 kDownArrow{945, 130}, kUpArrow{945, 634};
constexpr engine::Vec2 kDelete{585, 710}, kTurnLeft{455, 710}, kTurnRight{705, 710};
// Hat icons of page 1, top to bottom.
constexpr engine::Vec2 kHatIcon0{955, 555}, kHatIcon3{955, 255};
// Hidden sprites of the layer; hidden menu items stand at least as far.
constexpr engine::Vec2 kFarAway{10000, 10000}, kBandGone{100000, 100000};

class DressUpBase : public testing_support::GameTest {
  protected:
    void SetUp() override;
    virtual const Character& who() const = 0;

    // The room of the character as its own scene, running from the next frame.
    void enter(const Character& character);
    static DressUpScene& room();

    static void touch(engine::Vec2 p) { tap(p.x, p.y); }
    // The design point of a node of the layer or of one of its menus.
    static engine::Vec2 at(const engine::Node& node);
    // The worn band of that tag (null when there is none).
    static engine::Node* band(int32_t tag);

    std::vector<std::string> effectsPlayed() const;
};

class DressUpTest : public DressUpBase, public ::testing::WithParamInterface<Character> {
  protected:
    const Character& who() const override { return GetParam(); }
};

std::string characterName(const ::testing::TestParamInfo<Character>& info);

}  // namespace dressup_testing
