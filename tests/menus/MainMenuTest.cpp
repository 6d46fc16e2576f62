// The main menu: what its creation tells the host and the audio, its touches, its page turn to
// character select and its ten-second snow and wire cycle.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "app/GameState.h"
#include "app/ViewScaling.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/TransitionPageTurn.h"

namespace {

using engine::AudioEvent;
using engine::Vec2;
using menus_testing::kBareSky;
using menus_testing::kPageTurnFrames;
using menus_testing::kPlay;
using menus_testing::MenusTest;

constexpr int kCycleFrames = 600;  // 10 s

class MainMenu : public MenusTest {
  protected:
    // openMainMenu runs exactly one frame after the menu is opened, so a test body starts with the
    // menu one frame old; the drift test counts from there. A failed ASSERT in it makes GoogleTest
    // skip the test body.
    void SetUp() override {
        MenusTest::SetUp();
        openMainMenu();
    }
};

TEST_F(MainMenu, TellsTheHostItShowsAndReportsItsScreen) {
    // The list is compared whole and in order, and nothing clears it after the splash, so an
    // added, missing or swapped host call fails here.
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"setTrackerWithTrackingId UA-00000000-0",
                                                   "hideMore", "mainScreenTrue", "showMore",
                                                   "sendScreen Velmora_HelloWorld"}));
}

// Inputs after which the main menu stays: what they log and ask of the host.
struct StayingInput {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool backKey;  // otherwise a tap on the more button
    // Compared whole and in order; an empty list therefore asserts that nothing was logged or
    // asked.
    std::vector<std::string> logs, hostCalls;
};

class MainMenuStays : public MainMenu, public ::testing::WithParamInterface<StayingInput> {};

TEST_P(MainMenuStays, AfterInput) {
    const StayingInput& input = GetParam();
    // Opening the menu has already made host calls, so their number is remembered and only what
    // comes after it is compared.
    const size_t callsBefore = hostCalls.size();
    logLines.clear();
    if (input.backKey)
        engine::Director::instance().handleBackKey();
    else
        tap(262, 254);  // the more button, offset (-250, -130) from the window centre
    // A change of screen shows only once a frame has run; without this the check of the running
    // layer would pass even if the input had led away.
    frames(1);
    EXPECT_EQ(logLines, input.logs);
    EXPECT_EQ(std::vector<std::string>(hostCalls.begin() + long(callsBefore), hostCalls.end()),
              input.hostCalls);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(Inputs, MainMenuStays,
                         ::testing::Values(StayingInput{"BackKeyGoesToTheHost",
                                                        true,
                                                        {"Open Web View......", "Back Key Click"},
                                                        {"getInstance"}},
                                           StayingInput{"MoreButtonOnlyLogs", false, {"hi"}, {}}),
                         [](const auto& param) { return param.param.name; });

TEST_F(MainMenu, DrawsItsPicturesInTableOrderUnderTheMoreMenuAndThePanel) {
    std::vector<std::string> drawn;
    // Sprites are listed by picture and other children by kind and z order, so one list pins both
    // the pictures' order and the place of the two menus above them.
    for (const auto& child : layer().sortedChildren()) {
        if (auto* picture = dynamic_cast<engine::Sprite*>(child.get()))
            drawn.push_back(picture->imageName());
        else
            drawn.push_back(std::string(child->kind()) + " z" + std::to_string(child->getZOrder()));
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Bg.png", "Wire.png", "Wire.png", "Snow.png",
                                               "Snow.png", "Snowflare.png", "Snowflare.png",
                                               "Play.png", "menu z0", "menu z101"}));
}

// The pictures that stay where they are created.
struct StillCase {
    const char* image;
    Vec2 at, scale;
};

class MainMenuStill : public MainMenu, public ::testing::WithParamInterface<StillCase> {};

// These pictures never move, so their values are compared exactly, without the tolerance that the
// drifting sprites need.
TEST_P(MainMenuStill, SitsAtItsDesignPointAndScale) {
    const StillCase& c = GetParam();
    const engine::Sprite& picture = sprite(c.image);
    EXPECT_EQ(picture.getPosition(), c.at);
    EXPECT_EQ((Vec2{picture.getScaleX(), picture.getScaleY()}), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MainMenuStill,
                         ::testing::Values(StillCase{"Bg.png", {512, 384}, {1, 1}},
                                           StillCase{"Play.png", {508, 280}, {0.8f, 1}}));

TEST_F(MainMenu, LogsWhereATouchBegins) {
    logLines.clear();
    tap(kBareSky);
    // The touch is given and logged in design points although the surface is only 128 x 96 pixels.
    // The single line also shows that the end of the tap logs nothing.
    EXPECT_EQ(logLines, (std::vector<std::string>{"X:900.000000,Y:150.000000"}));
}

struct TouchPath {
    const char* name;
    // The squeezed cases only tap at the first point, so they leave the second one empty.
    Vec2 down, up;
    bool leaves;
};

class MainMenuTouches : public MainMenu, public ::testing::WithParamInterface<TouchPath> {};

// Press and release fall in different frames, so the start of the touch is handled before it
// moves. The page turn takes 30 frames and at most two have run at the check, so a menu that is
// left is still seen in transition.
TEST_P(MainMenuTouches, LeaveOnlyWhenTheTouchBeginsOnThePlayPicture) {
    const TouchPath& path = GetParam();
    down(path.down.x, path.down.y);
    frames(1);
    move(path.up.x, path.up.y);
    up(path.up.x, path.up.y);
    frames(1);
    EXPECT_EQ(engine::Director::instance().isInTransition(), path.leaves);
}

INSTANTIATE_TEST_SUITE_P(Paths, MainMenuTouches,
                         ::testing::Values(TouchPath{"OnPlay", kPlay, kPlay, true},
                                           TouchPath{"BeginsOnPlayDraggedAway", kPlay, kBareSky,
                                                     true},
                                           TouchPath{"DraggedOntoPlay", kBareSky, kPlay, false},
                                           TouchPath{"Elsewhere", kBareSky, kBareSky, false}),
                         [](const auto& param) { return param.param.name; });

// With the view squeezed to 0.91 towards the top edge, the play picture (225 to 335 high in the
// layer) is drawn from 274 to 374: a touch finds it where it is seen.
class SqueezedMainMenuTouches : public MainMenuTouches {};

// A height y is drawn at 768 - (768 - y) * 0.91, so 225 goes to about 274 and 335 to about 374.
// The point at 360 is inside the picture only as drawn, and the one at 240 only as laid out, so
// both cases fail if the touch is compared without undoing the squeeze.
TEST_P(SqueezedMainMenuTouches, FindThePlayPictureWhereItIsDrawn) {
    ScaleMyView("90");
    seconds(0.5f);
    tap(GetParam().down);
    frames(1);
    EXPECT_EQ(engine::Director::instance().isInTransition(), GetParam().leaves);
}

INSTANTIATE_TEST_SUITE_P(
    Points, SqueezedMainMenuTouches,
    ::testing::Values(TouchPath{"OnThePlayPictureAsDrawn", {508, 360}, {}, true},
                      TouchPath{"WhereItWouldBeUnsqueezed", {508, 240}, {}, false}),
    [](const auto& param) { return param.param.name; });

// No frame runs between the taps, so the menu still receives the second one. The running layer
// would look the same if two screens had been built, which is why the host calls made once per
// creation are counted too.
TEST_F(MainMenu, TwoTouchesOnThePlayPictureBeforeTheNextFrameOpenOneCharacterSelect) {
    tap(kPlay);
    tap(kPlay);
    frames(kPageTurnFrames);
    EXPECT_EQ(runningLayer(), "level_sel");
    EXPECT_EQ(hostCallCount("showInterstitialAd"), 1);
    EXPECT_EQ(hostCallCount("sendScreen Velmora_level_sel"), 1);
}

TEST_F(MainMenu, ThePlayPictureTurnsThePageBackwardsToCharacterSelectInHalfASecond) {
    // Taken before the tap, because layer() reports a failure while a transition is the running
    // scene.
    engine::Layer* menu = &layer();
    tap(kPlay);
    // The menu's timer has to be gone as soon as the touch is handled, before any frame runs.
    EXPECT_FALSE(engine::Scheduler::instance().isScheduled(menu, "MyMethod"));
    frames(1);
    auto* turn =
        dynamic_cast<engine::TransitionPageTurn*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(turn, nullptr);
    EXPECT_TRUE(turn->isBackwards());
    // With the frame above this makes 29 of the 30 frames, so the turn is still on; the next frame
    // ends it.
    frames(kPageTurnFrames - 2);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    frames(1);
    EXPECT_EQ(runningLayer(), "level_sel");
}

// Where each drifting sprite is created, where fix_wire puts it and where its move ends.
struct DriftCase {
    const char* image;
    int nth;
    // In the first cycle a sprite moves from where it was created to the end, in later ones from
    // the cycle start to the same end.
    Vec2 created, cycleStart, end;
};

// Only the second Snow.png and the first Snowflare.png have a cycle start that differs from where
// they were created. That Snow.png falls 1116 points in the first cycle, 1.86 a frame, but 716 in
// later ones, about 1.19 a frame.
const DriftCase kDrifts[] = {
    {"Wire.png", 0, {512, 384}, {512, 384}, {-600, 384}},
    {"Wire.png", 1, {1500, 384}, {1500, 384}, {500, 384}},
    {"Snow.png", 0, {512, 384}, {512, 384}, {512, -200}},
    {"Snow.png", 1, {512, 1500}, {512, 1100}, {512, 384}},
    {"Snowflare.png", 0, {212, 700}, {212, 692}, {212, 1}},
    {"Snowflare.png", 1, {908, 583}, {908, 583}, {908, 1}},
};

// Holds only for a move at constant speed over the whole cycle. The first wire goes from 512 to
// -600, which is -1112 / 600 or about -1.85 a frame, so it stands near 510.15 after one.
Vec2 oneFrameAlong(Vec2 from, Vec2 to) {
    return from + (to - from) * (1.0f / kCycleFrames);
}

TEST_F(MainMenu, WiresAndSnowJumpBackEveryTenSecondsAndStartOverFromTheCycleStart) {
    // Where every sprite is after the frames run so far, in each cycle of that many frames.
    const auto expectAll = [](auto where, const char* when) {
        for (const DriftCase& c : kDrifts) {
            SCOPED_TRACE(std::string(when) + " " + c.image + " " + std::to_string(c.nth));
            const Vec2 at = sprite(c.image, c.nth).getPosition();
            // The tolerance absorbs float rounding yet still tells neighbouring frames apart,
            // since the slowest sprite moves 0.97 points a frame.
            EXPECT_NEAR(at.x, where(c).x, 1e-2);
            EXPECT_NEAR(at.y, where(c).y, 1e-2);
        }
    };
    // The first cycle began with the menu, one frame ago, from where the sprites were created.
    expectAll([](const DriftCase& c) { return oneFrameAlong(c.created, c.end); }, "first");
    // Together with the frame run while the menu opened this makes 600. The jump back happens in
    // that same frame, so the sprites are seen at the cycle start and not at the end of their
    // move.
    frames(kCycleFrames - 1);
    expectAll([](const DriftCase& c) { return c.cycleStart; }, "end of first");
    frames(1);
    expectAll([](const DriftCase& c) { return oneFrameAlong(c.cycleStart, c.end); }, "second");
    // A second full cycle shows that the jump repeats and goes to the cycle start again, not to
    // where the sprites were created.
    frames(kCycleFrames - 1);
    expectAll([](const DriftCase& c) { return c.cycleStart; }, "end of second");
}

// Music when each menu screen is created, by the sound switch.
struct SoundCase {
    const char* name;
    int32_t soundSwitch;
    size_t mainMenuPlays, characterSelectResumes;
};

// Built on MenusTest and not on MainMenu, whose SetUp would create the menu before the test could
// set the sound switch.
class MenuMusic : public MenusTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(MenuMusic, FollowsTheSoundSwitch) {
    const SoundCase& c = GetParam();
    sound_On_Off = c.soundSwitch;
    openMainMenu();
    const std::vector<AudioEvent> plays = audioOf(AudioEvent::Kind::PlayMusic);
    EXPECT_EQ(plays.size(), c.mainMenuPlays);
    // With the sound off the list is empty and the loop checks nothing; the size check above
    // covers that case.
    for (const AudioEvent& play : plays) {
        EXPECT_EQ(play.fileName, "Mainscreen.mp3");
        EXPECT_TRUE(play.loop);
    }
    openCharacterSelect();
    // The total has not grown: character select resumes the music that is already loaded and does
    // not start it anew.
    EXPECT_EQ(audioOf(AudioEvent::Kind::PlayMusic).size(), c.mainMenuPlays);
    EXPECT_EQ(audioOf(AudioEvent::Kind::ResumeMusic).size(), c.characterSelectResumes);
}

// The menu and its settings panel each start the music.
INSTANTIATE_TEST_SUITE_P(Switch, MenuMusic,
                         ::testing::Values(SoundCase{"On", 1, 2, 1}, SoundCase{"Off", 0, 0, 0}),
                         [](const auto& param) { return param.param.name; });

}  // namespace
