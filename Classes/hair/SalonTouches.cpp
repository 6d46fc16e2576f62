// The salon's touch handlers and the choice of one tool or colour. A touch that goes down on a
// tool or a swatch chooses it and still works as a touch: the dryer blows at once.
#include "engine/Actions.h"
#include "engine/TextureCache.h"
#include "hair/SalonScene.h"

namespace {

// A chosen tool or swatch hops in place every two seconds.
constexpr float kBounceSeconds = 2, kBounceHeight = 15;
constexpr int kBounceJumps = 1;

}  // namespace

void SalonScene::touchesBegan(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return;
    Happy_Pending = Sad_Pending = Blow_Pending = Weird_Pending = true;
    Began_Point = touchPoint_;
    toolProbe->setPosition(touchPoint_);
    dryerProbe->setPosition(touchPoint_);
    for (int t = 0; t < kToolCount; ++t) {
        if (tools[size_t(t)]->boundingBox().containsPoint(touchPoint_) && !Tool_Flag[size_t(t)]) {
            chooseTool(SalonTool(t));
            break;
        }
    }
    for (int k = 0; k < kSwatchCount; ++k)
        if (swatches[size_t(k)]->boundingBox().containsPoint(touchPoint_) && !Color_Flag[size_t(k)])
            chooseColour(k);
    if (Tool_Flag[size_t(SalonTool::Dryer)]) dryerDown();
}

void SalonScene::bounce(engine::Sprite& sprite) {
    sprite.runAction(engine::RepeatForever::create(
        engine::JumpBy::create(kBounceSeconds, {0, 0}, kBounceHeight, kBounceJumps)));
}

void SalonScene::chooseTool(SalonTool tool) {
    playClick();
    Reset_Flag();
    bounce(*tools[size_t(tool)]);
    Tool_Flag[size_t(tool)] = true;
}

void SalonScene::chooseColour(int k) {
    playClick();
    Reset_Flag();
    bounce(*swatches[size_t(k)]);
    Color_Flag[size_t(k)] = true;
}

void SalonScene::Reset_Flag() {
    for (size_t t = 0; t < tools.size(); ++t) {
        tools[t]->stopAllActions();
        Tool_Flag[t] = false;
    }
    for (size_t k = 0; k < swatches.size(); ++k) {
        swatches[k]->stopAllActions();
        Color_Flag[k] = false;
    }
    SetAccessory();
}

void SalonScene::touchesMoved(const engine::TouchSet& touches) {
    engine::TextureCache::instance().removeUnusedTextures();
    if (!storeTouchPoint(touches)) return;
    toolProbe->setPosition(touchPoint_);
    dryerProbe->setPosition(touchPoint_);
    moveStep();
}

// The step of the first chosen entry: the tools in their order, then the colours.
void SalonScene::moveStep() {
    for (int t = 0; t < kToolCount; ++t) {
        if (!Tool_Flag[size_t(t)]) continue;
        switch (SalonTool(t)) {
            case SalonTool::Comb:
                return combMove();
            case SalonTool::Dryer:
                return dryerMove();
            case SalonTool::Scissors:
                return scissorsMove();
            case SalonTool::Oil:
                return oilMove();
            case SalonTool::Roller:
                return curlMove(kCurly);
            case SalonTool::Straightener:
                return curlMove(kStraight);
            case SalonTool::Count:
                return;
        }
    }
    for (int k = 0; k < kSwatchCount; ++k)
        if (Color_Flag[size_t(k)]) return colourMove(int32_t(k + 1));
}

void SalonScene::touchesEnded(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
    Star_Hide();
    stopPlayedSounds();
    for (const auto& strand : strands.Hair_Sprite)
        strand->stopAllActions();
    if (Tool_Flag[size_t(SalonTool::Dryer)]) dryerUp();
}
