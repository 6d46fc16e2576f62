#pragma once
// The game launched and walked to the main menu, with ways to find the menu screens' pieces in
// the running scene's node tree and to read what the host and the audio were told.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace menus_testing {

// Design points of what the tests touch.
constexpr engine::Vec2 kSplashPlay{538, 203};
constexpr engine::Vec2 kPlay{508, 280};
constexpr engine::Vec2 kSettings{80, 690};
constexpr engine::Vec2 kBack{70, 90};
constexpr engine::Vec2 kBareSky{900, 150};  // on no picture that reacts
constexpr int kSettingsTag = 1000, kSoundTag = 1002, kShareTag = 1003;
constexpr int kPageTurnFrames = 30;  // 0.5 s
using testing_support::kChangeLabelMessage;

// Drawing in software is slow, and the drift's tests run hundreds of frames: the game runs on
// a small surface unless a test reads the screen's pixels.
inline constexpr int kQuickSurfaceWidth = 128, kQuickSurfaceHeight = 96;

class MenusTest : public testing_support::GameTest {
  protected:
    void SetUp() override;
    // Launches on a surface of the design size (1024 x 768) rather than the quick one.
    bool fullSizeSurface = false;

    // From the splash to the main menu; the menu runs once a frame has passed.
    void openMainMenu();
    // From the main menu through the page turn to character select.
    void openCharacterSelect();

    using GameTest::tap;
    static void tap(engine::Vec2 p) { GameTest::tap(p.x, p.y); }
    static engine::Layer& layer();
    // The `nth` sprite of the running layer that shows `image`, in drawing order.
    static engine::Sprite& sprite(const std::string& image, int nth = 0);
    static engine::Menu& panelMenu();
    static engine::MenuItemImage& panelButton(int tag);
    // The centre of a panel button on screen.
    static engine::Vec2 centreOf(const engine::MenuItemImage& button);

    int hostCallCount(const std::string& call) const;
    std::vector<engine::AudioEvent> audioOf(engine::AudioEvent::Kind kind) const;
};

}  // namespace menus_testing
