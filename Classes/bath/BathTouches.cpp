// The bath's touch state machine. Each handler takes one touch of the set; the steps run in a
// fixed order and do not exclude each other. Tool sprites that follow the finger sit exactly on
// the touch point.
#include "bath/BathScene.h"
#include "bath/TissueRule.h"
#include "bath/TowelRule.h"
#include "engine/Actions.h"
#include "engine/Log.h"

namespace {

// Both places are in design coordinates: placeButton takes a design point, and point() maps the
// hand's start to the screen.
constexpr engine::Vec2 kValveShowerButton{32, 534};  // where touching the valve puts the button
constexpr engine::Vec2 kHandStart{604, 675};

}  // namespace

bool BathScene::overlaps(const engine::Node& a, const engine::Node& b) const {
    return a.boundingBox().intersectsRect(b.boundingBox());
}

// Brush, Cur_Point and Prev_Point all start at the finger, so the first stroke of a drag begins
// there and not where the last drag stopped.
void BathScene::touchesBegan(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return;
    brush->setPosition(touchPoint_);
    Cur_Point = brush->getPosition();
    Prev_Point = brush->getPosition();
    if (valve->boundingBox().containsPoint(touchPoint_)) touchValve();
    // The bottle's box is tested against the hair's, not the finger, so a press anywhere arms the
    // pour while a following bottle lies over the hair.
    if (overlaps(*bottle, *hair))
        Shampoo_State = shampooStep(Shampoo_State, ShampooEvent::BeganOverHair, Pour_Count).next;
}

// The valve acts like the shower button, but puts the button a little aside.
void BathScene::touchValve() {
    toolPrologue();
    placeButton(*toolButtons[size_t(BathTool::Shower)], kValveShowerButton);
    clearToolFlags();
    valve->stopAllActions();
    showerToggle();
}

// The tools move first; Cur_Point is set just before stroke(), which paints from Prev_Point up to
// it.
void BathScene::touchesMoved(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return;
    moveHand();
    moveBottle();
    moveTissue();
    moveTowel();
    Cur_Point = touchPoint_;
    stroke();
}

// Each move adds one step of opacity to every patch under the hand: a patch at 100 needs 155 moves
// to reach the full 255.
void BathScene::moveHand() {
    if (!Hand_Active) return;
    hand->setPosition(touchPoint_);
    for (auto& patch : foamPatches) {
        if (overlaps(*hand, *patch) && foamRubbable(patch->getOpacity()))
            patch->setOpacity(rubbedFoam(patch->getOpacity()));
        // Blow_Pending is cleared before the reaction starts, so the remaining patches of this
        // loop and later moves can't start it again. The last pour sets it anew.
        if (overlaps(*hand, *character) && foamRubbable(patch->getOpacity()) && Blow_Pending) {
            Blow_Pending = false;
            character->stopAllActions();
            BlowAnimation();
        }
    }
}

// The first move takes the bottle from WaitsForDrag to Follows. Once a press has armed the pour,
// moves no longer drag it, so it stays over the hair until the release.
void BathScene::moveBottle() {
    const ShampooStep step = shampooStep(Shampoo_State, ShampooEvent::Moved, Pour_Count);
    if (step.does != ShampooDoes::Follow) return;
    bottle->setPosition(touchPoint_);
    Shampoo_State = step.next;
}

void BathScene::moveTissue() {
    if (!Tissue_Active) return;
    tissue->setPosition(touchPoint_);
    // The scale is read before this move's wipe, so the wipe that takes it below zero doesn't
    // clear the drop; the next move over it does.
    const TissueDoes does = tissueMove(overlaps(*tissue, *noseDrop), noseDrop->getScaleX());
    if (does == TissueDoes::Wipes) {
        wipeNoseDrop();
    } else if (does == TissueDoes::Clears) {
        clearNoseDrop();
        tissue->setPosition(point(kTissueAside));
        Tissue_Active = false;
        character->stopAllActions();
        NormalAnimation();
    }
}

// Rubs count only over the character, and drying needs more than 200: after the 201st rub, the
// next move that touches the hair dries it. The count and the flag are then reset, so choosing the
// towel again starts from zero.
void BathScene::moveTowel() {
    if (!Towel_Active) return;
    towel->setPosition(touchPoint_);
    const TowelDoes does =
        towelMove(Towel_Count, overlaps(*towel, *hair), overlaps(*towel, *character));
    if (does == TowelDoes::Dries) {
        character->setTexture(layout_.calmFace);
        hair->setTexture(layout_.dryHair);
        Towel_Count = 0;
        Towel_Active = false;
        towel->setPosition(kParked);
        clearTexture();
        // The happy reaction replaces whatever the character was playing, and clearing the flag
        // first lets it play once for each time it is set.
        if (Happy_Pending) {
            Happy_Pending = false;
            character->stopAllActions();
            HappyAnimation();
        }
    } else if (does == TowelDoes::Rubs) {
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
    if (!overlaps(*bottle, *hair)) return;
    const ShampooStep step = shampooStep(Shampoo_State, ShampooEvent::EndedOverHair, Pour_Count);
    if (step.does != ShampooDoes::Pour && step.does != ShampooDoes::LastPour) return;
    playClick();
    // Pour_Count runs 1, 2, 3: the first two releases pour and leave the bottle waiting for a new
    // drag, the third is the last and sets the count back to 1.
    const bool last = step.does == ShampooDoes::LastPour;
    pour(last);
    Shampoo_State = step.next;
    Pour_Count = pourCountAfter(step.does, Pour_Count);
    // The hand can rub only after the last pour; an earlier pour parks it.
    Hand_Active = last;
    if (last) {
        Blow_Pending = true;
        hand->setPosition(point(kHandStart));
    } else {
        parkHand();
    }
}
