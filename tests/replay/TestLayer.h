#pragma once
// A layer for replay tests: logs every touch it receives as "touch <phase> <x> <y>".
#include "engine/Layer.h"

namespace replay_testing {

class TestLayer : public engine::Layer {
  public:
    TestLayer();
    const char* className() const override { return "TestLayer"; }
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
};

}  // namespace replay_testing
