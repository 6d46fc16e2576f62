// Particles: the snow preset falls and sways, emission respects the total, runs repeat exactly
// from a seed, a finished system can leave its parent, and particles draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "EngineFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"

using engine::ParticleSystem;

namespace {

// Puts an empty layer on stage for each test, since a system advances by itself only while it is
// in the running scene.
class ParticleTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer_ = std::make_shared<engine::Layer>();
        runLayer(layer_);
    }
    void TearDown() override {
        // The test's own reference goes first, so that it keeps no node alive through the engine's
        // teardown.
        layer_.reset();
        EngineTest::TearDown();
    }
    std::shared_ptr<engine::Layer> layer_;
};

// Needs at least one particle: with none it divides 0 by 0, and the NaN makes every comparison
// with it false.
float meanY(const ParticleSystem& system) {
    float sum = 0;
    for (const auto& p : system.particles())
        sum += system.shownPosition(p).y;
    return sum / float(system.getParticleCount());
}

// A system that lets out particles of one kind at once and keeps them for a given life.
std::shared_ptr<ParticleSystem> burst(int total, float duration, float life) {
    auto system = ParticleSystem::create(total);
    system->setDuration(duration);
    system->setLife(life);
    // The rate lets out the whole total within the duration: 20 particles in 0.1 s is 200 a
    // second. The duration must not be zero.
    system->setEmissionRate(float(total) / duration);
    return system;
}

}  // namespace

TEST_F(ParticleTest, SnowFallsFromALineAcrossTheTop) {
    auto snow = ParticleSystem::createSnow(200);
    EXPECT_STREQ(snow->kind(), "particles");
    layer_->addChild(snow);
    frames(60);
    ASSERT_GT(snow->getParticleCount(), 10);
    float minX = 0, maxX = 0;
    for (const auto& p : snow->particles()) {
        EXPECT_LT(p.velocity.y, 0);
        // Positions are relative to the system, which stands above the top of the design area, so
        // a negative y means below the emitting line and not below the screen.
        EXPECT_LT(p.position.y, 0);
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
    }
    // Spread across the window's width around the system's position at its middle.
    EXPECT_LT(minX, -200);
    EXPECT_GT(maxX, 200);
    EXPECT_GT(snow->getPosition().y, engine::Director::kDesignSize.height);
    float before = meanY(*snow);
    frames(60);
    EXPECT_LT(meanY(*snow), before);
}

TEST_F(ParticleTest, SnowflakesSwaySideToSide) {
    auto snow = ParticleSystem::createSnow(10);
    // Without gravity and speed, the sway is what is left to move a flake sideways. At 100 flakes
    // a second, one frame of 1/60 s is enough to let out the first.
    snow->setGravity({});
    snow->setSpeed(0);
    snow->setEmissionRate(100);
    layer_->addChild(snow);
    frames(1);
    ASSERT_GT(snow->getParticleCount(), 0);
    // The first flake lives all through; without speed it only sways.
    float left = 0, right = 0;
    const float home = snow->particles()[0].position.x;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        // The flake is looked up afresh in each frame, because a reference kept from earlier could
        // dangle once later flakes make the storage grow. Over 240 frames, 4 seconds, it must
        // swing more than a point to either side of home.
        float offset = snow->shownPosition(snow->particles()[0]).x - home;
        left = std::min(left, offset);
        right = std::max(right, offset);
    }
    EXPECT_LT(left, -1);
    EXPECT_GT(right, 1);
}

TEST_F(ParticleTest, LivingParticlesNeverExceedTheTotal) {
    auto system = ParticleSystem::create(10);
    system->setLife(100);
    // 30 frames at this rate would let out about 500 particles, and a life of 100 s means none
    // dies to make room, so only the total can hold the count at 10.
    system->setEmissionRate(1000);
    layer_->addChild(system);
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 10);
    // Lowering the total drops the surplus at once, with no frame in between.
    system->setTotalParticles(4);
    EXPECT_EQ(system->getParticleCount(), 4);
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    // Steps the system by hand with a fixed interval and no scene, so that the seed is the only
    // thing that differs between runs.
    auto run = [](uint64_t seed) {
        auto snow = ParticleSystem::createSnow(100);
        snow->setRandomSeed(seed);
        for (int i = 0; i < 120; ++i)
            snow->update(engine::Director::kFrameInterval);
        return snow->particles();
    };
    auto first = run(7), again = run(7), other = run(8);
    ASSERT_EQ(first.size(), again.size());
    ASSERT_FALSE(first.empty());
    // Compares bytes, so even the last bit of each float must agree. The sizes were asserted equal
    // before, which keeps the read within both buffers.
    EXPECT_EQ(std::memcmp(first.data(), again.data(), first.size() * sizeof(first[0])), 0);
    EXPECT_NE(first[0].position.x, other[0].position.x);
}

TEST_F(ParticleTest, UpdatesOnlyWhileOnStage) {
    auto snow = ParticleSystem::createSnow(100);
    frames(60);
    EXPECT_EQ(snow->getParticleCount(), 0);
    layer_->addChild(snow);
    frames(60);
    int count = snow->getParticleCount();
    EXPECT_GT(count, 0);
    snow->removeFromParent();
    frames(60);
    // Off stage the particles neither age nor die, so the count stays as it was instead of falling
    // to zero.
    EXPECT_EQ(snow->getParticleCount(), count);
}

TEST_F(ParticleTest, FinishedSystemWithAutoRemoveLeavesItsParent) {
    auto system = burst(20, 0.1f, 0.2f);
    system->setAutoRemoveOnFinish(true);
    std::weak_ptr<ParticleSystem> watch = system;
    // Moving the pointer leaves the layer as the owner and the test with only a weak watch, so
    // leaving the parent also destroys the system.
    layer_->addChild(std::move(system));
    // 6 frames are 0.1 s: emission has just ended, but particles that live 0.2 s are still there.
    // The system must be inactive yet not removed.
    frames(6);
    ASSERT_FALSE(watch.expired());
    EXPECT_FALSE(watch.lock()->isActive());
    EXPECT_GT(watch.lock()->getParticleCount(), 0);
    // 26 frames in all are about 0.43 s, past the 0.3 s at which the last particle dies.
    frames(20);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(layer_->getChildren().empty());
}

TEST_F(ParticleTest, FinishedSystemWithoutAutoRemoveStays) {
    auto system = burst(20, 0.1f, 0.2f);
    layer_->addChild(system);
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), layer_.get());
    // A finished system can be started again: 3 more frames at 200 a second leave room for about
    // 10 new particles.
    system->resetSystem();
    frames(3);
    EXPECT_GT(system->getParticleCount(), 0);
}

namespace {

using ParticleDrawTest = testing_support::GLTest;

}  // namespace

TEST_F(ParticleDrawTest, ParticlesDrawWhereTheyAre) {
    auto layer = std::make_shared<engine::Layer>();
    runLayer(layer);
    auto system = ParticleSystem::create(1);
    system->setPosition(300, 200);
    system->setLife(10);
    system->setStartSize(40);
    // 60 a second is one particle per frame, so the single frame below lets out the only one
    // allowed.
    system->setEmissionRate(60);
    layer->addChild(system);
    frames(1);
    ASSERT_EQ(system->getParticleCount(), 1);
    engine::Image shot = drawAndRead();
    auto pixel = [&](int x, int y) {  // design point, origin bottom left
        // Image rows run from the top, so y 200 is read from row height - 1 - 200. With no offset
        // added after the factor 4, this is the red byte.
        return shot.rgba[(size_t(shot.height - 1 - y) * size_t(shot.width) + size_t(x)) * 4];
    };
    EXPECT_GT(pixel(300, 200), 200);  // the dot's white centre
    // A dot of size 40 reaches about 20 points from its centre, and this point is 60 above it.
    EXPECT_LT(pixel(300, 260), 10);   // clear of it
}

TEST_F(ParticleDrawTest, TextureByFileNameComesFromTheCache) {
    auto system = ParticleSystem::createSnow(10);
    system->setTexture("flake.png");
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->source(), "flake.png");
}
