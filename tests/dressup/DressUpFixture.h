#pragma once
// Either dress-up room, entered as its own scene, with ways to touch its buttons and icons and
// read its worn bands.
#include <cstdint>

#include "SceneFixture.h"
#include "dressup/DressUpScene.h"
#include "engine/Geometry.h"

namespace dressup_testing {

using testing_support::Character;
using testing_support::characterName;
using testing_support::kGirl;
using testing_support::kMan;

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

class DressUpBase : public testing_support::SceneTest<DressUpScene, &Character::dressUp,
                                                      &Character::dressUpClass> {
  protected:
    static DressUpScene& room() { return screen(); }

    // The design point of a node of the layer or of one of its menus.
    static engine::Vec2 at(const engine::Node& node);
    // The worn band of that tag (null when there is none).
    static engine::Node* band(int32_t tag);
};

class DressUpTest : public testing_support::EachCharacter<DressUpBase> {};

}  // namespace dressup_testing
