#pragma once
// Frame animation: pictures shown one after another on a sprite, each for the same delay.
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace engine {

class Sprite;
class Texture;

// The frames (picture file names, loaded through the texture cache when an Animate starts, or
// textures) and the time each one shows.
class Animation {
  public:
    Animation() = default;
    static Animation withFiles(const std::vector<std::string>& fileNames, float delayPerFrame);
    static Animation withTextures(const std::vector<std::shared_ptr<Texture>>& textures,
                                  float delayPerFrame);

    void addFrame(const std::string& fileName);
    void addFrame(std::shared_ptr<Texture> texture);
    void setDelayPerFrame(float delay) { delay_ = delay; }
    float getDelayPerFrame() const { return delay_; }
    size_t frameCount() const { return frames_.size(); }
    float getDuration() const { return delay_ * float(frames_.size()); }

    // The texture of frame i (from the cache when given by file name).
    std::shared_ptr<Texture> frameTexture(size_t i) const;

  private:
    struct Frame {
        std::string fileName;
        std::shared_ptr<Texture> texture;
    };
    std::vector<Frame> frames_;
    float delay_ = 0;
};

// Runs an animation on a sprite, swapping its texture: frame i shows from i * delay. The last
// frame stays when it ends. On a node that is not a sprite it does nothing (and logs).
class Animate : public FiniteTimeAction {
  public:
    explicit Animate(Animation animation);
    static std::unique_ptr<Animate> create(Animation animation);

    const Animation& getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    std::unique_ptr<Action> clone() const override;

  private:
    Animation animation_;
    std::vector<std::shared_ptr<Texture>> textures_;
    Sprite* sprite_ = nullptr;
    long shown_ = -1;
};

}  // namespace engine
