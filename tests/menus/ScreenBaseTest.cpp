// What every screen shares, over the three screens there are: a way out taken twice before
// the next frame builds the next screen once, and a touch is compared in the layer's own space,
// so a picture still reacts where it is drawn while the host squeezes the view.
#include <gtest/gtest.h>

#include <string>

#include "MenusFixture.h"
#include "app/CoreEntries.h"

namespace {

using engine::Vec2;
using menus_testing::MenusTest;

enum class Reach { Splash, MainMenu, CharacterSelect };

struct ScreenCase {
    const char* name;
    Reach reach;
    Vec2 exit;                       // the picture that leads away, in design points
    const char* next;                // the screen it leads to
    const char* nextsFirstHostCall;  // made once per creation of that screen
    int framesToArrive;              // after the tap
};

class ScreenBase : public MenusTest, public testing::WithParamInterface<ScreenCase> {
  protected:
    void reachScreen() {
        if (GetParam().reach == Reach::Splash) return;
        openMainMenu();
        if (GetParam().reach == Reach::CharacterSelect) openCharacterSelect();
    }
};

constexpr int kPageTurnAndOne = menus_testing::kPageTurnFrames + 1;

const ScreenCase kScreens[] = {
    {"SplashActivity", Reach::Splash, menus_testing::kSplashPlay, "HelloWorld", "mainScreenTrue",
     1},
    {"HelloWorld", Reach::MainMenu, menus_testing::kPlay, "level_sel", "showInterstitialAd",
     kPageTurnAndOne},
    {"level_sel", Reach::CharacterSelect, menus_testing::kBack, "HelloWorld", "mainScreenTrue",
     kPageTurnAndOne},
};

TEST_P(ScreenBase, TwoWaysOutBeforeTheNextFrameBuildTheNextScreenOnce) {
    reachScreen();
    ASSERT_EQ(runningLayer(), GetParam().name);
    const int before = hostCallCount(GetParam().nextsFirstHostCall);
    // Some screens leave as a touch begins, others as it ends: a tap does both.
    tap(GetParam().exit);
    tap(GetParam().exit);
    frames(GetParam().framesToArrive);
    EXPECT_EQ(runningLayer(), GetParam().next);
    EXPECT_EQ(hostCallCount(GetParam().nextsFirstHostCall), before + 1);
}

TEST_P(ScreenBase, APictureReactsWhereItIsDrawnWhileTheViewIsSqueezed) {
    reachScreen();
    // The host squeezes the scene to half its height, anchored at the top (0.5 plus 0.01).
    core::scale("50");
    seconds(0.5f);
    constexpr float kRatio = 0.51f, kTop = 768;
    const Vec2 drawn{GetParam().exit.x, kTop - (kTop - GetParam().exit.y) * kRatio};
    tap(drawn);
    frames(GetParam().framesToArrive);
    EXPECT_EQ(runningLayer(), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenBase, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
