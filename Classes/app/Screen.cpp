/*
 * Carries a screen through set-up, touch tracking and its single exit. Both leaving methods look
 * up the destination before they mark the screen as left, so a way the map lacks does not use up
 * the one exit. When init() fails, sceneInsteadOf() picks the scene to show and logs the step that
 * setUpFailed() recorded.
 */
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
    // The previous touch point stays as it was.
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

// A way the map lacks is a fault of the screen's table, found by the routes' test.
bool Screen::leaveWithPageTurn(Way way, Timers timers) {
    const std::optional<ScreenId> next = destination(screenId(), way);
    if (!next || !leave()) return false;
    if (timers == Timers::Stop) unscheduleAllSelectors();
    if (auto turn =
            engine::TransitionPageTurn::create(kPageTurnSeconds, sceneOf(*next), kTurnBackwards))
        engine::Director::instance().replaceScene(turn);
    return true;
}

bool Screen::leaveAtOnce(Way way) {
    const std::optional<ScreenId> next = destination(screenId(), way);
    if (!next || !leave()) return false;
    engine::Director::instance().replaceScene(sceneOf(*next));
    return true;
}

bool Screen::setUpFailed(const char* step) {
    failedStep_ = step;
    return false;
}

// The caller has to move its pointer in: a copy kept outside would hold the failed screen alive
// past the reset below.
std::shared_ptr<engine::Scene> Screen::sceneInsteadOf(std::shared_ptr<Screen> failed) {
    const std::string name = failed->className();
    // By these routes ManBath falls back to CharacterSelect, then MainMenu, then Splash, the one
    // screen without such a route, so a run of failures comes to an end.
    const std::optional<ScreenId> next = destination(failed->screenId(), Way::InsteadOfFailed);
    if (!next) {
        engine::log("screen %s: %s failed, shown as it stands", name.c_str(),
                    failed->failedStep_.c_str());
        auto scene = engine::Scene::create();
        scene->addChild(failed);
        return scene;
    }
    engine::log("screen %s: %s failed, going on to %s", name.c_str(), failed->failedStep_.c_str(),
                namesOf(*next).className);
    // Its timers, actions and host registration go before the next screen makes its own.
    failed.reset();
    return sceneOf(*next);
}
