#pragma once
// The first screen: the publisher's picture with a play picture on it, waiting for a tap.
#include <memory>

#include "app/Screen.h"
#include "engine/Sprite.h"

class SplashActivity : public ScreenClass<SplashActivity> {
  public:
    bool init();

    ScreenId screenId() const override { return ScreenId::Splash; }
    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;
    void keyBackClicked() override;

  private:
    std::shared_ptr<engine::Sprite> splash_, play_;
};
