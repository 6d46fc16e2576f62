// A screen whose set-up fails is never shown: one log line names it, and the game goes on to
// character select, from character select to the main menu, from the main menu to the splash;
// the screen it goes on to takes touches. Only a splash that fails is shown as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "app/SplashActivity.h"
#include "bath/GirlBath.h"
#include "bath/ManBath.h"
#include "dressup/GirlDressUp.h"
#include "dressup/ManDressUp.h"
#include "engine/Director.h"
#include "hair/GirlSalon.h"
#include "hair/ManSalon.h"
#include "menus/HelloWorld.h"
#include "menus/level_sel.h"
#include "picture/Design.h"

namespace {

// The screen's whole set-up, then a failure: nothing the half-made screen started (sounds,
// timers, host calls, the host's message) may hold up the screen the game goes on to.
template <class Family>
class SetUpFails : public ScreenClass<SetUpFails<Family>, Family> {
  public:
    bool init() {
        Family::init();
        return false;
    }
};

// Small: drawing is done in software.
constexpr int kSurfaceWidth = 256, kSurfaceHeight = 192;
constexpr int kPageTurnAndOne = 31;

// A picture of the screen gone on to, and where it leads.
constexpr engine::Vec2 kCharacterSelectBack{70, 90}, kMainMenuPlay{508, 280}, kSplashPlay{538, 203};

struct FailedSetUp {
    const char* name;
    std::shared_ptr<engine::Scene> (*scene)();
    const char* failedClass;
    const char* goesTo;
    const char* outcome;  // as the log line says it
    engine::Vec2 touch;
    int framesToLead;
    const char* touchLeadsTo;
};

constexpr const char* kToCharacterSelect = "going on to level_sel";

const FailedSetUp kFailures[] = {
    {"GirlBath", SetUpFails<Level3_Dog_Bath>::scene, "Level3_Dog_Bath", "level_sel",
     kToCharacterSelect, kCharacterSelectBack, kPageTurnAndOne, "HelloWorld"},
    {"ManBath", SetUpFails<Level4_Cat_Bath>::scene, "Level4_Cat_Bath", "level_sel",
     kToCharacterSelect, kCharacterSelectBack, kPageTurnAndOne, "HelloWorld"},
    {"GirlSalon", SetUpFails<santa_female>::scene, "santa_female", "level_sel", kToCharacterSelect,
     kCharacterSelectBack, kPageTurnAndOne, "HelloWorld"},
    {"ManSalon", SetUpFails<Level4_Cat_HairCut>::scene, "Level4_Cat_HairCut", "level_sel",
     kToCharacterSelect, kCharacterSelectBack, kPageTurnAndOne, "HelloWorld"},
    {"GirlDressUp", SetUpFails<Level3_Dog_DressUp>::scene, "Level3_Dog_DressUp", "level_sel",
     kToCharacterSelect, kCharacterSelectBack, kPageTurnAndOne, "HelloWorld"},
    {"ManDressUp", SetUpFails<Level4_Cat_DressUp>::scene, "Level4_Cat_DressUp", "level_sel",
     kToCharacterSelect, kCharacterSelectBack, kPageTurnAndOne, "HelloWorld"},
    {"PictureScene", SetUpFails<Design>::scene, "Design", "level_sel", kToCharacterSelect,
     kCharacterSelectBack, kPageTurnAndOne, "HelloWorld"},
    {"CharacterSelect", SetUpFails<level_sel>::scene, "level_sel", "HelloWorld",
     "going on to HelloWorld", kMainMenuPlay, kPageTurnAndOne, "level_sel"},
    {"MainMenu", SetUpFails<HelloWorld>::scene, "HelloWorld", "SplashActivity",
     "going on to SplashActivity", kSplashPlay, 1, "HelloWorld"},
    {"Splash", SetUpFails<SplashActivity>::scene, "SplashActivity", "SplashActivity",
     "shown as it stands", kSplashPlay, 1, "HelloWorld"},
};

class FailedSetUps : public testing_support::GameTest,
                     public ::testing::WithParamInterface<FailedSetUp> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launchOnSurface(kSurfaceWidth, kSurfaceHeight);
        logLines.clear();
    }
};

TEST_P(FailedSetUps, GoOnToAScreenThatTakesTouchesAndLogTheFailedScreen) {
    const FailedSetUp& failure = GetParam();
    engine::Director::instance().replaceScene(failure.scene());
    frames(1);
    EXPECT_EQ(runningLayer(), failure.goesTo);
    const std::string line =
        std::string("screen ") + failure.failedClass + ": set-up failed, " + failure.outcome;
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), line), 1) << line;

    tap(failure.touch.x, failure.touch.y);
    frames(failure.framesToLead);
    EXPECT_EQ(runningLayer(), failure.touchLeadsTo);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FailedSetUps, ::testing::ValuesIn(kFailures),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
