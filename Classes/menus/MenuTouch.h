#pragma once
// What the two menu screens do with touches and scene changes alike.
#include <memory>

#include "engine/Layer.h"
#include "engine/Scene.h"

// Stores any one touch of the set, in the layer's space, as the touch point. False when the
// set holds none.
bool storeTouchPoint(const engine::Layer& layer, const engine::TouchSet& touches,
                     engine::Vec2& touchPoint);

// A touch began: stores it as above and logs "X:%f,Y:%f".
bool storeAndLogTouchPoint(const engine::Layer& layer, const engine::TouchSet& touches,
                           engine::Vec2& touchPoint);

// Replaces the running scene by a page turn of 0.5 s, turning backwards, to `next`.
void pageTurnTo(std::shared_ptr<engine::Scene> next);
