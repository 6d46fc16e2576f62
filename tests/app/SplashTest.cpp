// The splash: only a touch that ends on the play picture leaves it.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace {

using testing_support::GameTest;

constexpr float kPlayX = 538, kPlayY = 203;  // the play picture's centre
constexpr float kAwayX = 100, kAwayY = 600;  // on the splash picture only

// Launching in SetUp puts each test of this fixture on the splash before its first line, with the
// host calls of the launch already recorded in hostCalls.
class Splash : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
    }
};

// One touch as data: where it goes down, where it is lifted, and the layer name that
// runningLayer() must give afterwards. There is no separate move point, because the test moves
// straight to the up point.
struct TouchPath {
    const char* name;
    float downX, downY, upX, upY;
    const char* screenAfter;
};

class SplashTouches : public Splash, public ::testing::WithParamInterface<TouchPath> {};

// Sends the whole touch as down, move and up, so a case can begin and end on different pictures.
// BeginsOutsideEndsOnPlay must leave the splash although its down point misses the play picture.
TEST_P(SplashTouches, LeaveOnlyWhenTheTouchEndsOnThePlayPicture) {
    const TouchPath& path = GetParam();
    down(path.downX, path.downY);
    move(path.upX, path.upY);
    up(path.upX, path.upY);
    // A scene change asked for by the touch gets one frame to happen before the running layer is
    // read.
    frames(1);
    EXPECT_EQ(runningLayer(), path.screenAfter);
    // Leaving must be a direct change of scene: one frame after the touch no animated transition
    // may be under way.
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    // Every ending touch logs where it ended; only the one that leaves logs the call.
    const bool left = std::string(path.screenAfter) == "HelloWorld";
    // The count covers the whole log since the launch, so it also fails if the call is logged
    // twice or on a touch that stays.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "method called"), left ? 1 : 0);
    ASSERT_FALSE(logLines.empty());
    // The logged point is the up point cut to whole numbers. A touch from (538, 203) to (100, 600)
    // must end the log with ccp(POSX*100,POSY*600).
    EXPECT_EQ(logLines.back(), "ccp(POSX*" + std::to_string(int(path.upX)) + ",POSY*" +
                                   std::to_string(int(path.upY)) + ")");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SplashTouches,
    ::testing::Values(
        TouchPath{"OnPlay", kPlayX, kPlayY, kPlayX, kPlayY, "HelloWorld"},
        TouchPath{"BeginsOnPlayEndsOutside", kPlayX, kPlayY, kAwayX, kAwayY, "SplashActivity"},
        TouchPath{"BeginsOutsideEndsOnPlay", kAwayX, kAwayY, kPlayX, kPlayY, "HelloWorld"},
        TouchPath{"Elsewhere", kAwayX, kAwayY, kAwayX, kAwayY, "SplashActivity"}),
    [](const auto& param) { return param.param.name; });

struct SpriteSpot {
    std::string picture;
    float x, y;
};

// The layer's children in drawing order: the play picture over the splash picture, both at
// design scale.
std::vector<SpriteSpot> splashSprites() {
    std::vector<SpriteSpot> spots;
    engine::Layer* layer = engine::Director::instance().getRunningScene()->mainLayer();
    for (const auto& child : layer->sortedChildren()) {
        // Children that are not sprites are passed over, so the list holds pictures alone and its
        // size can be compared with the expected two.
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (!sprite) continue;
        EXPECT_EQ(sprite->getScaleX(), 1.0f) << sprite->imageName();
        EXPECT_EQ(sprite->getScaleY(), 1.0f) << sprite->imageName();
        // Both pictures share z-order 0, so z does not decide which one lies on top; the caller
        // checks the order of the list itself.
        EXPECT_EQ(sprite->getZOrder(), 0) << sprite->imageName();
        spots.push_back(
            SpriteSpot{sprite->imageName(), sprite->getPosition().x, sprite->getPosition().y});
    }
    return spots;
}

struct Surface {
    int width, height;
};

// Built on GameTest and not on Splash, because Splash launches in SetUp and here the launch needs
// the surface size of the case.
class SplashSurfaces : public GameTest, public ::testing::WithParamInterface<Surface> {};

// The expected points stay the same for a 4:3, a wide and an upright surface: positions and taps
// are in design units, whose middle is (512, 384).
TEST_P(SplashSurfaces, ShowsBothPicturesAtTheirDesignPointsAndThePlayPictureAnswers) {
    launchOnSurface(GetParam().width, GetParam().height);
    const std::vector<SpriteSpot> spots = splashSprites();
    const SpriteSpot expected[] = {{"splash_tolvaro_landscape.png", 512, 384},
                                   {"play_portrait.png", kPlayX, kPlayY}};
    // A wrong count stops the test here, since the loop uses the same index for both lists.
    ASSERT_EQ(spots.size(), std::size(expected));
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(spots[i].picture, expected[i].picture);
        EXPECT_EQ(spots[i].x, expected[i].x) << expected[i].picture;
        EXPECT_EQ(spots[i].y, expected[i].y) << expected[i].picture;
    }
    tap(kPlayX, kPlayY);
    frames(1);
    EXPECT_EQ(runningLayer(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SplashSurfaces,
                         ::testing::Values(Surface{1024, 768}, Surface{800, 480},
                                           Surface{2048, 1536}, Surface{600, 1024}),
                         [](const auto& param) {
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

// The whole list is compared, so one more host call during the launch, such as a screen report,
// fails the test.
TEST_F(Splash, HidesTheMoreButtonAndReportsNoScreen) {
    EXPECT_EQ(hostCalls,
              (std::vector<std::string>{"setTrackerWithTrackingId UA-00000000-0", "hideMore"}));
}

TEST_F(Splash, WaitsSilentlyWithoutATimeOut) {
    seconds(10);
    EXPECT_EQ(runningLayer(), "SplashActivity");
    EXPECT_TRUE(audio.empty()) << "no music and no sound on the splash";
}

TEST_F(Splash, LogsTheTouchPointAndThePlayCall) {
    tap(kPlayX, kPlayY);
    // With fewer than two lines, the unsigned size() - 2 below would wrap round to a huge index.
    ASSERT_GE(logLines.size(), 2u);
    EXPECT_EQ(logLines[logLines.size() - 2], "method called");
    EXPECT_EQ(logLines.back(), "ccp(POSX*538,POSY*203)");
}

TEST_F(Splash, HandsTheBackKeyToTheHostAndStays) {
    // Empties the log so that the full list compared below holds just what the back key causes.
    logLines.clear();
    engine::Director::instance().handleBackKey();
    frames(1);
    EXPECT_EQ(logLines, (std::vector<std::string>{"Open Web View......", "Back Key Click"}));
    EXPECT_EQ(hostCalls.back(), "getInstance");
    EXPECT_EQ(runningLayer(), "SplashActivity");
}

}  // namespace
