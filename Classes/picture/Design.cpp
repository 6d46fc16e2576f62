#include "picture/Design.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "picture/KivImage.h"
#include "picture/ScreenSnapshot.h"

namespace {

constexpr const char* kDefaultPicture = "Background_Drawing.png";
constexpr const char* kBackPicture = "level.png";
constexpr const char* kBackSound = "S_Object Select.m4a";

// The back button is laid out on a portrait grid: W / 768 across, H / 1024 up.
constexpr float kGridWidth = 768, kGridHeight = 1024;
constexpr engine::Vec2 kBackOnGrid{200, 900};
constexpr float kBackScaleX = 0.8f;  // of W / 768; the height scale is H / 1024
constexpr int kBackZ = 10;

}  // namespace

bool Design::build() {
    const std::string snapshot = snapshotPath();
    const bool haveSnapshot = engine::FileUtils::instance().isFileExist(snapshot);
    // Each salon's paint writes the file anew: the cache must not show an older one.
    if (haveSnapshot) engine::TextureCache::instance().removeTexture(snapshot);
    picture = engine::Sprite::create(haveSnapshot ? snapshot : kDefaultPicture);
    picture->setPosition(space_.point(DesignSpace::kWidth / 2, DesignSpace::kHeight / 2));
    addChild(picture);

    const float px = space_.W / kGridWidth, py = space_.H / kGridHeight;
    back = KivImage::imageAdd(*this, kBackPicture, px * kBackOnGrid.x, py * kBackOnGrid.y);
    KivImage::applyScaleX(*back, px * kBackScaleX);
    KivImage::applyScaleY(*back, py);
    reorderChild(back.get(), kBackZ);
    return true;
}

void Design::touchesBegan(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches) || !back->boundingBox().containsPoint(touchPoint_)) return;
    if (hasLeft()) return;
    engine::AudioEngine::instance().playEffect(kBackSound);
    leaveForCharacterSelect();
}
