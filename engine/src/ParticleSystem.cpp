/*
 * Emits particles at a steady rate, moves them and draws each as a textured square. Entering the
 * scene schedules update(), which emits new particles, ages and moves the living ones, and drops
 * those whose time is up; leaving unschedules it. Positions are relative to the node, so draw()
 * passes the world transform along and works out colour from age. Random values come from one
 * seeded generator, so the order of draws matters for repeatable results.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;
// A particle lives at least this long, so a spread life never divides by zero.
constexpr float kMinLife = 1e-3f;

// Snow: flakes from a line just above the window, falling about a screen height in their life.
constexpr float kSnowTopMargin = 10;
constexpr float kSnowLife = 10, kSnowLifeVar = 2;
constexpr float kSnowSpeed = 50, kSnowSpeedVar = 15;
constexpr float kSnowAngle = -90, kSnowAngleVar = 5;
constexpr Vec2 kSnowGravity{0, -4};
constexpr float kSnowSize = 8, kSnowSizeVar = 4;
constexpr float kSnowSway = 12, kSnowSwayVar = 6, kSnowSwaysPerSecond = 0.5f;
constexpr Color4B kSnowStartColor{255, 255, 255, 255};
constexpr Color4B kSnowEndColor{255, 255, 255, 60};

// The picture used when no texture is set: a soft white dot.
constexpr int kDotSize = 16;

Image softDot() {
    Image image;
    image.width = image.height = kDotSize;
    image.rgba.resize(size_t(kDotSize) * kDotSize * 4);
    const float centre = (kDotSize - 1) / 2.0f, radius = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Distance from the centre in radii; alpha falls with its square. The pixel at (7, 7)
            // gets 253, the one at (0, 7) gets 30, and the corners are clamped to 0.
            float d = std::hypot(float(x) - centre, float(y) - centre) / radius;
            uint8_t* p = &image.rgba[size_t(y * kDotSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = uint8_t(std::lround(255 * std::clamp(1 - d * d, 0.0f, 1.0f)));
        }
    return image;
}

uint8_t mix(uint8_t from, uint8_t to, float t) {
    return uint8_t(std::lround(float(from) + (float(to) - float(from)) * t));
}

}  // namespace

uint64_t ParticleSystem::Random::next() {
    // Each step can be undone, so a state other than zero never becomes zero.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

float ParticleSystem::Random::unit() {
    // The top 24 bits fill a float's mantissa exactly.
    return float(next() >> 40) / float(1u << 24);
}

float ParticleSystem::Random::around(float value, float variance) {
    // Spreads evenly about the value: 50 with variance 15 gives 35 up to 65.
    return value + variance * (2 * unit() - 1);
}

ParticleSystem::ParticleSystem(int totalParticles) : total_(std::max(0, totalParticles)) {
    // Fills the system in about one average life. A later setLife() or setTotalParticles() leaves
    // this rate as it is.
    emissionRate_ = float(total_) / life_.value;
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(int totalParticles) {
    return std::make_shared<ParticleSystem>(totalParticles);
}

std::shared_ptr<ParticleSystem> ParticleSystem::createSnow(int totalParticles) {
    auto snow = create(totalParticles);
    Size win = Director::instance().getWinSize();
    snow->setPosition(win.width / 2, win.height + kSnowTopMargin);
    // Half the width to either side of the middle spreads the flakes over the whole top edge.
    snow->setPosVar({win.width / 2, 0});
    snow->setDuration(kDurationInfinite);
    snow->setLife(kSnowLife, kSnowLifeVar);
    snow->setSpeed(kSnowSpeed, kSnowSpeedVar);
    snow->setAngle(kSnowAngle, kSnowAngleVar);
    snow->setGravity(kSnowGravity);
    snow->setStartSize(kSnowSize, kSnowSizeVar);
    snow->setEndSize(kEndSizeSameAsStart);
    snow->setSway(kSnowSway, kSnowSwayVar, kSnowSwaysPerSecond);
    snow->setStartColor(kSnowStartColor);
    snow->setEndColor(kSnowEndColor);
    // Set again because the constructor used the default life: 200 flakes living 10 seconds need
    // 20 a second.
    snow->setEmissionRate(float(snow->getTotalParticles()) / kSnowLife);
    return snow;
}

void ParticleSystem::setTotalParticles(int count) {
    total_ = std::max(0, count);
    // The surplus is cut from the end of the list at once, not left to die out.
    if (int(particles_.size()) > total_) particles_.resize(size_t(total_));
}

void ParticleSystem::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

void ParticleSystem::setTexture(const std::string& fileName) {
    setTexture(TextureCache::instance().addImage(fileName));
}

void ParticleSystem::setLife(float seconds, float variance) {
    life_ = {seconds, variance};
}
void ParticleSystem::setStartSize(float size, float variance) {
    startSize_ = {size, variance};
}
void ParticleSystem::setEndSize(float size, float variance) {
    endSize_ = {size, variance};
}
void ParticleSystem::setSpeed(float speed, float variance) {
    speed_ = {speed, variance};
}
void ParticleSystem::setAngle(float degrees, float variance) {
    angle_ = {degrees, variance};
}
void ParticleSystem::setSway(float amplitude, float variance, float perSecond) {
    sway_ = {amplitude, variance};
    swaysPerSecond_ = perSecond;
}

void ParticleSystem::setRandomSeed(uint64_t seed) {
    // xorshift never leaves zero.
    random_.state = seed ? seed : kDefaultSeed;
}

void ParticleSystem::stopSystem() {
    // Only emission stops; living particles go on until their time is up.
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

Vec2 ParticleSystem::shownPosition(const Particle& p) const {
    // Sway is added for display only and never enters the stored position, so it cannot build up
    // into drift.
    return p.position + Vec2{std::sin(p.swayPhase) * p.swayAmplitude, 0};
}

void ParticleSystem::emit() {
    Particle p{};
    // Changing the order or number of random draws in this method changes what a given seed
    // produces.
    p.position = {random_.around(0, posVar_.x), random_.around(0, posVar_.y)};
    p.life = p.timeToLive = std::max(kMinLife, random_.around(life_.value, life_.variance));
    float angle = random_.around(angle_.value, angle_.variance) * kDegreesToRadians;
    float speed = random_.around(speed_.value, speed_.variance);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.size = std::max(0.0f, random_.around(startSize_.value, startSize_.variance));
    // A negative end size means that the particle keeps its starting size, and no random value is
    // drawn for it.
    float endSize = endSize_.value < 0
                        ? p.size
                        : std::max(0.0f, random_.around(endSize_.value, endSize_.variance));
    // Going from size 8 to 4 over 10 seconds gives -0.4 a second.
    p.sizePerSecond = (endSize - p.size) / p.life;
    p.startColor = startColor_;
    p.endColor = endColor_;
    // A random phase keeps particles from swaying in step.
    p.swayPhase = random_.unit() * kTwoPi;
    p.swayAmplitude = std::max(0.0f, random_.around(sway_.value, sway_.variance));
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_) {
        elapsed_ += dt;
        if (emissionRate_ > 0) {
            // The fraction carries over between frames: at 20 a second, a step of 0.125 adds 2.5,
            // so from zero two are emitted and 0.5 is kept.
            emitCounter_ += dt * emissionRate_;
            while (emitCounter_ >= 1 && int(particles_.size()) < total_) {
                emit();
                emitCounter_ -= 1;
            }
            // No saving up while full: that would come out as a burst later.
            emitCounter_ = std::min(emitCounter_, 1.0f);
        }
        // A negative duration never runs out. The small tolerance absorbs rounding in the summed
        // time steps.
        if (duration_ >= 0 && elapsed_ >= duration_ - kTimeEpsilon) stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, so i stays put to handle it next. This avoids
            // shifting the list but does not keep its order.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = p.velocity + gravity_ * dt;
        p.position = p.position + p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
        p.swayPhase += dt * kTwoPi * swaysPerSecond_;
        ++i;
    }
    // This must stay the last step: finish() may let go of the last reference, so no member may be
    // used after it.
    if (!active_ && particles_.empty() && autoRemove_) finish();
}

void ParticleSystem::finish() {
    // Called from this system's own timer, outside any walk over its parent's children. The
    // parent may hold the last reference: keep this alive until the call is over.
    std::shared_ptr<Node> self = weak_from_this().lock();
    // Cleared first, so that a later update() does not finish the system again.
    autoRemove_ = false;
    removeFromParent();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate([this](float dt) { update(dt); });
}

void ParticleSystem::onExit() {
    unschedule("update");
    Node::onExit();
}

const std::shared_ptr<Texture>& ParticleSystem::drawTexture() {
    // Without a texture the dot is made on first use and then kept for later frames.
    if (texture_) return texture_;
    if (!fallbackTexture_) {
        Image dot = softDot();
        fallbackTexture_ = Texture::fromImage(dot, "particle dot");
        fallbackTexture_->retainImage(dot);
    }
    return fallbackTexture_;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world) {
    if (particles_.empty()) return;
    const std::shared_ptr<Texture>& texture = drawTexture();
    for (const Particle& p : particles_) {
        // Runs from 0 at birth towards 1. With 2.5 of 10 seconds left it is 0.75, so an alpha
        // going from 255 to 60 is drawn as 109. emit() keeps life above zero, which this division
        // needs.
        float age = 1 - p.timeToLive / p.life;
        Color4B c{mix(p.startColor.r, p.endColor.r, age), mix(p.startColor.g, p.endColor.g, age),
                  mix(p.startColor.b, p.endColor.b, age), mix(p.startColor.a, p.endColor.a, age)};
        Vec2 centre = shownPosition(p);
        float half = p.size / 2;
        renderer.addRect(texture, blend_, world, {centre.x - half, centre.y - half, p.size, p.size},
                         packColor(c, getOpacity()));
    }
}

}  // namespace engine
