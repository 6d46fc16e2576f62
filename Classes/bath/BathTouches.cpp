// The bath's touch state machine. Each handler takes one touch of the set; the steps run in a
// fixed order and do not exclude each other. Tool sprites that follow the finger sit exactly on
// the touch point.
#include "bath/BathScene.h"
#include "engine/Actions.h"
#include "engine/Log.h"

namespace {

constexpr engine::Vec2 kValveShowerButton{32, 534};  // where touching the valve puts the button
constexpr uint8_t kFullFoam = 255;
constexpr int32_t kTowelMovesNeeded = 200;  // more than this, then onto the hair
constexpr int32_t kPours = 3;
constexpr engine::Vec2 kHandStart{604, 675};

}  // namespace

bool BathScene::overlaps(const engine::Node& a, const engine::Node& b) const {
    return a.boundingBox().intersectsRect(b.boundingBox());
}

void BathScene::touchesBegan(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return;
    brush->setPosition(touchPoint_);
    Cur_Point = brush->getPosition();
    Prev_Point = brush->getPosition();
    if (valve->boundingBox().containsPoint(touchPoint_)) touchValve();
    if (Shampoo_State == ShampooState::Follows && overlaps(*bottle, *hair))
        Shampoo_State = ShampooState::PourArmed;
}

// The valve acts like the shower button, but puts the button a little aside.
void BathScene::touchValve() {
    toolPrologue();
    placeButton(*toolButtons[size_t(BathTool::Shower)], kValveShowerButton);
    clearToolFlags();
    valve->stopAllActions();
    showerToggle();
}

void BathScene::touchesMoved(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return;
    moveHand();
    moveBottle();
    moveTissue();
    moveTowel();
    Cur_Point = touchPoint_;
    stroke();
}

void BathScene::moveHand() {
    if (!Hand_Active) return;
    hand->setPosition(touchPoint_);
    for (auto& patch : foamPatches) {
        if (overlaps(*hand, *patch) && patch->getOpacity() < kFullFoam)
            patch->setOpacity(uint8_t(patch->getOpacity() + 1));
        if (overlaps(*hand, *character) && patch->getOpacity() < kFullFoam && Blow_Pending) {
            Blow_Pending = false;
            character->stopAllActions();
            BlowAnimation();
        }
    }
}

void BathScene::moveBottle() {
    if (Shampoo_State != ShampooState::WaitsForDrag && Shampoo_State != ShampooState::Follows)
        return;
    bottle->setPosition(touchPoint_);
    Shampoo_State = ShampooState::Follows;
}

void BathScene::moveTissue() {
    if (!Tissue_Active) return;
    tissue->setPosition(touchPoint_);
    if (!overlaps(*tissue, *noseDrop)) return;
    const float scale = noseDrop->getScaleX();
    if (scale > 0) {
        wipeNoseDrop();
    } else if (scale < 0) {
        clearNoseDrop();
        tissue->setPosition(point(kTissueAside));
        Tissue_Active = false;
        character->stopAllActions();
        NormalAnimation();
    }
}

void BathScene::moveTowel() {
    if (!Towel_Active) return;
    towel->setPosition(touchPoint_);
    if (overlaps(*towel, *hair) && Towel_Count > kTowelMovesNeeded) {
        character->setTexture(layout_.calmFace);
        hair->setTexture(layout_.dryHair);
        Towel_Count = 0;
        Towel_Active = false;
        towel->setPosition(kParked);
        clearTexture();
        if (Happy_Pending) {
            Happy_Pending = false;
            character->stopAllActions();
            HappyAnimation();
        }
    } else if (overlaps(*towel, *character)) {
        ++Towel_Count;
    }
}

void BathScene::touchesEnded(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
    engine::log("Ended --->  X : %f  Y : %f", double(touchPoint_.x), double(touchPoint_.y));
    // The shower's loop plays on.
    for (engine::EffectHandle handle :
         {Normal_Sound, Happy_Sound, Sad_Sound, Blow_Sound, Click_Sound})
        stopEffectIfPlayed(handle);
    if (!(overlaps(*bottle, *hair) && Shampoo_State == ShampooState::PourArmed)) return;
    playClick();
    if (Pour_Count == kPours) {
        pour(true);
        Shampoo_State = ShampooState::Unused;
        Hand_Active = true;
        Pour_Count = 1;
        Blow_Pending = true;
        hand->setPosition(point(kHandStart));
    } else {
        pour(false);
        ++Pour_Count;
        Shampoo_State = ShampooState::WaitsForDrag;
        Hand_Active = false;
        parkHand();
    }
}
