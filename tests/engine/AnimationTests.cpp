// Frame animation: the order and timing of frames on a sprite, textures given directly or by
// file name, looping, and a target that is not a sprite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

// Plays frame animations on nodes in a running layer, steps time by hand and reads back which
// picture shows. The fixture adds one sprite with a blank texture; tests start an action, then
// advance with frames(), one step being 1/60 s. shownOverFrames() samples the image name after
// each step, and repeated() and joined() spell out the expected run. Because sampling follows the
// step, the first picture is seen for one sample fewer than its delay lasts.
class AnimationTest : public testing_support::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        layer_ = std::make_shared<engine::Layer>();
        runLayer(layer_);
        sprite_ = engine::Sprite::createWithTexture(engine::Texture::blank(8, 8, "still"));
        layer_->addChild(sprite_);
    }
    void TearDown() override {
        // Lets go of the sprite and layer before the base class tears down, the reverse of the
        // order in SetUp().
        sprite_.reset();
        layer_.reset();
        GLTest::TearDown();
    }
    // The picture shown after each of the next n frames.
    std::vector<std::string> shownOverFrames(int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            frames(1);
            shown.push_back(sprite_->imageName());
        }
        return shown;
    }

    std::shared_ptr<engine::Layer> layer_;
    std::shared_ptr<engine::Sprite> sprite_;
};

std::vector<std::string> repeated(const std::string& name, int times) {
    return std::vector<std::string>(size_t(times), name);
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

TEST_F(AnimationTest, FramesShowInOrderEachFromItsStartTime) {
    // 0.1 s a frame: frame i shows from frame 6 i on; the last stays after the end.
    auto walk = engine::Animation::withFiles({"walk-0.png", "walk-1.png", "walk-2.png"}, 0.1f);
    sprite_->runAction(engine::Animate::create(walk));
    // Step 6 is the first sample of walk-1 and step 12 the first of walk-2, so 24 samples split
    // into 5, 6 and 13.
    EXPECT_EQ(shownOverFrames(24), joined({repeated("walk-0.png", 5), repeated("walk-1.png", 6),
                                           repeated("walk-2.png", 13)}));
    // The sequence lasts 18 steps, so after 24 the finished action must have left the sprite.
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0);
}

TEST_F(AnimationTest, TexturesGivenDirectlySwapContentSizeWithThem) {
    auto small = engine::Texture::blank(4, 6, "small");
    auto large = engine::Texture::blank(20, 10, "large");
    sprite_->runAction(
        engine::Animate::create(engine::Animation::withTextures({small, large}, 2.0f / 60)));
    frames(1);
    EXPECT_EQ(sprite_->getTexture(), small);
    EXPECT_EQ(sprite_->getContentSize(), (engine::Size{4, 6}));
    frames(1);  // 2/60 s: the second frame's time has come
    EXPECT_EQ(sprite_->getTexture(), large);
    EXPECT_EQ(sprite_->getContentSize(), (engine::Size{20, 10}));
}

TEST_F(AnimationTest, RepeatedAnimationStartsOverAfterTheLastFrame) {
    engine::Animation blink;
    blink.addFrame("open.png");
    blink.addFrame("shut.png");
    blink.setDelayPerFrame(0.05f);  // 3 frames each
    sprite_->runAction(engine::RepeatForever::create(engine::Animate::create(blink)));
    // One round is 6 steps: shut starts at step 3, open again at 6, shut at 9 and open at 12, so
    // the wrap neither drops nor adds a step.
    EXPECT_EQ(shownOverFrames(12),
              joined({repeated("open.png", 2), repeated("shut.png", 3), repeated("open.png", 3),
                      repeated("shut.png", 3), repeated("open.png", 1)}));
}

TEST_F(AnimationTest, CloneShowsTheSameFrames) {
    auto walk = engine::Animation::withFiles({"walk-0.png", "walk-1.png"}, 0.05f);
    auto original = engine::Animate::create(walk);
    // Cloned before the original is moved from, as that pointer is not to be used afterwards.
    auto copy = original->clone();
    sprite_->runAction(std::move(original));
    auto first = shownOverFrames(8);
    // Both pictures together last 6 steps, so the original has ended within its 8 and does not
    // compete with the copy.
    sprite_->runAction(std::move(copy));
    EXPECT_EQ(shownOverFrames(8), first);
}

TEST_F(AnimationTest, OnANodeThatIsNoSpriteItDoesNothing) {
    auto plain = std::make_shared<engine::Node>();
    layer_->addChild(plain);
    plain->runAction(engine::Animate::create(engine::Animation::withFiles({"walk-0.png"}, 0.1f)));
    frames(3);
    EXPECT_EQ(plain->getContentSize(), (engine::Size{}));
    // The single 0.1 s frame lasts 6 steps: the action still runs after 3 and is gone after 6,
    // even with no sprite to change.
    EXPECT_EQ(plain->numberOfRunningActions(), 1);
    frames(3);
    EXPECT_EQ(plain->numberOfRunningActions(), 0);
}
