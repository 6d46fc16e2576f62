#pragma once
// The main menu (being built).
#include <memory>

#include "engine/Layer.h"
#include "engine/Scene.h"

class HelloWorld : public engine::Layer {
  public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<HelloWorld> create();
    bool init();
    const char* className() const override { return "HelloWorld"; }
};
