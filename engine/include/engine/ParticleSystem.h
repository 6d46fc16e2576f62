#pragma once
// A particle emitter node: particles leave from the node's origin (spread by the position
// variance) in its own space, move under gravity with a sideways sway, grow or shrink and fade
// over their life. Randomness comes from the system's own seeded generator, so the same settings
// give the same particles on every run (two systems differ only when given different seeds).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/RenderState.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
  public:
    static constexpr float kDurationInfinite = -1;
    static constexpr float kEndSizeSameAsStart = -1;
    static constexpr uint64_t kDefaultSeed = 0x2545F4914F6CDD1Dull;

    struct Particle {
        Vec2 position;  // in the system's space, without the sway
        Vec2 velocity;
        float size, sizePerSecond;
        float life, timeToLive;  // total and remaining seconds
        Color4B startColor, endColor;
        float swayPhase, swayAmplitude;
    };

    explicit ParticleSystem(int totalParticles);
    static std::shared_ptr<ParticleSystem> create(int totalParticles);
    // Snow: flakes drift down from a line across the top of the window, swaying sideways,
    // for ever.
    static std::shared_ptr<ParticleSystem> createSnow(int totalParticles);

    const char* kind() const override { return "particles"; }

    // At most this many particles live at once.
    void setTotalParticles(int count);
    int getTotalParticles() const { return total_; }
    void setTexture(std::shared_ptr<Texture> texture);
    void setTexture(const std::string& fileName);  // through the texture cache
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    // Emission: where, how often (default: total / life, as set at creation), for how long
    // (kDurationInfinite: until stopped).
    void setPosVar(Vec2 variance) { posVar_ = variance; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }

    // Each particle: life, size, speed and direction (degrees, 0 = right, 90 = up), each with a
    // random spread of +- its variance.
    void setLife(float seconds, float variance = 0);
    void setStartSize(float size, float variance = 0);
    void setEndSize(float size, float variance = 0);  // kEndSizeSameAsStart: keeps its size
    void setSpeed(float speed, float variance = 0);
    void setAngle(float degrees, float variance = 0);
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    // Sideways sway: amplitude in points (with variance) and how many sways per second.
    void setSway(float amplitude, float variance, float perSecond);
    void setStartColor(Color4B color) { startColor_ = color; }
    void setEndColor(Color4B color) { endColor_ = color; }

    // A finished system (no emission left and no particle alive) leaves its parent.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setRandomSeed(uint64_t seed);
    bool isActive() const { return active_; }
    // Stops emitting; living particles run out their life.
    void stopSystem();
    // Starts emitting again from nothing.
    void resetSystem();
    int getParticleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle shows now (its position plus its sway), in the system's space.
    Vec2 shownPosition(const Particle& p) const;

    // One step of dt seconds; called every frame while the system is running.
    void update(float dt);

    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const Affine& world) override;

  private:
    struct Spread {
        float value = 0, variance = 0;
    };
    // xorshift64: small, fast and the same everywhere.
    struct Random {
        uint64_t state;
        uint64_t next();
        float unit();                               // [0, 1)
        float around(float value, float variance);  // value +- variance
    };
    void emit();
    void finish();
    const std::shared_ptr<Texture>& drawTexture();

    int total_;
    std::shared_ptr<Texture> texture_, fallbackTexture_;
    BlendFunc blend_ = BlendFunc::alphaBlend();
    Vec2 posVar_, gravity_;
    float emissionRate_ = 0, duration_ = kDurationInfinite;
    Spread life_{1, 0}, startSize_{1, 0}, endSize_{kEndSizeSameAsStart, 0}, speed_, angle_, sway_;
    float swaysPerSecond_ = 0;
    Color4B startColor_, endColor_;
    bool autoRemove_ = false, active_ = true;
    float elapsed_ = 0, emitCounter_ = 0;
    Random random_{kDefaultSeed};
    std::vector<Particle> particles_;
};

}  // namespace engine
