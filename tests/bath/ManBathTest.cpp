// What only the Santa man's bath does: buttons that move when pressed, hair that turns wet
// under the shower and dry under the towel.
#include <gtest/gtest.h>

#include "BathFixture.h"

namespace {

using namespace bath_testing;

// Drives the bath as kMan, and in one case as kGirl, with who() choosing the character for each
// fixture. The button tests read a button's position, press it and read the position again, so
// they judge the press by its effect on the layout. The hair test is one long sequence in which
// each step relies on the state left by the one before: dry, wet, still wet, then dry. The
// snapshot test touches nothing and counts what the fresh paint layer has drawn.
class ManBath : public BathBase {
  protected:
    const Character& who() const override { return kMan; }
};

struct ButtonMove {
    // Becomes the test's name suffix, so it has to be unique among the rows.
    const char* name;
    BathTool tool;
    // Equal values mean the button is expected to stay put, as for Shower; Shampoo, by contrast,
    // goes from y 354 to 334.
    engine::Vec2 before, after;
};

class ButtonMoves : public ManBath, public ::testing::WithParamInterface<ButtonMove> {};

TEST_P(ButtonMoves, PressingAToolButtonPlacesIt) {
    const ButtonMove& row = GetParam();
    EXPECT_EQ(buttonPoint(row.tool), row.before);
    press(row.tool);
    EXPECT_EQ(buttonPoint(row.tool), row.after);
}

INSTANTIATE_TEST_SUITE_P(
    Man, ButtonMoves,
    ::testing::Values(ButtonMove{"Shower", BathTool::Shower, {42, 534}, {42, 534}},
                      ButtonMove{"Shampoo", BathTool::Shampoo, {42, 354}, {42, 334}},
                      ButtonMove{"Towel", BathTool::Towel, {42, 144}, {42, 114}},
                      ButtonMove{"Cream1", BathTool::Cream1, {982, 534}, {992, 534}},
                      ButtonMove{"Cream2", BathTool::Cream2, {982, 354}, {992, 334}},
                      ButtonMove{"Tissue", BathTool::Tissue, {982, 144}, {992, 114}}),
    [](const auto& param) { return std::string(param.param.name); });

class GirlBath : public BathBase {
  protected:
    const Character& who() const override { return kGirl; }
};

TEST_F(GirlBath, CreamAndTissueButtonsStayWherePressed) {
    for (BathTool tool : {BathTool::Cream1, BathTool::Cream2, BathTool::Tissue}) {
        const engine::Vec2 before = buttonPoint(tool);
        press(tool);
        EXPECT_EQ(buttonPoint(tool), before) << int(tool);
    }
}

TEST_F(ManBath, HairTurnsWetUnderTheShowerStaysWetAndDriesUnderTheTowel) {
    BathScene& scene = bath();
    EXPECT_EQ(scene.hair->imageName(), "santa_Dry_Hair_bath_ipad.png");
    press(BathTool::Shower);
    EXPECT_EQ(scene.hair->imageName(), "santa_Wet_Hair_bath_ipad.png");
    // Drops the sounds so far, so the single sad sound counted below belongs to the second press,
    // the one that turns the shower off.
    audio.clear();
    press(BathTool::Shower);
    EXPECT_EQ(scene.hair->imageName(), "santa_Wet_Hair_bath_ipad.png");
    EXPECT_EQ(timesPlayed("Sad_cat.mp3"), 1);

    press(BathTool::Towel);
    frames(36);
    down(kOverCharacter.x, kOverCharacter.y);
    // Drying needs more than 200 rubs, so 201 moves over the character come first and the one move
    // onto the hair then dries it.
    for (int i = 0; i < 201; ++i)
        move(kOverCharacter.x, kOverCharacter.y);
    move(kOverHair.x, kOverHair.y);
    EXPECT_EQ(scene.hair->imageName(), "santa_Dry_Hair_bath_ipad.png");
    EXPECT_EQ(scene.character->imageName(), "santa_face_normal1.png");
    up(kOverHair.x, kOverHair.y);
}

TEST_F(ManBath, TheSnapshotDrawsTheDecorationsToo) {
    BathScene& scene = bath();
    ASSERT_EQ(scene.decorations.size(), 4u);
    const size_t quads = scene.paintLayer->loggedQuadCount();
    EXPECT_EQ(quads, 16u) << "background (a ring and a box around the mask, the upper "
                             "mustache, 2 and 1), character, two mustaches, two overlays, 2, 1, "
                             "hair";
}

}  // namespace
