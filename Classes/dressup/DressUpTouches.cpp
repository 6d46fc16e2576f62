// The room's touch handlers. A touch that begins outside the menus runs every step in order:
// the arrows, the item choice, the worn-band pick, then delete or a turn. The newest band is
// on top, so the pick tries the bands from the newest down.
#include "dressup/DressUpPlaces.h"
#include "dressup/DressUpScene.h"

using namespace dressup;

namespace {

constexpr float kTurnDegreesPerFrame = 5;
constexpr const char* kTurnRight = "HatRightRotateAction";
constexpr const char* kTurnLeft = "HatLeftRotateAction";

}  // namespace

engine::Node* DressUpScene::band(int32_t tag) const {
    return getChildByTag(tag);
}

void DressUpScene::touchesBegan(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return;
    touchArrows();
    chooseItem();
    pickBand();
    if (deleteButton->boundingBox().containsPoint(touchPoint_)) return deleteBand();
    // The left button turns clockwise, the right one anticlockwise.
    if (turnLeftButton->boundingBox().containsPoint(touchPoint_))
        schedule(kTurnRight, [this](float) { HatRightRotateAction(); });
    else if (turnRightButton->boundingBox().containsPoint(touchPoint_))
        schedule(kTurnLeft, [this](float) { HatLeftRotateAction(); });
}

void DressUpScene::touchArrows() {
    auto hit = [this](const std::shared_ptr<engine::Sprite>& arrow) {
        return arrow && arrow->boundingBox().containsPoint(touchPoint_);
    };
    if (hit(nextArrow))
        MenuNext_Action();
    else if (hit(previousArrow))
        MenuPrevious_Action();
    else if (hit(downArrow))
        turnPage(1, 2);
    else if (hit(upArrow))
        turnPage(2, 1);
}

void DressUpScene::pickBand() {
    for (int32_t tag = kFirstBandTag + Hat_Count - 1; tag >= kFirstBandTag; --tag) {
        engine::Node* worn = band(tag);
        if (worn && worn->boundingBox().containsPoint(touchPoint_)) {
            Drag_Tag = Select_Tag = tag;
            return;
        }
    }
}

void DressUpScene::deleteBand() {
    if (Select_Tag == 0) return;
    if (engine::Node* worn = band(Select_Tag)) worn->setPosition(kBandGone);
    // A deleted band must not follow the finger back onto the screen.
    if (Drag_Tag == Select_Tag) Drag_Tag = 0;
    Select_Tag = 0;
}

void DressUpScene::turnSelected(float degrees) {
    if (Select_Tag == 0) return;
    if (engine::Node* worn = band(Select_Tag)) worn->setRotation(worn->getRotation() + degrees);
}

void DressUpScene::HatRightRotateAction() {
    turnSelected(kTurnDegreesPerFrame);
}

void DressUpScene::HatLeftRotateAction() {
    turnSelected(-kTurnDegreesPerFrame);
}

void DressUpScene::touchesMoved(const engine::TouchSet& touches) {
    Screen::touchesMoved(touches);
    if (Drag_Tag == 0) return;
    if (engine::Node* worn = band(Drag_Tag)) worn->setPosition(touchPoint_);
}

void DressUpScene::touchesEnded(const engine::TouchSet&) {
    Drag_Tag = 0;
    unschedule(kTurnRight);
    unschedule(kTurnLeft);
}
