/*
 * Sizes a scene to the window when it is made, and finds its main layer as the first child that is
 * a Layer.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/Layer.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
}

Layer* Scene::mainLayer() const {
    for (const auto& child : getChildren())
        if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer;
    return nullptr;
}

}  // namespace engine
