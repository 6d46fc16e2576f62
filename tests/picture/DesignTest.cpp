// The picture scene: the snapshot or the default picture, the back button reacting as a touch
// begins, and the three ways to character select.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "hostmsg/HostMessages.h"
#include "picture/Design.h"
#include "picture/ScreenSnapshot.h"

namespace {

using engine::Vec2;
using testing_support::GameTest;
using testing_support::WayOut;

// The x equals 200 * 1024 / 768 = 266.66666, the same ratio that appears in the button's expected
// x scale. The tests both check this place and press it.
constexpr Vec2 kBack{266.66666f, 675};
constexpr Vec2 kOnThePicture{700, 300};

// Each test starts from a launched game and then calls openDesign() itself, so a snapshot can be
// put in place before the scene is built.
class PictureScene : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
    }
    void openDesign() {
        // Drops the calls made during launch, so the list holds just what opening this scene
        // sends.
        hostCalls.clear();
        engine::Director::instance().replaceScene(Design::scene());
        frames(1);
        // A failed ASSERT in a helper leaves only the helper: the calling test would still go on.
        ASSERT_EQ(runningLayer(), "Design");
    }
    // The cast is unchecked, so use it only while Design is the running scene. Ask again after
    // each openDesign(), since that replaces the scene the reference belongs to.
    static Design& design() {
        return static_cast<Design&>(*engine::Director::instance().getRunningScene()->mainLayer());
    }
    // A flat snapshot of that size in the snapshot's place.
    static void writeSnapshot(int width, int height) {
        // Four bytes a pixel, each set to 200: a 16 by 8 picture takes 512 bytes. The tests tell
        // snapshots apart by size, not by colour.
        engine::Image image{width, height, std::vector<uint8_t>(size_t(width * height * 4), 200)};
        ASSERT_TRUE(engine::savePng(image, snapshotPath(), false).ok);
    }
    // Counts plays of exactly this file in the recorded audio events. openDesign() does not clear
    // that record.
    int effectsOf(const std::string& file) const {
        return int(std::count_if(audio.begin(), audio.end(), [&](const engine::AudioEvent& e) {
            return e.kind == engine::AudioEvent::Kind::PlayEffect && e.fileName == file;
        }));
    }
};

TEST_F(PictureScene, AFreshInstallShowsTheDefaultPictureUnscaledUnderTheBackButton) {
    openDesign();
    EXPECT_EQ(design().picture->imageName(), "Background_Drawing.png");
    EXPECT_EQ(design().picture->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(design().picture->getScaleX(), 1.0f);
    EXPECT_EQ(design().picture->getZOrder(), 0);
    EXPECT_EQ(design().back->imageName(), "level.png");
    EXPECT_FLOAT_EQ(design().back->getPosition().x, kBack.x);
    EXPECT_FLOAT_EQ(design().back->getPosition().y, kBack.y);
    // The two scales differ: x is 1.3333 * 0.8, about 1.0667, while y is 0.75.
    EXPECT_FLOAT_EQ(design().back->getScaleX(), 1024.0f / 768 * 0.8f);
    EXPECT_FLOAT_EQ(design().back->getScaleY(), 0.75f);
    EXPECT_EQ(design().back->getZOrder(), 10);
    // The whole list is compared, so an extra call or another order fails too.
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"showInterstitialAd", "mainScreenFalse",
                                                   "sendScreen GameName_Design"}));
    EXPECT_EQ(hostmsg::registrationCount(), 1u);
}

TEST_F(PictureScene, ShowsTheLatestSnapshotEvenWhenAnOlderOneWasShownBefore) {
    writeSnapshot(16, 8);
    openDesign();
    EXPECT_EQ(design().picture->imageName(), snapshotPath());
    EXPECT_EQ(design().picture->getContentSize().width, 16);
    // The second picture goes to the same path, so the image name cannot tell the two apart; the
    // width, 16 against 32, can.
    writeSnapshot(32, 8);
    openDesign();
    EXPECT_EQ(design().picture->getContentSize().width, 32) << "not the cached older picture";
}

TEST_F(PictureScene, TheBackButtonReactsAsTheTouchBeginsWithItsSoundOnce) {
    openDesign();
    down(kBack.x, kBack.y);
    // A second touch before any frame has run: it must neither play the sound again nor upset the
    // change of scene.
    down(kBack.x, kBack.y);
    frames(1);
    EXPECT_EQ(runningLayer(), "level_sel");
    EXPECT_EQ(effectsOf("S_Object Select.m4a"), 1);
}

TEST_F(PictureScene, DraggingOverThePictureChangesNothing) {
    openDesign();
    down(kOnThePicture.x, kOnThePicture.y);
    move(kOnThePicture.x + 100, kOnThePicture.y - 50);
    up(kOnThePicture.x + 100, kOnThePicture.y - 50);
    frames(1);
    EXPECT_EQ(runningLayer(), "Design");
    // The picture must not follow the drag, which went 100 right and 50 down.
    EXPECT_EQ(design().picture->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(effectsOf("S_Object Select.m4a"), 0);
}

class PictureSceneWayOut : public PictureScene, public testing::WithParamInterface<WayOut> {};

TEST_P(PictureSceneWayOut, LeadsToCharacterSelectAtOnce) {
    openDesign();
    takeWayOut(GetParam(), kBack);
    frames(2);  // a host message is delivered in the next frame
    EXPECT_EQ(runningLayer(), "level_sel");
    // Character select must be there by a plain cut: a transition still running after the two
    // frames would fail here.
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

INSTANTIATE_TEST_SUITE_P(Ways, PictureSceneWayOut,
                         testing::Values(WayOut::Button, WayOut::BackKey, WayOut::Message));

TEST_F(PictureScene, TheBackKeySaysSoInTheLog) {
    openDesign();
    // Drops the lines logged by the launch and the opening, so that front() is the first line the
    // key press causes.
    logLines.clear();
    takeWayOut(WayOut::BackKey, kBack);
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.front(), "Open Web View......");
    EXPECT_EQ(logLines.back(), "Back Key Click") << "after character select was made";
}

}  // namespace
