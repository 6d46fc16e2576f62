/*
 * Turns what a player does in a bath into touches at design points, and reads the results from the
 * scene, the audio events and the paint layer.
 */
#include "BathFixture.h"

#include <algorithm>

namespace bath_testing {

engine::Vec2 BathBase::buttonPoint(BathTool tool) {
    BathScene& scene = bath();
    // The button's position is relative to the menu, so the menu's transform takes it to where a
    // touch must land, even after the menu has moved.
    return scene.menu->nodeToWorldTransform().apply(scene.toolButtons[size_t(tool)]->getPosition());
}

void BathBase::press(BathTool tool) {
    touch(buttonPoint(tool));
}

void BathBase::touchMoves(engine::Vec2 p, int count) {
    down(p.x, p.y);
    for (int i = 0; i < count; ++i)
        move(p.x, p.y);
    up(p.x, p.y);
}

void BathBase::shampooToTheHand() {
    press(BathTool::Shampoo);
    // Each pour drags from the bare spot to the hair and then taps there.
    for (int pour = 0; pour < 3; ++pour) {
        drag(kBare, {kOverHair});
        touch(kOverHair);
    }
}

void BathBase::paintCream(int type, engine::Vec2 from, engine::Vec2 to) {
    press(type == 1 ? BathTool::Cream1 : BathTool::Cream2);
    drag(from, {to});
}

int BathBase::timesPlayed(const std::string& file) const {
    const auto files = effectsPlayed();
    return int(std::count(files.begin(), files.end(), file));
}

engine::Image BathBase::paintPicture() {
    return bath().paintLayer->newImage();
}

uint32_t BathBase::pixel(const engine::Image& image, engine::Vec2 p) {
    // Design y grows upwards but rows count from the top: in a picture 768 high, y 650 is row 117.
    const int x = int(p.x), row = image.height - 1 - int(p.y);
    const unsigned char* at = &image.rgba[(size_t(row) * image.width + x) * 4];
    // Packed with red highest, so opaque red is 0xFF0000FF.
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

INSTANTIATE_TEST_SUITE_P(Characters, BathTest, ::testing::Values(kGirl, kMan), characterName);

}  // namespace bath_testing
