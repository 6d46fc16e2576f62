#pragma once
// The first screen: the publisher's picture with a play picture on it, waiting for a tap.
#include <memory>

#include "app/DesignSpace.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class SplashActivity : public engine::Layer {
  public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<SplashActivity> create();
    bool init();

    const char* className() const override { return "SplashActivity"; }
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

  private:
    void storeTouchPoint(const engine::TouchSet& touches);

    DesignSpace space_;
    std::shared_ptr<engine::Sprite> splash_, play_;
    engine::Vec2 touchPoint_;
};
