// Character select: its layout, what each visit asks of the host, the three ways back to the
// main menu, and the snow that piles up moves.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "bridge/GoogleAnalytics.h"
#include "engine/Director.h"
#include "hostmsg/HostMessages.h"
#include "menus/level_sel.h"

namespace {

using engine::Vec2;
using menus_testing::kBack;
using menus_testing::kChangeLabelMessage;
using menus_testing::kPageTurnFrames;
using menus_testing::MenusTest;

using Way = testing_support::WayOut;

class CharacterSelect : public MenusTest {
  protected:
    static void takeWay(Way way) { takeWayOut(way, kBack); }

    void SetUp() override {
        MenusTest::SetUp();
        openMainMenu();
        // Cleared between the two screens, so that hostCalls starts with what opening character
        // select asks for and holds nothing from the main menu before it.
        hostCalls.clear();
        openCharacterSelect();
    }
};

TEST_F(CharacterSelect, AsksForAnAdvertisementFirstAndRegistersForTheHostsMessageLast) {
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"showInterstitialAd", "mainScreenFalse",
                                                   "showMore", "sendScreen Velmora_level_sel"}));
    EXPECT_EQ(hostmsg::registrationCount(), 1u);
}

TEST_F(CharacterSelect, EachVisitReportsTheScreenAndAsksForAnAdvertisementOnce) {
    engine::Director::instance().handleBackKey();
    frames(1);
    openCharacterSelect();
    // SetUp made the first visit and this test the second, hence 2. The main menu counts only 1
    // because its first report was cleared in SetUp.
    EXPECT_EQ(hostCallCount("sendScreen Velmora_level_sel"), 2);
    EXPECT_EQ(hostCallCount("showInterstitialAd"), 2);
    EXPECT_EQ(hostCallCount("sendScreen Velmora_HelloWorld"), 1);
    EXPECT_EQ(hostCallCount("hideMore"), 0) << "going home leaves the more button shown";
}

struct WayHome {
    const char* name;
    Way way;
    // Counted from the moment the way is taken: the main menu must not be running one frame
    // earlier and must be running at this one.
    int framesUntilMainMenu;
    bool pageTurn;
    std::vector<std::string> logs;
};

class WaysHome : public CharacterSelect, public ::testing::WithParamInterface<WayHome> {};

TEST_P(WaysHome, ReachTheMainMenu) {
    const WayHome& way = GetParam();
    logLines.clear();
    takeWay(way.way);
    std::erase_if(logLines, [](const std::string& line) {
        return line.starts_with(kAnalyticsLogTag);  // the main menu's creation reports itself
    });
    EXPECT_EQ(logLines, way.logs);
    // For the back key this is 1 - 1 = 0 frames, so the check happens straight after the key; for
    // the message it is one frame, in which the selector runs but the scene has not changed yet.
    frames(way.framesUntilMainMenu - 1);
    EXPECT_NE(runningLayer(), "HelloWorld");
    EXPECT_EQ(engine::Director::instance().isInTransition(), way.pageTurn);
    frames(1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WaysHome,
    ::testing::Values(
        WayHome{"BackButtonTurnsThePage",
                Way::Button,
                kPageTurnFrames,
                true,
                {"X:70.000000,Y:90.000000"}},
        WayHome{"BackKeyAtOnce", Way::BackKey, 1, false, {"Back Key Click"}},
        // The message runs in the next frame; the scene it asks for, in the frame after.
        WayHome{"MessageAtTheNextFrame", Way::Message, 2, false, {}}),
    [](const auto& param) { return param.param.name; });

// A second way out while the main menu is still on its way.
struct TwoWays {
    const char* name;
    Way first;
    // With 0 both ways are taken before any frame runs, so the second arrives before the first has
    // changed the scene.
    int framesBetween;
    Way second;
};

class TwoWaysHome : public CharacterSelect, public ::testing::WithParamInterface<TwoWays> {};

TEST_P(TwoWaysHome, BuildOneMainMenu) {
    const TwoWays& ways = GetParam();
    hostCalls.clear();
    takeWay(ways.first);
    frames(ways.framesBetween);
    takeWay(ways.second);
    // Covers the page turn plus the two frames a message needs, so a second main menu would have
    // had time to appear.
    frames(kPageTurnFrames + 2);
    EXPECT_EQ(runningLayer(), "HelloWorld");
    // The running layer's name would be the same if the menu had been built twice. Its calls to
    // the host give that away, since they would then appear twice.
    EXPECT_EQ(hostCallCount("mainScreenTrue"), 1);
    EXPECT_EQ(hostCallCount("sendScreen Velmora_HelloWorld"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TwoWaysHome,
    ::testing::Values(TwoWays{"BackButtonTwice", Way::Button, 0, Way::Button},
                      TwoWays{"BackKeyTwice", Way::BackKey, 0, Way::BackKey},
                      TwoWays{"BackButtonThenBackKey", Way::Button, 0, Way::BackKey},
                      TwoWays{"MessageDuringThePageTurn", Way::Button, 1, Way::Message},
                      TwoWays{"MessageThenBackButton", Way::Message, 0, Way::Button}),
    [](const auto& param) { return param.param.name; });

TEST_F(CharacterSelect, TheHostsMessageNoLongerReachesItOnceTheMainMenuRuns) {
    engine::Director::instance().handleBackKey();
    // One frame would bring the main menu up; the second leaves time for the old screen to be
    // released with its registration.
    frames(2);
    EXPECT_FALSE(hostmsg::handleMessage(kChangeLabelMessage));
    frames(1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

// Every sprite of the screen as it is created, in drawing order.
struct LayoutRow {
    const char* image;
    Vec2 point, scale;
};

// The second snow sprite is created at y 1500, higher than the 1100 at which fix_wire later puts
// it, so its first move is longer than the ones after a reset. The back button is narrowed in x
// only.
const LayoutRow kLayout[] = {
    {"Bg_level.png", {512, 384}, {1, 1}},  {"santamale.png", {255, 392}, {1, 1}},
    {"santagirl.png", {761, 392}, {1, 1}}, {"Snow.png", {512, 384}, {1, 1}},
    {"Snow.png", {512, 1500}, {1, 1}},     {"back.png", {70, 90}, {0.8f, 1}},
};

TEST_F(CharacterSelect, LaysOutItsPicturesInOrderAtTheDefaultDepth) {
    // A screen of its own that never runs: on the one SetUp opened, the snow has already moved
    // away from its starting points.
    std::shared_ptr<level_sel> fresh = level_sel::create();
    ASSERT_NE(fresh, nullptr);
    const auto& children = fresh->sortedChildren();
    // Fatal on a mismatch, because the loop below uses the same index for both lists. With every
    // depth at 0, only the order in which the sprites were added decides the drawing order.
    ASSERT_EQ(children.size(), std::size(kLayout));
    for (size_t i = 0; i < children.size(); ++i) {
        const LayoutRow& row = kLayout[i];
        SCOPED_TRACE(std::to_string(i) + " " + row.image);
        auto* sprite = dynamic_cast<engine::Sprite*>(children[i].get());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->imageName(), row.image);
        EXPECT_EQ(sprite->getPosition(), row.point);
        EXPECT_EQ(sprite->getScaleX(), row.scale.x);
        EXPECT_EQ(sprite->getScaleY(), row.scale.y);
        EXPECT_EQ(sprite->getZOrder(), 0);
    }
}

// The two snow sprites: where fix_wire puts them and where each move ends.
struct SnowRow {
    Vec2 cycleStart, end;
};

// The first sprite moves down 584 points and the second 716, ending where the first one starts its
// cycle.
const SnowRow kSnow[] = {{{512, 384}, {512, -200}}, {{512, 1100}, {512, 384}}};

TEST_F(CharacterSelect, FixWirePutsTheSnowBackAtItsCycleStart) {
    auto& screen = dynamic_cast<level_sel&>(layer());
    // Gives the snow time to leave its starting points. Without it the first sprite would already
    // be at its cycle start and the check would pass even if fix_wire did nothing.
    seconds(3);
    screen.fix_wire();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(sprite("Snow.png", i).getPosition(), kSnow[i].cycleStart) << i;
}

TEST_F(CharacterSelect, SnowSlidesEverSlowerTowardsItsEndAndNeverLoops) {
    // Past the first moves' ends, when fix_wire runs under the newer moves.
    constexpr int kSeconds = 15, kFramesPerSecond = 60;
    std::vector<float> y[2];
    // The positions are taken before each frame, and both ends count: 15 * 60 + 1 = 901 samples,
    // numbered 0 to 900.
    for (int f = 0; f <= kSeconds * kFramesPerSecond; ++f) {
        for (int i = 0; i < 2; ++i)
            y[i].push_back(sprite("Snow.png", i).getPosition().y);
        frames(1);
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        for (size_t f = 1; f < y[i].size(); ++f) {
            // Equal heights are allowed, so a frame without movement passes; any step upwards,
            // such as a reset to the cycle start, fails.
            ASSERT_LE(y[i][f], y[i][f - 1]) << "jumped back at frame " << f;
            ASSERT_GT(y[i][f], kSnow[i].end.y) << "passed its end at frame " << f;
        }
        const float firstSecond = y[i][0] - y[i][kFramesPerSecond];
        // The last sample is number 900 and the one a second earlier is 901 - 1 - 60 = 840, so
        // this is the distance covered in the final second.
        const float lastSecond = y[i][y[i].size() - 1 - kFramesPerSecond] - y[i].back();
        EXPECT_LT(lastSecond, firstSecond / 2);
    }
}

TEST_F(CharacterSelect, TheBackButtonStopsTheSnowTimerForThePageTurn) {
    // The page turn to character select took half of the timer's first second.
    seconds(0.4f);
    // Held before the tap, so the same sprite can still be counted during the page turn, whatever
    // the running scene is by then.
    std::shared_ptr<engine::Node> snow = sprite("Snow.png").shared_from_this();
    const int moves = snow->numberOfRunningActions();
    tap(kBack);
    // The timer stood at 0.5 + 0.4 = 0.9 seconds and would now be at 1.1. The page turn lasts
    // longer than 0.2 seconds, so it is still going on, and no ten-second move has ended to hide a
    // new one.
    seconds(0.2f);  // past the second at which the timer would have started another batch
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    EXPECT_EQ(snow->numberOfRunningActions(), moves);
}

struct Choice {
    const char* name;
    Vec2 picture;
    const char* bath;
};

class Choices : public CharacterSelect, public ::testing::WithParamInterface<Choice> {};

TEST_P(Choices, HideTheMoreButtonAndTurnThePageToTheCharactersBath) {
    hostCalls.clear();
    tap(GetParam().picture);
    ASSERT_FALSE(hostCalls.empty());
    // Must be the very first call: the tap itself hides the button, before anything that the next
    // screen asks of the host.
    EXPECT_EQ(hostCalls.front(), "hideMore");
    frames(kPageTurnFrames - 1);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    frames(1);
    EXPECT_EQ(runningLayer(), GetParam().bath);
}

TEST_P(Choices, KeepTheSnowTimerRunningWhileThePageTurns) {
    seconds(0.4f);
    std::shared_ptr<engine::Node> snow = sprite("Snow.png").shared_from_this();
    const int moves = snow->numberOfRunningActions();
    tap(GetParam().picture);
    seconds(0.2f);  // past the second at which the timer starts another batch
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    // The same timing as in the back button's test, 0.9 seconds and then 1.1, but here the timer
    // is left running, so one more move joins the sprite.
    EXPECT_EQ(snow->numberOfRunningActions(), moves + 1);
}

// The points are those of santamale.png and santagirl.png in kLayout, so the taps land on the
// middle of each picture.
INSTANTIATE_TEST_SUITE_P(Characters, Choices,
                         ::testing::Values(Choice{"SantaMan", {255, 392}, "Level4_Cat_Bath"},
                                           Choice{"SantaGirl", {761, 392}, "Level3_Dog_Bath"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharacterSelect, StartsASnowMoveEverySecondWithoutStoppingTheOthers) {
    // One batch came with the scene; each second adds one move of ten seconds per snow sprite.
    EXPECT_EQ(sprite("Snow.png", 1).numberOfRunningActions(), 1);
    // With the half second of the page turn this comes to about ten seconds. The count is 10 on
    // either side of that mark: the first move and nine more before it, or ten more with the first
    // one ended after it.
    seconds(9.5f);
    EXPECT_EQ(sprite("Snow.png", 0).numberOfRunningActions(), 10);
    EXPECT_EQ(sprite("Snow.png", 1).numberOfRunningActions(), 10);
}

}  // namespace
