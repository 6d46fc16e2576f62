/*
 * Shows the host's own pictures over the game: a more-games button, an advertisement and a stack
 * of notices, all sprites under one root node. Showing something sets a count of frames, and
 * tick(), called once a frame, counts it down and hides or removes what has run out. press() tells
 * the caller whether a click hit one of these pictures or is left for the game.
 */
#include "desktop/HostOverlay.h"

#include "desktop/TextPicture.h"
#include "engine/Director.h"
#include "engine/Texture.h"

namespace desktop {
namespace {

// Design points. The more button sits bottom right, clear of the game's own buttons; notices
// stack down from the top centre.
constexpr engine::Vec2 kMoreButtonAt{950, 44};
constexpr float kNoticeTop = 756;
constexpr float kNoticeGap = 4;
// Notices lie above the advertisement and so stay readable while it is shown.
constexpr int kAdvertisementZ = 2, kNoticeZ = 3;

const CardLook kMoreLook{2, {255, 255, 255, 255}, {214, 40, 57, 235}, 10, 120, 56};
const CardLook kNoticeLook{2, {255, 255, 255, 255}, {20, 24, 40, 210}, 8, 0, 0};
const CardLook kAdvertisementLook{4, {255, 255, 255, 255}, {25, 35, 70, 240}, 0, 1024, 768};

std::shared_ptr<engine::Sprite> cardSprite(const std::vector<std::string>& lines,
                                           const CardLook& look, const std::string& source) {
    engine::Image picture = textCard(lines, look);
    auto texture = engine::Texture::fromImage(picture, source);
    // Kept, so that a new GL context gets the picture back.
    texture->retainImage(picture);
    return engine::Sprite::createWithTexture(texture);
}

}  // namespace

// kMoreButtonAt is the centre, so half the size is taken off to get the corner: a width of 120
// puts the left edge at 950 - 60 = 890.
engine::Rect moreButtonBox() {
    const float w = float(kMoreLook.minWidth), h = float(kMoreLook.minHeight);
    return {kMoreButtonAt.x - w / 2, kMoreButtonAt.y - h / 2, w, h};
}

HostOverlay::HostOverlay() : root_(std::make_shared<engine::Node>()) {
    more_ = cardSprite({"MORE", "GAMES"}, kMoreLook, "host: more button");
    more_->setPosition(kMoreButtonAt);
    more_->setVisible(false);
    root_->addChild(more_);
    advertisement_ = cardSprite({"ADVERTISEMENT", "", "click or wait two seconds"},
                                kAdvertisementLook, "host: advertisement");
    const engine::Size design = engine::Director::kDesignSize;
    advertisement_->setPosition(design.width / 2, design.height / 2);
    advertisement_->setVisible(false);
    root_->addChild(advertisement_, kAdvertisementZ);
}

void HostOverlay::setMoreButtonShown(bool shown) {
    moreShown_ = shown;
    more_->setVisible(shown);
}

void HostOverlay::showAdvertisement() {
    // Called again while the advertisement is up, this starts the count afresh.
    adFramesLeft_ = kAdvertisementFrames;
    advertisement_->setVisible(true);
}

void HostOverlay::notice(const std::string& text) {
    // When the stack is full the oldest notice makes room. Its sprite leaves the root first,
    // because the root holds it independently of the list.
    if (notices_.size() == kMostNotices) {
        root_->removeChild(notices_.front().sprite.get());
        notices_.erase(notices_.begin());
    }
    Notice n{text, cardSprite({text}, kNoticeLook, "host: notice"), kNoticeFrames};
    root_->addChild(n.sprite, kNoticeZ);
    notices_.push_back(std::move(n));
    layOutNotices();
}

std::vector<std::string> HostOverlay::notices() const {
    std::vector<std::string> texts;
    for (const Notice& n : notices_)
        texts.push_back(n.text);
    return texts;
}

// Positions are centres and y grows upwards. Two notices 20 high get centres at 746 and 722: the
// first starts at 756, and the next top is 756 - 20 - 4 = 732.
void HostOverlay::layOutNotices() {
    float top = kNoticeTop;
    for (const Notice& n : notices_) {
        const engine::Size size = n.sprite->getContentSize();
        n.sprite->setPosition(engine::Director::kDesignSize.width / 2, top - size.height / 2);
        top -= size.height + kNoticeGap;
    }
}

void HostOverlay::tick() {
    // The test for more than zero keeps a finished count at 0; the step from 1 to 0 hides the
    // advertisement.
    if (adFramesLeft_ > 0 && --adFramesLeft_ == 0) advertisement_->setVisible(false);
    bool expired = false;
    for (Notice& n : notices_)
        if (--n.framesLeft <= 0) {
            root_->removeChild(n.sprite.get());
            expired = true;
        }
    if (!expired) return;
    // Erased after the loop, since erasing inside it would invalidate the iteration. The condition
    // matches the one above, so exactly the notices whose sprites were removed go.
    std::erase_if(notices_, [](const Notice& n) { return n.framesLeft <= 0; });
    layOutNotices();
}

HostOverlay::Hit HostOverlay::press(engine::Vec2 at) {
    // The advertisement is asked first and takes a click at any point, even one over the more
    // button.
    if (advertisementShown()) {
        adFramesLeft_ = 0;
        advertisement_->setVisible(false);
        return Hit::Advertisement;
    }
    if (moreShown_ && more_->boundingBox().containsPoint(at)) return Hit::MoreButton;
    return Hit::Nothing;
}

}  // namespace desktop
