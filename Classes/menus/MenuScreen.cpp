#include "menus/MenuScreen.h"

#include "app/TouchPoint.h"
#include "bridge/demoClass.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TransitionPageTurn.h"

namespace {

constexpr float kPageTurnSeconds = 0.5f;
constexpr bool kTurnBackwards = true;
const char* const kDriftTimer = "MyMethod";

}  // namespace

void MenuScreen::touchesMoved(const engine::TouchSet& touches) {
    if (auto point = touchPointIn(*this, touches)) touchPoint_ = *point;
}

bool MenuScreen::beginTouch(const engine::TouchSet& touches) {
    auto point = touchPointIn(*this, touches);
    if (!point) return false;
    touchPoint_ = *point;
    engine::log("X:%f,Y:%f", double(touchPoint_.x), double(touchPoint_.y));
    return true;
}

void MenuScreen::buildDrift(std::span<const DriftRow> rows, float moveSeconds) {
    drift_.build(*this, space_, rows);
    moveSeconds_ = moveSeconds;
}

void MenuScreen::startDrift(float interval) {
    MyMethod();
    schedule(
        kDriftTimer, [this](float) { MyMethod(); }, interval);
}

void MenuScreen::MyMethod() {
    drift_.start(moveSeconds_, [this] { fix_wire(); });
}

void MenuScreen::fix_wire() {
    drift_.reset();
}

void MenuScreen::showMore() {
    demoClass::KivPromotion_ShowMoreButton();
}

void MenuScreen::leaveWithPageTurn(SceneMaker next) {
    if (left_) return;
    left_ = true;
    unscheduleAllSelectors();
    if (auto turn = engine::TransitionPageTurn::create(kPageTurnSeconds, next(), kTurnBackwards))
        engine::Director::instance().replaceScene(turn);
}

bool MenuScreen::leaveAtOnce(SceneMaker next) {
    if (left_) return false;
    left_ = true;
    engine::Director::instance().replaceScene(next());
    return true;
}
