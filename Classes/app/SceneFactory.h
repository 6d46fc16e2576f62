#pragma once
// Every screen is one layer class in a fresh scene: `create()` makes and initialises the layer
// (null when initialisation fails), `scene()` wraps it in a new scene.
#include <memory>

#include "engine/Node.h"
#include "engine/Scene.h"

template <class LayerClass>
std::shared_ptr<LayerClass> createLayer() {
    auto layer = engine::Node::make<LayerClass>();
    return layer->init() ? layer : nullptr;
}

template <class LayerClass>
std::shared_ptr<engine::Scene> sceneWithLayer() {
    auto scene = engine::Scene::create();
    if (auto layer = LayerClass::create()) scene->addChild(layer);
    return scene;
}
