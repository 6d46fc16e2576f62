/*
 * Turns a set of touches into one point in the layer's space, and changes scenes with a page turn.
 */
#include "MenuTouch.h"

#include "TouchPoint.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TransitionPageTurn.h"

namespace {

constexpr float kPageTurnSeconds = 0.5f;
constexpr bool kTurnBackwards = true;

}  // namespace

bool storeTouchPoint(const engine::Layer& layer, const engine::TouchSet& touches,
                     engine::Vec2& touchPoint) {
    auto location = anyTouchPoint(touches);
    // With no touch, `touchPoint` keeps its earlier value, so callers must check the result.
    if (!location) return false;
    touchPoint = layer.convertToNodeSpace(*location);
    return true;
}

bool storeAndLogTouchPoint(const engine::Layer& layer, const engine::TouchSet& touches,
                           engine::Vec2& touchPoint) {
    if (!storeTouchPoint(layer, touches, touchPoint)) return false;
    engine::log("X:%f,Y:%f", double(touchPoint.x), double(touchPoint.y));
    return true;
}

void pageTurnTo(std::shared_ptr<engine::Scene> next) {
    // If no transition could be created, the running scene stays.
    if (auto turn =
            engine::TransitionPageTurn::create(kPageTurnSeconds, std::move(next), kTurnBackwards))
        engine::Director::instance().replaceScene(turn);
}
