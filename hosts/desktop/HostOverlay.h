#pragma once
// What the desktop host shows over the game, as a phone's host would over its GL view: the
// more button while the core wants it, a full-screen advertisement card that a click or two
// seconds dismisses, and short notices. It is drawn by the director over every frame, in design
// space; it never stops the game's frames. Its pictures need the GL context.
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace desktop {

// In host frames.
inline constexpr int kAdvertisementFrames = 2 * engine::Director::kFramesPerSecond;
inline constexpr int kNoticeFrames = 3 * engine::Director::kFramesPerSecond;
inline constexpr size_t kMostNotices = 5;

// Where the more button shows, in design points.
engine::Rect moreButtonBox();

class HostOverlay {
  public:
    HostOverlay();
    std::shared_ptr<engine::Node> node() const { return root_; }

    void setMoreButtonShown(bool shown);
    bool moreButtonShown() const { return moreShown_; }
    void showAdvertisement();
    bool advertisementShown() const { return adFramesLeft_ > 0; }
    void notice(const std::string& text);
    // The notices on screen now, oldest first.
    std::vector<std::string> notices() const;

    // One host frame has passed.
    void tick();

    // A click at a design point: what it landed on. The game never sees a click that the
    // overlay takes.
    enum class Hit { Nothing, Advertisement, MoreButton };
    Hit press(engine::Vec2 designPoint);

  private:
    struct Notice {
        std::string text;
        std::shared_ptr<engine::Sprite> sprite;
        int framesLeft;
    };
    void layOutNotices();

    std::shared_ptr<engine::Node> root_;
    std::shared_ptr<engine::Sprite> more_, advertisement_;
    std::vector<Notice> notices_;
    bool moreShown_ = false;
    int adFramesLeft_ = 0;
};

}  // namespace desktop
