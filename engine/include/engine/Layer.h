#pragma once
// A full-window node that can receive touches (as sets) and the back key, when enabled.
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class Layer : public Node {
  public:
    Layer();
    const char* kind() const override { return "layer"; }
    // The class name dumps and traces show for this layer.
    virtual const char* className() const { return "Layer"; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    virtual void touchesBegan(const TouchSet&) {}
    virtual void touchesMoved(const TouchSet&) {}
    virtual void touchesEnded(const TouchSet&) {}
    virtual void touchesCancelled(const TouchSet&) {}
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

  private:
    bool touchEnabled_ = false, keypadEnabled_ = false;
};

}  // namespace engine
