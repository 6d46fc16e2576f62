#pragma once
// Either salon, entered from its bath, with ways to choose its tools and read its strands.
// Parameterised over the two characters.
#include <string>

#include "SceneFixture.h"
#include "engine/Geometry.h"
#include "hair/SalonScene.h"

namespace salon_testing {

using testing_support::Character;
using testing_support::characterName;
using testing_support::kGirl;
using testing_support::kMan;

// Design points: the bath's salon button, the salon's top items, the tools' home points.
constexpr engine::Vec2 kBathSalonButton{852, 704};
constexpr engine::Vec2 kHomeItem{52, 714}, kPaintItem{262, 714}, kBathItem{842, 714},
    kDressUpItem{732, 714};
// The dress-up room's bath button.
constexpr engine::Vec2 kDressUpBathButton{832, 714};
constexpr engine::Vec2 kToolPoints[] = {{86, 630}, {71, 540}, {86, 414},
                                        {81, 300}, {86, 180}, {86, 93}};
constexpr engine::Vec2 kColour4{900, 540};

class SalonBase
    : public testing_support::SceneTest<SalonScene, &Character::salon, &Character::salonClass> {
  protected:
    void enterFirst() override { enterFromBath(); }

    // The bath of the character, then its salon button.
    void enterFromBath();
    // The salon as a fresh scene, running from the next frame.
    void enterFresh() { enter(who()); }
    static SalonScene& salon() { return screen(); }

    static void choose(SalonTool tool) { touch(kToolPoints[size_t(tool)]); }
    // Once the paint press's file is written: the next frame asks for the page turn, the one
    // after runs it, and it ends on the picture scene.
    static void expectThePageTurnToThePicture();
};

class SalonTest : public testing_support::EachCharacter<SalonBase> {};

}  // namespace salon_testing
