/*
 * Plays a list of frames on a sprite by swapping its texture as progress moves on. An Animation
 * holds each frame as a file name or a ready texture; Animate turns them all into textures when it
 * starts, and each update picks one by elapsed time.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace engine {

Animation Animation::withFiles(const std::vector<std::string>& fileNames, float delayPerFrame) {
    Animation animation;
    animation.delay_ = delayPerFrame;
    for (const auto& name : fileNames)
        animation.addFrame(name);
    return animation;
}

Animation Animation::withTextures(const std::vector<std::shared_ptr<Texture>>& textures,
                                  float delayPerFrame) {
    Animation animation;
    animation.delay_ = delayPerFrame;
    for (const auto& texture : textures)
        animation.addFrame(texture);
    return animation;
}

void Animation::addFrame(const std::string& fileName) {
    frames_.push_back(Frame{fileName, nullptr});
}

void Animation::addFrame(std::shared_ptr<Texture> texture) {
    frames_.push_back(Frame{"", std::move(texture)});
}

// A ready texture wins over the file name; an index past the end gives null.
std::shared_ptr<Texture> Animation::frameTexture(size_t i) const {
    if (i >= frames_.size()) return nullptr;
    const Frame& frame = frames_[i];
    return frame.texture ? frame.texture : TextureCache::instance().addImage(frame.fileName);
}

Animate::Animate(Animation animation)
    : FiniteTimeAction(animation.getDuration()), animation_(std::move(animation)) {}

std::unique_ptr<Animate> Animate::create(Animation animation) {
    return std::make_unique<Animate>(std::move(animation));
}

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // No frame has this index, so the first update sets a texture even if it picks frame 0.
    shown_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) {
        log("animate: the target is a %s, not a sprite; nothing to animate", target->kind());
        return;
    }
    // Resolved once per start, so update() does no cache lookups while the animation plays.
    textures_.clear();
    for (size_t i = 0; i < animation_.frameCount(); ++i)
        textures_.push_back(animation_.frameTexture(i));
}

void Animate::update(float progress) {
    if (!sprite_ || textures_.empty()) return;
    const long last = long(textures_.size()) - 1;
    const float delay = animation_.getDelayPerFrame();
    // The last frame stands when progress reaches 1 or the delay is too small to divide by.
    // Otherwise, with a duration of 0.4 and a delay of 0.1, progress 0.5 gives frame 2; the
    // epsilon keeps a rounding just under 2 from showing frame 1.
    long frame = last;
    if (delay > kTimeEpsilon && progress < 1.0f)
        frame =
            std::clamp(long(std::floor((progress * duration_ + kTimeEpsilon) / delay)), 0L, last);
    if (frame == shown_) return;
    shown_ = frame;
    sprite_->setTexture(textures_[size_t(frame)]);
}

std::unique_ptr<Action> Animate::clone() const {
    return create(animation_);
}

}  // namespace engine
