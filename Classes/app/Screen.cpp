#include "app/Screen.h"

#include "app/TouchPoint.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TransitionPageTurn.h"

namespace {

constexpr float kPageTurnSeconds = 0.5f;
constexpr bool kTurnBackwards = true;

}  // namespace

void Screen::initScreen() {
    setKeypadEnabled(true);
    setTouchEnabled(true);
    space_ = DesignSpace::fromDirector();
}

void Screen::touchesMoved(const engine::TouchSet& touches) {
    storeTouchPoint(touches);
}

bool Screen::storeTouchPoint(const engine::TouchSet& touches) {
    auto point = touchPointIn(*this, touches);
    if (!point) return false;
    touchPoint_ = *point;
    return true;
}

bool Screen::beginTouch(const engine::TouchSet& touches) {
    if (!storeTouchPoint(touches)) return false;
    engine::log("X:%f,Y:%f", double(touchPoint_.x), double(touchPoint_.y));
    return true;
}

bool Screen::leave() {
    if (left_) return false;
    left_ = true;
    return true;
}

bool Screen::leaveWithPageTurn(SceneMaker next, Timers timers) {
    if (!leave()) return false;
    if (timers == Timers::Stop) unscheduleAllSelectors();
    if (auto turn = engine::TransitionPageTurn::create(kPageTurnSeconds, next(), kTurnBackwards))
        engine::Director::instance().replaceScene(turn);
    return true;
}

bool Screen::leaveAtOnce(SceneMaker next) {
    if (!leave()) return false;
    engine::Director::instance().replaceScene(next());
    return true;
}

void Screen::leaveByBackKey(SceneMaker next) {
    engine::log("Open Web View......");
    if (leaveAtOnce(next)) engine::log("Back Key Click");
}
