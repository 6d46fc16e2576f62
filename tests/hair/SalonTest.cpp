// Both salons, where the rules agree: the comb at opening, the choice of one tool or colour,
// the dryer's zone from its own picture, the hairstyle carried to the dress-up room and back,
// the bath's reset, the paint button's snapshot and the falling strands.
#include <gtest/gtest.h>

#include <algorithm>

#include "HeldFileCalls.h"
#include "SalonFixture.h"
#include "SlowFileCalls.h"
#include "TestPaths.h"
#include "app/GameState.h"
#include "engine/BackgroundWrites.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "picture/Design.h"
#include "picture/ScreenSnapshot.h"

namespace {

using namespace salon_testing;

// Looks only at the scene's direct children, by their dynamic type, so a particle system nested
// inside another node would not be counted.
int particleSystems(const SalonScene& scene) {
    const auto& children = scene.getChildren();
    return int(std::count_if(children.begin(), children.end(), [](const auto& child) {
        return dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
    }));
}

TEST_P(SalonTest, EnteringFromTheBathShowsTheNaturalHeadWithTheCombChosenAndBouncing) {
    SalonScene& scene = salon();
    // Index 0 is the comb. The flags are compared as a whole array, so a second tool left chosen
    // fails here too.
    EXPECT_EQ(scene.Tool_Flag,
              (std::array<bool, kToolCount>{true, false, false, false, false, false}));
    EXPECT_EQ(scene.Color_Flag, (std::array<bool, kSwatchCount>{}));
    EXPECT_EQ(scene.tools[0]->numberOfRunningActions(), 1);
    for (int i = 0; i < kHairStrandCount; ++i) {
        EXPECT_EQ(scene.strands.Hair_Sprite[size_t(i)]->imageName(), "Character_Hair2_ipad.png");
        EXPECT_EQ(scene.strands.ShortHair_Sprite[size_t(i)]->imageName(), "Short_Hair2_ipad.png");
        EXPECT_EQ(scene.strands.Hair_Sprite[size_t(i)]->getRotation(), 0);
        EXPECT_EQ(scene.strands.Hair_Sprite[size_t(i)]->getZOrder(), 6);
    }
}

TEST_P(SalonTest, TheCombTurnsTheTouchedStrandsAlongTheDrag) {
    SalonScene& scene = salon();
    struct Stroke {
        engine::Vec2 from, to;
        float angle;
    };
    // Angles run clockwise from straight up. The first stroke moves by (20, 0), pointing right,
    // which is 90; the second moves by (-20, -20), down and to the left, which is -135.
    for (const Stroke& stroke :
         {Stroke{{420, 560}, {440, 560}, 90.0f}, Stroke{{600, 600}, {580, 580}, -135.0f}}) {
        // Taken afresh before each stroke, because the first one leaves strands turned. A strand
        // counts as touched when its rotation differs from this copy.
        std::array<float, kHairStrandCount> before{};
        for (int i = 0; i < kHairStrandCount; ++i)
            before[size_t(i)] = scene.strands.Hair_Sprite[size_t(i)]->getRotation();
        drag(stroke.from, {stroke.to});
        int turned = 0;
        for (int i = 0; i < kHairStrandCount; ++i) {
            const float now = scene.strands.Hair_Sprite[size_t(i)]->getRotation();
            if (now == before[size_t(i)]) continue;
            ++turned;
            EXPECT_NEAR(now, stroke.angle, 1e-4) << "strand " << i;
            // Once the stroke has ended, the stored previous angle must have caught up with the
            // current one.
            EXPECT_EQ(scene.Hair_PrevAngle[size_t(i)], scene.Hair_Angle[size_t(i)]);
        }
        // Without this the loop would pass even if the drag had missed every strand.
        EXPECT_GT(turned, 0);
    }
    EXPECT_TRUE(effectsPlayed().empty()) << "the comb plays nothing";
}

TEST_P(SalonTest, ASwatchDeselectsTheToolAndPutsItBackHome) {
    SalonScene& scene = salon();
    // The bounce has to carry the comb away from its home point first, or the position check below
    // would pass without anything being put back.
    frames(30);  // the comb is in the air
    touch(kColour4);
    EXPECT_EQ(scene.Tool_Flag, (std::array<bool, kToolCount>{}));
    EXPECT_TRUE(scene.Color_Flag[3]);
    EXPECT_EQ(scene.tools[0]->numberOfRunningActions(), 0);
    EXPECT_EQ(scene.tools[0]->getPosition(), (engine::Vec2{86, 630}));
    EXPECT_EQ(scene.swatches[3]->numberOfRunningActions(), 1);
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"BtnpressSound.mp3"}));
    audio.clear();
    // A second press on the same swatch must neither click nor add an action: the count stays at 1
    // instead of growing to 2.
    touch(kColour4);
    EXPECT_TRUE(effectsPlayed().empty()) << "the chosen swatch again: no click";
    EXPECT_EQ(scene.swatches[3]->numberOfRunningActions(), 1);
}

TEST_P(SalonTest, TheDryerChosenAtItsCentreBlowsEveryStrandToZoneSevenAndStraightensOnRelease) {
    SalonScene& scene = salon();
    const engine::Vec2 dryer = kToolPoints[size_t(SalonTool::Dryer)];
    touch(kToolPoints[size_t(SalonTool::Roller)]);
    // Gives the release something to undo. Without curls, the straight style expected at the end
    // would already be there.
    drag({380, 480}, {{640, 480}});  // some curls
    audio.clear();
    // Pressed and held, not tapped, because the blown pose exists only between the press and the
    // release. The strands are checked in between, before up() ends it.
    down(dryer.x, dryer.y);
    EXPECT_TRUE(scene.Tool_Flag[size_t(SalonTool::Dryer)]);
    for (int i = 0; i < kHairStrandCount; ++i) {
        EXPECT_EQ(scene.strands.Hair_Sprite[size_t(i)]->getRotation(), 112.5f) << i;
        EXPECT_EQ(scene.strands.Hair_Sprite[size_t(i)]->numberOfRunningActions(), 1) << i;
    }
    const auto played = effectsPlayed();
    EXPECT_NE(std::find(played.begin(), played.end(), "HairDryer.m4a"), played.end());
    // The face's sound has to come after the dryer's own, so it is the last one played.
    EXPECT_EQ(played.back(), "Blow_cat.mp3");
    up(dryer.x, dryer.y);
    // Letting go ends the blow action on each strand and leaves all of them straight, the curled
    // ones included. No colour was used, so the natural picture is expected throughout.
    for (int i = 0; i < kHairStrandCount; ++i) {
        EXPECT_EQ(scene.Hair_Style[size_t(i)], kStraight);
        EXPECT_EQ(scene.strands.Hair_Sprite[size_t(i)]->imageName(), "Character_Hair2_ipad.png");
        EXPECT_EQ(scene.strands.Hair_Sprite[size_t(i)]->numberOfRunningActions(), 0);
    }
    EXPECT_EQ(effectsPlayed().back(), "Happy_cat.mp3");
}

// The dress-up button saves and opens the room; a fresh salon opened with the flag set stands
// in for the way back.
TEST_P(SalonTest, AHairstyleGoesIntoTheArraysAndComesBackIntoAFreshSalonUnchanged) {
    // Several tools are used one after another so that the saved head mixes curls, cuts, colour
    // and turned strands. A natural head would come back the same even if nothing were saved.
    SalonScene& scene = salon();
    choose(SalonTool::Roller);
    drag({380, 480}, {{640, 480}});
    drag({420, 560}, {{440, 560}});  // the roller again: still chosen
    choose(SalonTool::Scissors);
    drag({600, 560}, {{610, 560}, {620, 560}});
    touch(kColour4);
    drag({600, 520}, {{610, 520}});
    choose(SalonTool::Comb);
    drag({500, 560}, {{520, 580}});

    // Remembers one strand that is curly with colour 0, the last one found. It is needed at the
    // end, where natural hair must come back with picture number 2 in its curly form.
    int curledNatural = -1;
    std::array<StrandLook, kHairStrandCount> before;
    // The looks are copied out while this salon is still running, since the comparison is made
    // after other scenes have taken its place.
    for (int i = 0; i < kHairStrandCount; ++i) {
        before[size_t(i)] =
            scene.strands.look(i, scene.Hair_Style[size_t(i)], scene.Hair_Color[size_t(i)]);
        if (scene.Hair_Style[size_t(i)] == kCurly && scene.Hair_Color[size_t(i)] == 0)
            curledNatural = i;
    }
    ASSERT_GE(curledNatural, 0) << "no strand was curled and left natural";

    // Cleared first, so that finding it true afterwards can only come from the dress-up press.
    Level_Maintain = false;
    touch(kDressUpItem);
    frames(1);
    EXPECT_TRUE(Level_Maintain);
    EXPECT_EQ(runningLayer(), GetParam().dressUpClass);

    enterFresh();
    // Fetched again because enterFresh has put another salon on; the earlier reference belongs to
    // the one that was left.
    SalonScene& back = salon();
    for (int i = 0; i < kHairStrandCount; ++i) {
        const StrandLook& was = before[size_t(i)];
        const engine::Sprite& strand = *back.strands.Hair_Sprite[size_t(i)];
        EXPECT_EQ(strand.getRotation(), was.rotation) << i;
        EXPECT_EQ(strand.getScaleX(), was.scaleX) << i;
        EXPECT_EQ(strand.getScaleY(), was.scaleY) << i;
        EXPECT_EQ(back.Hair_Style[size_t(i)], was.style) << i;
        EXPECT_EQ(back.Hair_Color[size_t(i)], was.colour) << i;
        // The angle the salon keeps and the rotation its sprite shows are separate values, and
        // both must be restored to the same number.
        EXPECT_EQ(back.Hair_Angle[size_t(i)], was.rotation) << i;
        EXPECT_EQ(strand.imageName(), longStrandPicture(was.style, was.colour)) << i;
    }
    EXPECT_EQ(back.strands.Hair_Sprite[size_t(curledNatural)]->imageName(),
              "Character_CurlyHair2_ipad.png");
    // Short strands have no curly picture, so a curled strand still shows the straight short one
    // of its colour.
    EXPECT_EQ(back.strands.ShortHair_Sprite[size_t(curledNatural)]->imageName(),
              "Short_Hair2_ipad.png");
}

TEST_P(SalonTest, TheBathDropsTheHairstyleAndTheNextSalonIsNatural) {
    choose(SalonTool::Roller);
    drag({380, 480}, {{640, 480}});
    touch(kDressUpItem);
    // Checked before any frame runs: the hairstyle is saved within the press itself, not when the
    // scene changes.
    ASSERT_TRUE(Level_Maintain);
    frames(1);
    ASSERT_EQ(runningLayer(), GetParam().dressUpClass);
    touch(kDressUpBathButton);
    // The bath button clears the flag at the press, so the bath and the salon after it both open
    // with no hairstyle saved.
    EXPECT_FALSE(Level_Maintain);
    frames(1);
    ASSERT_EQ(runningLayer(), GetParam().bathClass);
    touch(kBathSalonButton);
    frames(1);
    ASSERT_EQ(runningLayer(), GetParam().salonClass);
    for (const auto& strand : salon().strands.Hair_Sprite)
        EXPECT_EQ(strand->imageName(), "Character_Hair2_ipad.png");
}

// Design points count y from the bottom while image rows count from the top, so the row is
// flipped. In a 1024x768 image the point (52, 714) is row 768 - 1 - 714 = 53, at byte (53 * 1024 +
// 52) * 4 = 217296. The result packs red in the top byte and alpha in the lowest. The point must
// lie inside the image, as nothing checks it.
uint32_t pixel(const engine::Image& image, engine::Vec2 p) {
    const int x = int(p.x), row = image.height - 1 - int(p.y);
    const uint8_t* at = &image.rgba[(size_t(row) * size_t(image.width) + size_t(x)) * 4];
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

TEST_P(SalonTest, ThePaintButtonsSnapshotShowsNoTopButtonAndThePageTurnsToThePicture) {
    SalonScene& scene = salon();
    touch(kPaintItem);
    // No frame runs between the press and this check, so the press itself has to hide the items.
    for (const auto& item : scene.menu->getChildren())
        EXPECT_FALSE(item->isVisible());
    const engine::ImageResult shot = engine::loadPng(snapshotPath());
    ASSERT_TRUE(shot.ok) << shot.error;
    ASSERT_EQ(shot.image.width, 1024);
    // Where a top button stood, the snapshot shows the background picture itself.
    const engine::ImageResult background =
        engine::loadPng(testing_support::assetsDir() + "/Hair-Cut-Bg.png");
    ASSERT_TRUE(background.ok) << background.error;
    // Sets alpha to 255 on both sides, so that only the colours are compared.
    auto opaque = [](uint32_t rgba) { return rgba | 0xffu; };
    for (engine::Vec2 item : {kHomeItem, kPaintItem, kBathItem, kDressUpItem})
        EXPECT_EQ(opaque(pixel(shot.image, item)), opaque(pixel(background.image, item))) << item.x;
    // The counterpart of the loop above: where a tool stands the two must differ, which rules out
    // a snapshot of nothing but the background.
    EXPECT_NE(opaque(pixel(shot.image, kToolPoints[0])),
              opaque(pixel(background.image, kToolPoints[0])))
        << "the comb shows";
    // The frames counted in expectThePageTurnToThePicture start from a finished file, so the write
    // has to be over before it is called.
    engine::BackgroundWrites::instance().waitForAll();
    expectThePageTurnToThePicture();
}

// The picture scene opened by the paint button shows the snapshot just taken, not the one
// before it, however long the new one takes to write.
TEST_P(SalonTest, ThePictureSceneShowsTheSnapshotJustTakenNotAnOlderOne) {
    // A size unlike the screen's lets the content size at the end tell the two files apart: 8x4
    // for the older picture, 1024x768 for the new one.
    constexpr int kOlderWidth = 8, kOlderHeight = 4;
    const engine::Image older{kOlderWidth, kOlderHeight,
                              std::vector<uint8_t>(size_t(kOlderWidth) * kOlderHeight * 4, 255)};
    ASSERT_TRUE(engine::savePng(older, snapshotPath(), false).ok);
    {
        // The wait stays inside the scope so that the whole write runs with the slow calls; they
        // are put back only after it has ended.
        engine::ScopedFileCalls slow(testing_support::slowFileCalls());
        touch(kPaintItem);
        engine::BackgroundWrites::instance().waitForAll();
    }
    seconds(0.6f);
    ASSERT_EQ(runningLayer(), "Design");
    // The cast has no check of its own and relies on the assertion above that the picture scene is
    // the one running.
    auto& design =
        static_cast<Design&>(*engine::Director::instance().getRunningScene()->mainLayer());
    EXPECT_EQ(design.picture->getContentSize().width, 1024);
    EXPECT_EQ(design.picture->getContentSize().height, 768);
}

// The press never waits for the file: frames go on while it is written, and the page turns in
// the first frame after that finds it whole.
TEST_P(SalonTest, ThePaintPressNeverWaitsForTheFileAndTurnsThePageInTheFirstFrameAfter) {
    using testing_support::writesHeld;
    {
        // Set before the press, so that the write is held from its very start.
        writesHeld = true;
        engine::ScopedFileCalls held(testing_support::heldFileCalls());
        touch(kPaintItem);
        frames(3);
        EXPECT_EQ(runningLayer(), layerClass()) << "not while the file is written";
        EXPECT_FALSE(engine::Director::instance().isInTransition());
        // The write must be let go before waitForAll, which would otherwise wait for a write that
        // cannot end.
        writesHeld = false;
        engine::BackgroundWrites::instance().waitForAll();
    }
    expectThePageTurnToThePicture();
}

TEST_P(SalonTest, AScissorStrokeCutsOnceSadOrWeirdAndItsFallingStrandsGoOnceEnded) {
    SalonScene& scene = salon();
    // Counted before the cut, so that the last check can show that the falling strands leave no
    // node behind.
    const int before = int(scene.getChildren().size());
    choose(SalonTool::Scissors);
    audio.clear();
    // Down near the roots of the top run, then along it.
    drag({470, 540}, {{480, 540}, {490, 540}, {500, 540}, {510, 540}});
    const auto played = effectsPlayed();
    // The two faces are added up because either may answer the stroke. With at least one in all
    // and at most one of each, one or two sounds pass.
    const auto faces = std::count(played.begin(), played.end(), "Sad_cat.mp3") +
                       std::count(played.begin(), played.end(), "Wierd_cat.mp3");
    EXPECT_GE(faces, 1);
    EXPECT_LE(std::count(played.begin(), played.end(), "Sad_cat.mp3"), 1);
    EXPECT_LE(std::count(played.begin(), played.end(), "Wierd_cat.mp3"), 1);
    EXPECT_GT(particleSystems(scene), 0);
    // Fifteen seconds is just over the longest case of 2 + 12 = 14, after which each system must
    // have removed itself.
    seconds(15);  // two seconds of emission, then at most twelve of life
    EXPECT_EQ(particleSystems(scene), 0);
    EXPECT_EQ(int(scene.getChildren().size()), before);
}

TEST_P(SalonTest, EveryPictureItShowsIsInTheArt) {
    // Cleared before the fresh salon opens, so that whatever its own loading logs is searched as
    // well.
    logLines.clear();
    enterFresh();
    for (SalonTool tool : {SalonTool::Roller, SalonTool::Oil, SalonTool::Scissors,
                           SalonTool::Straightener, SalonTool::Dryer}) {
        choose(tool);
        drag({500, 500}, {{520, 520}, {540, 540}});
    }
    touch(kColour4);
    drag({500, 500}, {{520, 520}});
    SalonScene& scene = salon();
    // The reactions are called directly through member pointers, so each one's pictures are loaded
    // whether or not the strokes above set it off. The frames after each call let its animation
    // run.
    for (auto react : {&SalonScene::HappyAnimation, &SalonScene::SadAnimation,
                       &SalonScene::BlowAnimation, &SalonScene::WeardAnimation}) {
        (scene.*react)();
        frames(130);
    }
    // A line naming the texture cache is taken as the sign of a picture that could not be loaded;
    // any such line fails the test and is printed.
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find("texture cache"), std::string::npos) << line;
}

// Late in a long game every handle up to past a thousand has named a sound: a sound this salon
// has not played yet stands for none of them.
TEST_P(SalonTest, AfterAThousandPlaysTheEndOfATouchStopsOnlyTheSoundsItPlayed) {
    auto& engineAudio = engine::AudioEngine::instance();
    // Uses up handles in the shared audio engine before the salon opens, so that a small fixed
    // number standing for "not played yet" would match a real sound.
    for (int i = 0; i < testing_support::kLongGamePlays; ++i)
        engineAudio.playEffect("BtnpressSound.mp3");
    enterFresh();
    choose(SalonTool::Scissors);
    SalonScene& scene = salon();
    ASSERT_GT(scene.Normal_Sound, engine::EffectHandle(testing_support::kLongGamePlays));
    audio.clear();
    touch({300, 200});  // on no tool and no swatch
    // Compares the whole list, in order: the end of a touch stops these two handles and no other.
    EXPECT_EQ(effectsStopped(),
              (std::vector<engine::EffectHandle>{scene.Normal_Sound, scene.Click_Sound}));
}

TEST_P(SalonTest, LeavesForCharacterSelectByHomeBackKeyAndMessage) {
    using Way = testing_support::WayOut;
    for (Way way : {Way::Button, Way::BackKey, Way::Message}) {
        // Set to true each time round, so that the check below shows that none of the three ways
        // out drops the saved hairstyle.
        Level_Maintain = true;
        takeWayOut(way, kHomeItem);
        frames(2);
        EXPECT_EQ(runningLayer(), "level_sel");
        EXPECT_TRUE(Level_Maintain);
        // The way out has left the salon, so the next one needs a new salon to start from.
        enterFresh();
    }
}

}  // namespace
