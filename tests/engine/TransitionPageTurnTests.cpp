/*
 * Runs page-turn transitions on an offscreen surface, stepping frames by hand and checking which
 * scene runs, who gets touches, what is released and which pixels show. The fixture first puts a
 * red scene on screen; turnTo then wraps the next scene in a transition and hands it to the
 * director. A replacement takes hold only with the next frame, so state and pixels are read after
 * a call to frames. Checks sit on either side of the turn's thirtieth frame, where the incoming
 * scene takes over.
 */
#include "engine/TransitionPageTurn.h"

#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/Layer.h"

using namespace engine;
using namespace offscreen_test;

namespace {

constexpr float kDuration = TransitionPageTurn::kDefaultDuration;
// This is written out, not computed from kDuration, so the two have to be kept in step: 0.5 x 60 =
// 30.
constexpr int kTurnFrames = 30;  // 0.5 s at 60 frames a second

class TouchCounter : public Layer {
  public:
    TouchCounter() { setTouchEnabled(true); }
    void touchesBegan(const TouchSet& touches) override { began += int(touches.size()); }
    int began = 0;
};

class PageTurnTest : public OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // Pictures are made once the context exists.
        outgoing_ = filledScene(kRed);
        Director::instance().runWithScene(outgoing_);
        // One frame makes the red scene the running one and draws it, so a test may read the
        // screen at once.
        frames(1);
    }

    // Asks for a page turn to `incoming`; it starts with the next frame.
    void turnTo(std::shared_ptr<Scene> incoming, bool backwards = false) {
        Director::instance().replaceScene(
            TransitionPageTurn::create(kDuration, std::move(incoming), backwards));
    }

    // While a page turns this is the transition itself, not either of its two scenes.
    Scene* running() const { return Director::instance().getRunningScene(); }

    // A strong reference: tests that watch the outgoing scene's release must reset it first, or
    // the scene could never expire.
    std::shared_ptr<Scene> outgoing_;
};

TEST_F(PageTurnTest, HandsOverToTheIncomingSceneInItsLastFrame) {
    auto incoming = filledScene(kBlue);
    Scene* ready = nullptr;
    // The observer writes to a local variable by reference, so it has to be taken off again before
    // the test returns.
    Director::instance().setSceneObserver([&](Scene* scene, bool isReady) {
        if (isReady) ready = scene;
    });
    turnTo(incoming);

    // After 29 of 30 frames the turn is still running and no scene has been reported ready; the
    // single frame that follows completes it.
    frames(kTurnFrames - 1);
    EXPECT_TRUE(Director::instance().isInTransition());
    EXPECT_STREQ(running()->transitionName(), "page-turn");
    EXPECT_EQ(running()->incomingScene(), incoming);
    EXPECT_EQ(ready, nullptr);
    frames(1);
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(running(), incoming.get());
    EXPECT_EQ(ready, incoming.get());
    EXPECT_TRUE(incoming->isRunning());
    Director::instance().setSceneObserver(nullptr);
}

TEST_F(PageTurnTest, BothScenesRunWhileThePageTurnsAndTheOutgoingOneIsReleasedAtTheEnd) {
    int outgoingTicks = 0, incomingTicks = 0;
    outgoing_->scheduleUpdate([&](float) { ++outgoingTicks; });
    auto incoming = filledScene(kBlue);
    incoming->scheduleUpdate([&](float) { ++incomingTicks; });
    // The weak pointer watches without owning. Once the fixture's reference is gone, the scene
    // lives only as long as the engine holds it.
    std::weak_ptr<Scene> outgoing = outgoing_;
    outgoing_.reset();
    outgoingTicks = 0;
    turnTo(incoming);

    frames(kTurnFrames - 1);
    EXPECT_EQ(outgoingTicks, kTurnFrames - 1);
    EXPECT_EQ(incomingTicks, kTurnFrames - 1);
    ASSERT_FALSE(outgoing.expired());
    EXPECT_TRUE(outgoing.lock()->isRunning());
    frames(1);
    EXPECT_TRUE(outgoing.expired());
    frames(1);
    // 29 ticks, one in the handover frame and one after it make 31: the incoming scene neither
    // misses a tick nor gets two when it takes over.
    EXPECT_EQ(incomingTicks, kTurnFrames + 1);
}

TEST_F(PageTurnTest, TouchesAreNotDeliveredWhileThePageTurns) {
    auto incoming = Scene::create();
    auto layer = std::make_shared<TouchCounter>();
    incoming->addChild(layer);
    turnTo(incoming);
    // The turn has to be under way before the touch is sent, since it starts only with a frame.
    frames(1);
    Director::instance().handleTouch(TouchPhase::Began, 0, 10, 10);
    Director::instance().handleTouch(TouchPhase::Ended, 0, 10, 10);
    EXPECT_EQ(layer->began, 0);
    // Together with the frame above this makes 31, one past the end of the turn.
    frames(kTurnFrames);
    Director::instance().handleTouch(TouchPhase::Began, 0, 10, 10);
    EXPECT_EQ(layer->began, 1);
}

TEST_F(PageTurnTest, WithoutAnIncomingSceneThereIsNoTransition) {
    EXPECT_EQ(TransitionPageTurn::create(kDuration, nullptr, false), nullptr);
}

// Halfway, with the red scene going and the blue one coming.
class PageTurnPicturesTest : public PageTurnTest {
  protected:
    // Stops after 15 of 30 frames and leaves the turn unfinished. A caller that wants a second
    // picture must first put a plain red scene back.
    Image halfway(bool backwards) {
        turnTo(filledScene(kBlue), backwards);
        frames(kTurnFrames / 2);
        return screen();
    }

    static int count(const Image& image, auto predicate) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                n += predicate(pixelAt(image, x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(PageTurnPicturesTest, HalfwayShowsACurledPageOverTheOtherScene) {
    const Image red = screen();
    // Makes sure the starting picture really is red; the comparison with the halfway picture would
    // mean little otherwise.
    ASSERT_EQ(pixelAt(red, 0, 0), kRed);
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        Image mid = halfway(backwards);
        EXPECT_NE(mid.rgba, red.rgba);
        // Some of each scene shows, the turning page shaded, and nothing is a mix of the two.
        int blue = count(mid, [](Rgba c) { return c == kBlue; });
        int red0 = count(mid, [](Rgba c) { return c == kRed; });
        int shadedRed = count(mid, [](Rgba c) { return c.r > 0 && c.r < 255 && c.b == 0; });
        int shadedBlue = count(mid, [](Rgba c) { return c.b > 0 && c.b < 255 && c.r == 0; });
        // The scenes are pure red and pure blue, and shading only darkens a colour. A pixel with
        // both channels above zero could therefore come only from blending the two.
        int mixed = count(mid, [](Rgba c) { return c.r > 0 && c.b > 0; });
        // Forwards, the red page curls away and uncovers blue; backwards, the blue page comes in
        // over red. So the plain colour and the shaded one swap places with the direction.
        EXPECT_GT(backwards ? red0 : blue, 0) << "the page underneath";
        EXPECT_GT(backwards ? shadedBlue : shadedRed, 0) << "the shaded turning page";
        EXPECT_EQ(mixed, 0);
        // Drops the half-done turn, so the second direction also starts from plain red.
        Director::instance().replaceScene(filledScene(kRed));
        frames(1);
    }
}

TEST_F(PageTurnPicturesTest, ForwardsAndBackwardsDifferHalfway) {
    Image forwards = halfway(false);
    Director::instance().replaceScene(filledScene(kRed));
    frames(1);
    Image backwards = halfway(true);
    EXPECT_NE(forwards.rgba, backwards.rgba);
}

TEST_F(PageTurnPicturesTest, LastFrameShowsTheIncomingScene) {
    turnTo(filledScene(kBlue));
    frames(kTurnFrames);
    Image last = screen();
    EXPECT_EQ(pixelAt(last, 0, 0), kBlue);
    // The corner diagonally opposite the first one; both being blue shows that no part of the curl
    // is left at either end.
    EXPECT_EQ(pixelAt(last, kSurfaceWidth - 1, kSurfaceHeight - 1), kBlue);
}

struct Replacement {
    const char* name;
    bool withPageTurn;
};

class ReplaceMidTurnTest : public PageTurnTest,
                           public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplaceMidTurnTest, ReplacingTheTurnMidwayReleasesItsScenes) {
    auto incoming = filledScene(kBlue);
    std::weak_ptr<Scene> outgoing = outgoing_, abandoned = incoming;
    outgoing_.reset();
    // The local reference is moved away here. Keeping it would hold the abandoned scene alive and
    // fail the expiry check below.
    turnTo(std::move(incoming));
    frames(kTurnFrames / 3);

    auto next = filledScene(kGreen);
    if (GetParam().withPageTurn)
        turnTo(next);
    else
        Director::instance().replaceScene(next);
    // 31 frames are enough for a whole second turn and one frame more; a plain replacement is done
    // long before.
    frames(kTurnFrames + 1);

    EXPECT_EQ(running(), next.get());
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(outgoing.expired());
    EXPECT_TRUE(abandoned.expired());
    EXPECT_EQ(pixelAt(screen(), kSurfaceWidth / 2, kSurfaceHeight / 2), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Replacements, ReplaceMidTurnTest,
                         ::testing::Values(Replacement{"PlainScene", false},
                                           Replacement{"AnotherPageTurn", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
