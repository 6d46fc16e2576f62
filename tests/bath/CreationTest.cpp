// Entering a bath: what it asks of the host, the first reaction, and the reset of the shared
// hairstyle and dress-up records.
#include <gtest/gtest.h>

#include <algorithm>

#include "BathFixture.h"
#include "app/GameState.h"
#include "engine/Director.h"
#include "hostmsg/HostMessages.h"

namespace {

using namespace bath_testing;

// The whole list is compared, so an extra host call or a different order fails too.
TEST_P(BathTest, ReportsItsScreenAndRegistersForTheHostsMessage) {
    enter(GetParam());
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"mainScreenFalse",
                                                   std::string("sendScreen ") + screenName()}));
    EXPECT_EQ(hostmsg::registrationCount(), 1u);
}

TEST_P(BathTest, StartsWithTheNormalReactionWhoseSoundTheEndOfATouchStops) {
    enter(GetParam());
    ASSERT_EQ(effectsPlayed().front(), "Normal_cat.mp3");
    // Noted before the touch, so the stop event can be matched to this very play and not just to
    // some stopped effect.
    const engine::EffectHandle normal = bath().Normal_Sound;
    // Drops what entering the bath brought, so everything checked below comes from the touch.
    audio.clear();
    touch(kBare);
    const bool stopped =
        std::any_of(audio.begin(), audio.end(), [normal](const engine::AudioEvent& e) {
            return e.kind == engine::AudioEvent::Kind::StopEffect && e.handle == normal;
        });
    EXPECT_TRUE(stopped);
    // A tap on a bare spot starts no sound of its own.
    EXPECT_TRUE(effectsPlayed().empty());
}

// Late in a long game every handle up to past a thousand has named a sound: a sound this bath
// has not played yet stands for none of them, and the shower's loop plays on.
TEST_P(BathTest, AfterAThousandPlaysTheEndOfATouchStopsOnlyTheReactionAndClickItPlayed) {
    auto& engineAudio = engine::AudioEngine::instance();
    // Uses up the low handles before the bath is entered, so its own sounds get later ones.
    for (int i = 0; i < testing_support::kLongGamePlays; ++i)
        engineAudio.playEffect("BtnpressSound.mp3");
    enter(GetParam());
    press(BathTool::Shower);
    BathScene& scene = bath();
    // Confirms that the loop above did push the handles up; otherwise the test would not be about
    // a long game.
    ASSERT_GT(scene.Normal_Sound, engine::EffectHandle(testing_support::kLongGamePlays));
    audio.clear();
    touch(kBare);
    // Compared as a whole list: the reaction, then the click. A stop for the shower's loop or for
    // an older handle would show up as an extra entry.
    EXPECT_EQ(effectsStopped(),
              (std::vector<engine::EffectHandle>{scene.Normal_Sound, scene.Click_Sound}));
}

// Every record first gets a value other than its reset one, so a reset that missed a record could
// not go unnoticed.
TEST_P(BathTest, EnteringResetsTheSharedHairstyleAndDressUpRecords) {
    for (int i = 0; i < kHairStrandCount; ++i) {
        Character_HairStyle[i] = 2;
        Character_HairColor[i] = 5;
        Character_HairRotate[i] = 30;
        Character_HairScaleX[i] = Character_HairScaleY[i] = 0.25f;
    }
    cat_dressup_background = 4;
    cat_dressup_sunglass = cat_dressup_scaf = cat_dressup_dress = 3;
    cat_dressup_toy = cat_dressup_shoes = 3;
    Level_Maintain = true;
    enter(GetParam());
    for (int i = 0; i < kHairStrandCount; ++i) {
        // Fatal checks, so the test ends at the first wrong strand, whose index is printed.
        ASSERT_EQ(Character_HairStyle[i], 0) << i;
        ASSERT_EQ(Character_HairColor[i], 0) << i;
        ASSERT_EQ(Character_HairRotate[i], 0) << i;
        ASSERT_EQ(Character_HairScaleX[i], 1.0f) << i;  // the design scale
        ASSERT_EQ(Character_HairScaleY[i], 1.0f) << i;
    }
    // The background goes back to 1, while the other dress-up records go back to 0.
    EXPECT_EQ(cat_dressup_background, 1);
    for (int record : {cat_dressup_sunglass, cat_dressup_scaf, cat_dressup_dress, cat_dressup_toy,
                       cat_dressup_shoes})
        EXPECT_EQ(record, 0);
    EXPECT_TRUE(Level_Maintain) << "only the salon and dress-up buttons clear it";
}

TEST_P(BathTest, TheBlowReactionShowsItsFirstFrameTwicePerCycle) {
    BathScene& scene = bath();
    // Clears the actions already running on the character, so that only the blow reaction changes
    // its picture.
    scene.character->stopAllActions();
    scene.BlowAnimation();
    std::vector<std::string> shown;
    // Half a second in at 60 frames a second, so each sample falls mid-second, well away from a
    // picture change.
    frames(30);
    // Samples at frames 30, 90, 150 and 210 should read first, other, first, first: a cycle of
    // three seconds, with the fourth sample already in the next one.
    for (int second = 0; second < 4; ++second) {
        shown.push_back(scene.character->imageName());
        frames(60);
    }
    const std::string one = shown[0];
    EXPECT_NE(shown[1], one);
    EXPECT_EQ(shown[2], one);
    EXPECT_EQ(shown[3], one) << "the next cycle starts on the first frame";
    EXPECT_NE(one.find("Blow"), std::string::npos) << one;
}

TEST_P(BathTest, EveryPictureItShowsIsInTheArt) {
    // Lines logged before this point are dropped, so only the pictures of this visit are judged.
    logLines.clear();
    enter(GetParam());
    press(BathTool::Shower);
    press(BathTool::Shower);
    press(BathTool::Cream2);
    press(BathTool::Tissue);
    BathScene& scene = bath();
    // Both reactions are called directly through member pointers, so the test need not earn them
    // with the tools.
    for (auto react : {&BathScene::HappyAnimation, &BathScene::BlowAnimation}) {
        (scene.*react)();
        frames(200);  // every frame of the reaction and of the water
    }
    // Relies on a picture that cannot be found leaving a log line that mentions the texture cache.
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find("texture cache"), std::string::npos) << line;
}

}  // namespace
