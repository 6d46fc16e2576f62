/*
 * Sets up a window-sized node and keeps its registration for touches and keys in step with whether
 * it is running. While it is not running the setters only store their flags; onEnter registers
 * from them.
 */
#include "engine/Layer.h"

#include "TouchDispatcher.h"
#include "engine/Director.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        TouchDispatcher::instance().addLayer(this);
    else
        TouchDispatcher::instance().removeLayer(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        TouchDispatcher::instance().addKeypad(this);
    else
        TouchDispatcher::instance().removeKeypad(this);
}

void Layer::onEnter() {
    if (touchEnabled_) TouchDispatcher::instance().addLayer(this);
    if (keypadEnabled_) TouchDispatcher::instance().addKeypad(this);
    Node::onEnter();
}

void Layer::onExit() {
    // Both are removed whatever the flags say, before the base class handles the exit.
    TouchDispatcher::instance().removeLayer(this);
    TouchDispatcher::instance().removeKeypad(this);
    Node::onExit();
}

}  // namespace engine
