#pragma once
// Fixtures with the real engine: a clean director before and after each test, and optionally a
// headless GL context with the renderer initialised on it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Director.h"
#include "engine/HeadlessGL.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the layer in a new scene and lets one frame pass so that it is the running scene.
    std::shared_ptr<engine::Scene> runLayer(std::shared_ptr<engine::Layer> layer);
    // Lets n frames pass.
    static void frames(int n);
};

class GLTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The surface, top row first, after drawing the current state.
    engine::Image drawAndRead();
    std::unique_ptr<engine::HeadlessGL> gl_;
};

}  // namespace testing_support
