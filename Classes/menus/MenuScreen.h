#pragma once
// What the main menu and character select share: the design space taken at creation, the last
// touch point, the drift of snow (and wires) restarted on a timer, and the page turn they leave
// by.
#include <memory>
#include <span>

#include "app/DesignSpace.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "menus/Drift.h"

class MenuScreen : public engine::Layer {
  public:
    void touchesMoved(const engine::TouchSet& touches) override;

    // Starts one batch of drift moves, each followed by fix_wire.
    void MyMethod();
    // Every drifting sprite back at its cycle start.
    void fix_wire();
    void showMore();

  protected:
    // Adds the drifting sprites to the layer, in the table's order.
    void buildDrift(std::span<const DriftRow> rows, float moveSeconds);
    // Runs MyMethod now and then every `interval` seconds.
    void startDrift(float interval);
    // A touch began: stores it as the touch point and logs "X:%f,Y:%f". False for no touch.
    bool beginTouch(const engine::TouchSet& touches);
    using SceneMaker = std::shared_ptr<engine::Scene> (*)();
    // Leaving for good: every timer of the layer stops (the drift too), then the page turns,
    // 0.5 s backwards, to a new `next` scene.
    void leaveWithPageTurn(SceneMaker next);
    // Leaving for good at once, without a transition; false when the screen had already left.
    bool leaveAtOnce(SceneMaker next);

    DesignSpace space_;
    engine::Vec2 touchPoint_;

  private:
    Drift drift_;
    float moveSeconds_ = 0;
    // The next scene only takes over in the next frame, and touches, the back key and host
    // messages still arrive until then: only the first way out may build it (with its host
    // calls).
    bool left_ = false;
};
