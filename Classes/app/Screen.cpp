#include "app/Screen.h"

#include <algorithm>
#include <iterator>

#include "app/SplashActivity.h"
#include "app/TouchPoint.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TransitionPageTurn.h"
#include "menus/HelloWorld.h"
#include "menus/level_sel.h"

namespace {

constexpr float kPageTurnSeconds = 0.5f;
constexpr bool kTurnBackwards = true;

// Where the game goes on from a screen that could not be set up: a screen of this list goes to
// the next one, any other screen to the first. Nothing stands behind the splash.
struct GoingOn {
    const char* screen;
    std::shared_ptr<engine::Scene> (*scene)();
};
const GoingOn kGoingOn[] = {
    {"level_sel", level_sel::scene},
    {"HelloWorld", HelloWorld::scene},
    {"SplashActivity", SplashActivity::scene},
};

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

bool Screen::setUpFailed(const char* step) {
    failedStep_ = step;
    return false;
}

std::shared_ptr<engine::Scene> Screen::sceneInsteadOf(std::shared_ptr<Screen> failed) {
    const std::string name = failed->className();
    const auto* listed = std::find_if(std::begin(kGoingOn), std::end(kGoingOn),
                                      [&name](const GoingOn& row) { return name == row.screen; });
    const auto* next = listed == std::end(kGoingOn) ? std::begin(kGoingOn) : listed + 1;
    if (next == std::end(kGoingOn)) {
        engine::log("screen %s: %s failed, shown as it stands", name.c_str(),
                    failed->failedStep_.c_str());
        auto scene = engine::Scene::create();
        scene->addChild(failed);
        return scene;
    }
    engine::log("screen %s: %s failed, going on to %s", name.c_str(), failed->failedStep_.c_str(),
                next->screen);
    // Its timers, actions and host registration go before the next screen makes its own.
    failed.reset();
    return next->scene();
}
