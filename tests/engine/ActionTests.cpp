// Actions: timing of sequences and calls, concurrent actions, eases, rotation, jumps, safety when
// a call stops its sequence or releases the node; and the scheduler's timers beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/Scheduler.h"

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

// Starts actions and timers on nodes, steps the engine by a known number of frames and checks
// where the node stands or in which frame a callback ran. A frame is 1/60 s, so 0.1 s is 6 frames
// and 0.5 s is 30, and the expected values follow from that. The fixture gives each test a fresh
// layer_ and a node_ on it, and the other fixtures here build on it. Work begun between frames
// advances with the next frame, and within a frame the actions run before the timers.
class ActionTest : public testing_support::EngineTest {
  protected:
    // The base set-up goes first because runLayer() works on the engine it prepares. The node is
    // put under that layer because actions wait while their node is off stage.
    void SetUp() override {
        EngineTest::SetUp();
        layer_ = std::make_shared<engine::Layer>();
        runLayer(layer_);
        node_ = std::make_shared<Node>();
        layer_->addChild(node_);
    }
    // Lets go of the node and the layer before the engine is torn down, the reverse of the order
    // in SetUp().
    void TearDown() override {
        node_.reset();
        layer_.reset();
        EngineTest::TearDown();
    }
    static long frameNow() { return Director::instance().framesRun(); }
    // Inside a frame's actions and timers: that frame's number (a frame counts from its start).
    static long frameRunning() { return frameNow(); }

    std::shared_ptr<engine::Layer> layer_;
    std::shared_ptr<Node> node_;
};

// Tells when it dies, to show that a released node is really gone.
class MortalNode : public Node {
  public:
    // The flag is borrowed and written by the destructor, so it must outlive the node.
    explicit MortalNode(bool* dead) : dead_(dead) {}
    ~MortalNode() override { *dead_ = true; }

  private:
    bool* dead_;
};

}  // namespace

TEST_F(ActionTest, SequenceRunsMoveRotateAndCallEachInItsFrame) {
    long start = frameNow();
    long calledIn = -1;
    node_->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.5f, {100, 50}), engine::RotateBy::create(0.25f, 90),
        engine::CallFunc::create([&] { calledIn = frameRunning(); })));
    // Half of the 30 frame move, hence half of (100, 50).
    frames(15);
    EXPECT_FLOAT_EQ(node_->getPosition().x, 50);
    EXPECT_FLOAT_EQ(node_->getPosition().y, 25);
    frames(15);
    EXPECT_EQ(node_->getPosition(), (Vec2{100, 50}));
    EXPECT_NEAR(node_->getRotation(), 0, 1e-3);  // the rotation has just begun
    // The rotation takes frames 31 to 45; this stops one frame short of its end, so the call must
    // still be waiting.
    frames(14);
    EXPECT_EQ(calledIn, -1);
    frames(1);
    // One frame ends the rotation, makes the call and takes the finished sequence off the node.
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_EQ(calledIn, start + 45);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, CallAfterMoveRunsInTheFrameTheMoveEnds) {
    long start = frameNow();
    long calledIn = -1;
    node_->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.5f, {10, 0}),
                                 engine::CallFunc::create([&] { calledIn = frameRunning(); })));
    frames(30);
    // A call takes no time, so it shares frame 30 with the end of the move and does not wait for
    // frame 31.
    EXPECT_EQ(calledIn, start + 30);
}

TEST_F(ActionTest, LeftoverFrameTimeCarriesIntoTheNextAction) {
    // Two moves of 1.5 frames each end after 3 frames in all, not 4.
    constexpr float kHalfAndOneFrame = 1.5f / 60;
    int calls = 0;
    node_->runAction(engine::Sequence::create(engine::MoveBy::create(kHalfAndOneFrame, {30, 0}),
                                              engine::MoveBy::create(kHalfAndOneFrame, {30, 0}),
                                              engine::CallFunc::create([&] { ++calls; })));
    // The first move ends half-way through frame 2. The half frame left over is a third of the
    // second move's 1.5 frames, so x is 30 + 10 = 40.
    frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(node_->getPosition().x, 40, 1e-3);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node_->getPosition().x, 60);
}

TEST_F(ActionTest, NewestOfConcurrentMovesSetsThePosition) {
    node_->runAction(engine::MoveTo::create(1, {300, 0}));
    node_->runAction(engine::MoveTo::create(2, {0, 200}));
    node_->runAction(engine::MoveTo::create(0.5f, {-100, 0}));
    EXPECT_EQ(node_->numberOfRunningActions(), 3);
    // The three moves alone would give (75, 0), (0, 25) and (-50, 0) by now. They write in the
    // order they were started, so the last one shows.
    frames(15);
    EXPECT_NEAR(node_->getPosition().x, -50, 1e-3);
    EXPECT_NEAR(node_->getPosition().y, 0, 1e-3);
    // The newest ended: the next newest has the last word from then on.
    frames(15);
    EXPECT_EQ(node_->numberOfRunningActions(), 2);
    // Frame 60 in all: the two second move is half-way, at (0, 100), and overrides the first move,
    // which reaches (300, 0) in this same frame.
    frames(30);
    EXPECT_NEAR(node_->getPosition().x, 0, 1e-3);
    EXPECT_NEAR(node_->getPosition().y, 100, 1e-3);
}

TEST_F(ActionTest, JumpStoppedMidHopStaysWhereItWas) {
    node_->setPosition(10, 20);
    engine::ActionId jump = node_->runAction(engine::JumpBy::create(1, {120, 0}, 40, 2));
    frames(15);  // a quarter: the top of the first hop
    // Two hops in a second make 30 frames each. After 15, x is 10 + 120 / 4 = 40, and y is 20 plus
    // the full height of 40.
    Vec2 atStop = node_->getPosition();
    EXPECT_NEAR(atStop.x, 40, 1e-3);
    EXPECT_NEAR(atStop.y, 60, 1e-3);
    node_->stopAction(jump);
    frames(30);
    // Stopping neither finishes the jump nor takes it back: the node hangs at the point it had
    // reached.
    EXPECT_EQ(node_->getPosition(), atStop);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, JumpLandsBetweenHopsAndAtTheEnd) {
    node_->runAction(engine::JumpBy::create(1, {120, -30}, 40, 2));
    frames(30);
    // Between the hops the height is 0, leaving half of the -30 drop.
    EXPECT_NEAR(node_->getPosition().y, -15, 1e-3);  // back on the ground line
    frames(30);
    EXPECT_EQ(node_->getPosition(), (Vec2{120, -30}));
}

TEST_F(ActionTest, BackOutEaseOvershootsThenSettlesOnTheTarget) {
    node_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1, {100, 0})));
    // Every frame is sampled, because the overshoot is gone by the time the move ends.
    float furthest = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        furthest = std::max(furthest, node_->getPosition().x);
    }
    EXPECT_GT(furthest, 105);
    EXPECT_EQ(node_->getPosition().x, 100);
    // The curve must give exactly 0 and 1 at its ends for the eased move to start and finish on
    // its own end points.
    EXPECT_EQ(engine::EaseBackOut::ease(0), 0);
    EXPECT_EQ(engine::EaseBackOut::ease(1), 1);
}

// The turn is signed and takes the shorter way: from 350 to 10 it is +20 and not -340. Whole turns
// in the start angle drop out, so 720 to 45 is +45.
struct RotateCase {
    float from, to, turn;
};

class RotateToTest : public ActionTest, public testing::WithParamInterface<RotateCase> {};

TEST_P(RotateToTest, TurnsTheShortWayRound) {
    const RotateCase c = GetParam();
    node_->setRotation(c.from);
    node_->runAction(engine::RotateTo::create(1, c.to));
    frames(30);
    // Half the time gives half the turn: 350 to 10 passes through 360, where the long way round
    // would pass through 180.
    EXPECT_NEAR(node_->getRotation(), c.from + c.turn / 2, 1e-3);
    frames(30);
    // The end is the angle asked for, not start plus turn: the first case finishes at 10, not 370.
    EXPECT_EQ(node_->getRotation(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         testing::Values(RotateCase{350, 10, 20}, RotateCase{10, 350, -20},
                                         RotateCase{0, 270, -90}, RotateCase{-170, 170, -20},
                                         RotateCase{720, 45, 45}, RotateCase{30, 30, 0}));

// One kind of action: make builds a new one for each run, and atEnd compares without tolerance,
// counting from the start values that the test sets.
struct EndCase {
    const char* name;
    std::function<std::unique_ptr<engine::FiniteTimeAction>()> make;
    std::function<bool(const Node&)> atEnd;
};

class ActionEndTest : public ActionTest, public testing::WithParamInterface<EndCase> {};

// Each action ends on exactly its target, and its clone does the same again.
TEST_P(ActionEndTest, EndsExactlyOnTheTargetAndSoDoesItsClone) {
    const EndCase& c = GetParam();
    // Values such as 3.3f and 7.7f are rounded in binary, so an action that added up its steps
    // could miss the exact target by a last digit.
    node_->setPosition(3.3f, 7.7f);
    node_->setScale(0.3f);
    node_->setRotation(11.1f);
    node_->setOpacity(200);
    auto action = c.make();
    // Cloned before the first run, since the original is then moved into runAction() and can no
    // longer be used here.
    auto copy = action->clone();
    node_->runAction(std::move(action));
    // 45 frames are 0.75 s, enough for the longest case of 0.7 s, which is 42 frames.
    frames(45);
    EXPECT_TRUE(c.atEnd(*node_)) << c.name;
    // Back to the same start, because the targets of MoveBy, RotateBy and JumpBy count from it.
    node_->setPosition(3.3f, 7.7f);
    node_->setScale(0.3f);
    node_->setRotation(11.1f);
    node_->setOpacity(200);
    node_->runAction(std::move(copy));
    frames(45);
    EXPECT_TRUE(c.atEnd(*node_)) << c.name << " (clone)";
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEndTest,
    testing::Values(
        EndCase{"MoveTo",
                [] {
                    return engine::MoveTo::create(0.7f, {0.1f, 0.3f});
                },
                [](const Node& n) {
                    return n.getPosition() == Vec2{0.1f, 0.3f};
                }},
        EndCase{"MoveBy",
                [] {
                    return engine::MoveBy::create(0.7f, {1, -2});
                },
                [](const Node& n) {
                    // Written as start plus distance in float arithmetic; a literal 4.3f could
                    // differ from that sum in its last bit.
                    return n.getPosition() == Vec2{3.3f + 1, 7.7f - 2};
                }},
        EndCase{"RotateBy", [] { return engine::RotateBy::create(0.7f, -33.3f); },
                [](const Node& n) { return n.getRotation() == 11.1f - 33.3f; }},
        EndCase{"ScaleToOne", [] { return engine::ScaleTo::create(0.7f, 1.7f); },
                [](const Node& n) { return n.getScaleX() == 1.7f && n.getScaleY() == 1.7f; }},
        EndCase{"ScaleToTwo", [] { return engine::ScaleTo::create(0.7f, -1, 0.9f); },
                [](const Node& n) { return n.getScaleX() == -1 && n.getScaleY() == 0.9f; }},
        EndCase{"FadeTo", [] { return engine::FadeTo::create(0.7f, 17); },
                [](const Node& n) { return n.getOpacity() == 17; }},
        EndCase{"JumpBy",
                [] {
                    return engine::JumpBy::create(0.7f, {5, 0}, 30, 3);
                },
                [](const Node& n) {
                    // The last hop ends at height 0, so y must be exactly the starting 7.7f again.
                    return n.getPosition() == Vec2{3.3f + 5, 7.7f};
                }},
        EndCase{"Spawn",
                [] {
                    // The fade ends 0.2 s before the move and must hold its 0 while the move goes
                    // on.
                    return engine::Spawn::create(engine::FadeTo::create(0.5f, 0),
                                                 engine::MoveTo::create(0.7f, {1, 1}));
                },
                [](const Node& n) {
                    return n.getOpacity() == 0 && n.getPosition() == Vec2{1, 1};
                }},
        EndCase{"Sequence",
                [] {
                    return engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                    engine::RotateBy::create(0.3f, 90));
                },
                [](const Node& n) { return n.getRotation() == 11.1f + 90; }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ActionTest, SpawnRunsTogetherAndEndsWithTheLongest) {
    node_->setOpacity(0);
    node_->runAction(engine::Spawn::create(engine::MoveTo::create(0.5f, {50, 0}),
                                           engine::FadeTo::create(1, 255)));
    frames(30);
    EXPECT_EQ(node_->getPosition(), (Vec2{50, 0}));
    // Half of 255 is 127.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(node_->getOpacity(), 128, 1);
    // A spawn counts as one action, and it lasts until its longest part is done.
    EXPECT_EQ(node_->numberOfRunningActions(), 1);
    frames(30);
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, RepeatForeverRunsLapsBackToBackUntilStopped) {
    int laps = 0;
    engine::ActionId id = node_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.1f), engine::CallFunc::create([&] { ++laps; }))));
    // A lap is 6 frames and its call takes none, so 60 frames hold exactly 10 laps; a frame lost
    // between laps would leave fewer.
    frames(60);
    EXPECT_EQ(laps, 10);
    node_->stopAction(id);
    frames(12);
    EXPECT_EQ(laps, 10);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, MoveEndAndFollowingCallRunBeforeATimerOfTheSameLength) {
    constexpr float kLength = 0.5f;
    std::vector<std::string> events;
    // The timer is set up before the sequence and falls due in the same frame 30, so being first
    // in the test does not decide the order.
    node_->schedule(
        "tick",
        [&](float) { events.push_back("timer x=" + std::to_string(int(node_->getPosition().x))); },
        kLength);
    node_->runAction(
        engine::Sequence::create(engine::MoveTo::create(kLength, {90, 0}),
                                 engine::CallFunc::create([&] { events.push_back("call"); })));
    frames(29);
    EXPECT_TRUE(events.empty());
    frames(1);
    // The timer reads x=90, which shows that the move had already written its last position.
    EXPECT_EQ(events, (std::vector<std::string>{"call", "timer x=90"}));
}

TEST_F(ActionTest, NodeReleasedMidSequenceNeverRunsTheRest) {
    bool dead = false, restRan = false;
    {
        auto mortal = std::make_shared<MortalNode>(&dead);
        layer_->addChild(mortal);
        // A raw pointer, so that the call adds no owner: once this scope closes, the layer holds
        // the node, and removeFromParent() releases it in the middle of its own sequence.
        Node* raw = mortal.get();
        mortal->runAction(
            engine::Sequence::create(engine::MoveTo::create(0.1f, {10, 10}),
                                     engine::CallFunc::create([raw] { raw->removeFromParent(); }),
                                     engine::CallFunc::create([&] { restRan = true; }),
                                     engine::MoveTo::create(0.1f, {20, 20})));
    }
    frames(6);
    EXPECT_TRUE(dead);
    // Long enough for the second call and the last move, had they survived the node.
    frames(12);
    EXPECT_FALSE(restRan);
}

TEST_F(ActionTest, CallThatStopsItsSequenceEndsItThere) {
    bool restRan = false;
    // Declared ahead and captured by reference: the id is known only when runAction() returns, and
    // the call that reads it runs in a later frame.
    engine::ActionId id = 0;
    id = node_->runAction(engine::Sequence::create(
        engine::CallFunc::create([&] { node_->stopAction(id); }),
        engine::CallFunc::create([&] { restRan = true; }), engine::MoveTo::create(0.1f, {20, 20})));
    frames(12);
    EXPECT_FALSE(restRan);
    // The stop reaches past the calls, so the move at the end does not begin either.
    EXPECT_EQ(node_->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, ActionStartedFromACallBeginsNextFrame) {
    node_->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.1f), engine::CallFunc::create([&] {
                                     node_->runAction(engine::MoveBy::create(0.1f, {60, 0}));
                                 })));
    frames(6);
    // The one action left is the new move, as the sequence that started it has ended; the move has
    // not yet advanced in this frame.
    EXPECT_EQ(node_->numberOfRunningActions(), 1);
    EXPECT_EQ(node_->getPosition().x, 0);
    frames(1);
    // The first of its 6 frames, a sixth of 60.
    EXPECT_NEAR(node_->getPosition().x, 10, 1e-3);
    frames(5);
    EXPECT_EQ(node_->getPosition().x, 60);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffStage) {
    auto offStage = std::make_shared<Node>();
    offStage->runAction(engine::MoveTo::create(0.1f, {10, 0}));
    // Twice the length of the move, and still none of its time is used up.
    frames(12);
    EXPECT_EQ(offStage->getPosition().x, 0);
    layer_->addChild(offStage);
    // The move needs its full 6 frames from here, so it starts when the node comes on stage.
    frames(6);
    EXPECT_EQ(offStage->getPosition().x, 10);
}

// The scheduler, beside the actions: repeating and one-shot timers, unscheduling.
struct TimerCase {
    const char* name;
    // In seconds; 0 fires in every frame.
    float interval;
    // Firings after the first one, so 3 gives four in all and 0 gives one.
    unsigned repeat;
    // When set, it takes the place of the first interval: 0.1 with an interval of 0.2 fires in
    // frames 6, 18 and 30. With 0 the first firing comes after one interval.
    float delay;
    std::vector<long> firesIn;  // frames after scheduling, within the first 30
};

class TimerTest : public ActionTest, public testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTest, FiresInTheExpectedFrames) {
    const TimerCase& c = GetParam();
    long start = frameNow();
    std::vector<long> fired;
    engine::Scheduler::instance().schedule(
        node_.get(), "t", [&](float) { fired.push_back(frameRunning() - start); }, c.interval,
        c.repeat, c.delay);
    frames(30);
    EXPECT_EQ(fired, c.firesIn);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, TimerTest,
    testing::Values(
        TimerCase{"EveryTenthOfASecond", 0.1f, engine::kRepeatForever, 0, {6, 12, 18, 24, 30}},
        TimerCase{"EveryFrame", 0, 3, 0, {1, 2, 3, 4}},
        TimerCase{"OnceAfterDelay", 0, 0, 0.25f, {15}},
        TimerCase{"DelayThenInterval", 0.2f, engine::kRepeatForever, 0.1f, {6, 18, 30}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ActionTest, UnscheduledTimerFiresNoMore) {
    int fired = 0;
    node_->schedule(
        "t", [&](float) { ++fired; }, 0.1f);
    frames(12);
    node_->unschedule("t");
    frames(12);
    // The firings of frames 6 and 12; the second dozen frames add none.
    EXPECT_EQ(fired, 2);
}

TEST_F(ActionTest, TimerUnscheduledFromItsOwnCallbackFiresOnce) {
    int fired = 0, other = 0;
    node_->schedule("self", [&](float) {
        ++fired;
        // The timer removes itself while its callback is running, and the other timer must still
        // get each of its five frames.
        node_->unschedule("self");
    });
    node_->schedule("other", [&](float) { ++other; });
    frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(other, 5);
}

TEST_F(ActionTest, ReleasedNodesTimersNeverRun) {
    int fired = 0;
    auto doomed = std::make_shared<Node>();
    layer_->addChild(doomed);
    doomed->schedule("t", [&](float) { ++fired; });
    frames(1);
    doomed->removeFromParent();
    // The test's own reference has to go too, or the node would outlive its removal from the
    // layer.
    doomed.reset();
    frames(5);
    EXPECT_EQ(fired, 1);
}

// A call may hold the last reference to a node that has actions of its own; dropping the call
// (when its action ends, or on a reset) releases that node while the action list is changing.
class CallHoldingANode : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // This node joins no layer, so its own actions wait in the list. Once SetUp() returns, the
        // copy captured by the call is its last owner.
        auto held = std::make_shared<MortalNode>(&dead_);
        // Actions on both sides of the call in the manager's list.
        held->runAction(engine::RepeatForever::create(engine::DelayTime::create(1)));
        // The call does nothing when it runs; what matters is its capture, which is dropped when
        // the sequence ends in frame 6.
        node_->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                  engine::CallFunc::create([held] {})));
        held->runAction(engine::RepeatForever::create(engine::DelayTime::create(1)));
    }
    bool dead_ = false;
};

TEST_F(CallHoldingANode, IsReleasedWhenItsActionEnds) {
    frames(6);
    EXPECT_TRUE(dead_);
    // One more frame goes through the action list after the held node's entries have left it.
    frames(1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0);
}

TEST_F(CallHoldingANode, IsReleasedByAReset) {
    // No frame has run, so the sequence is still pending and the reset itself must drop the call.
    Director::instance().reset();
    EXPECT_TRUE(dead_);
}

TEST_F(ActionTest, RescheduledKeyStartsOverWithItsNewDelay) {
    long start = 0;
    std::vector<long> fired;
    // scheduleUpdate() uses the key "update", the same one given to scheduleOnce() below, which
    // therefore replaces this timer.
    node_->scheduleUpdate([&](float) { fired.push_back(-1); });
    frames(3);
    start = frameNow();
    // Throws away the -1 entries of the first three frames; a -1 found later would mean that the
    // old callback had survived.
    fired.clear();
    node_->scheduleOnce(
        "update", [&](float) { fired.push_back(frameRunning() - start); }, 0.25f);
    frames(30);
    // The 0.25 s count from the new call, 15 frames, with nothing carried over from the three
    // frames before.
    EXPECT_EQ(fired, (std::vector<long>{15}));
}

// The same for a timer: its callback holds the last reference to a node with timers of its own.
class TimerHoldingANode : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The node has a timer set before and another after the one that owns it, so its release
        // takes out entries on both sides.
        auto held = std::make_shared<MortalNode>(&dead_);
        held->schedule(
            "before", [](float) {}, 1);
        node_->scheduleOnce(
            "once", [held](float) {}, 0.1f);
        held->schedule(
            "after", [](float) {}, 1);
    }
    bool dead_ = false;
};

TEST_F(TimerHoldingANode, IsReleasedWhenTheTimerIsDone) {
    // The timer is due in frame 6; the two further frames run the scheduler on after the release.
    frames(8);
    EXPECT_TRUE(dead_);
}

TEST_F(TimerHoldingANode, IsReleasedByAReset) {
    Director::instance().reset();
    EXPECT_TRUE(dead_);
}
