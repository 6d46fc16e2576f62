#pragma once
// Either bath, with ways to press its buttons, drag its tools and read what the audio was told.
#include <string>

#include "SceneFixture.h"
#include "bath/BathScene.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

namespace bath_testing {

using testing_support::Character;
using testing_support::characterName;
using testing_support::kGirl;
using testing_support::kMan;

// Design points the tests touch: on no button and on no tool.
constexpr engine::Vec2 kBare{300, 200};
constexpr engine::Vec2 kValve{160, 481};
// Over the character below the hair, and over the hair, in both baths.
constexpr engine::Vec2 kOverCharacter{592, 300};
constexpr engine::Vec2 kOverHair{592, 650};
constexpr engine::Vec2 kNoseDropSettled{605, 415};

// The bath of who(), entered once the game has launched.
class BathBase
    : public testing_support::SceneTest<BathScene, &Character::bath, &Character::bathClass> {
  protected:
    static BathScene& bath() { return screen(); }

    // A tap on a tool button where it stands now.
    static void press(BathTool tool);
    static engine::Vec2 buttonPoint(BathTool tool);
    // Down at p, `count` moves to p, up at p.
    static void touchMoves(engine::Vec2 p, int count);
    // Three plain pours done, so that the hand is in play.
    static void shampooToTheHand();
    // Cream `type` chosen and one stroke painted from `from` to `to`.
    static void paintCream(int type, engine::Vec2 from, engine::Vec2 to);

    int timesPlayed(const std::string& file) const;
    // The paint layer's picture, top row first.
    static engine::Image paintPicture();
    // Red, green, blue and alpha of a design point of a picture the window's size.
    static uint32_t pixel(const engine::Image& image, engine::Vec2 designPoint);
};

class BathTest : public testing_support::EachCharacter<BathBase> {};

}  // namespace bath_testing
