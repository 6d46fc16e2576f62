#pragma once
// What every game screen shares: the back key and touches on, the design space taken at
// creation, the last touch point, and leaving for good once, with a page turn or at once.
// A screen class derives from ScreenClass<Itself, ...>, which gives it the static
// scene()/create() pair.
#include <memory>

#include "app/DesignSpace.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

class Screen : public engine::Layer {
  public:
    // The touch point follows the finger.
    void touchesMoved(const engine::TouchSet& touches) override;

  protected:
    // The set-up every screen starts its init() with: back key and touches on, and the design
    // space read from the director.
    void initScreen();

    // The first touch of the set, in the layer's space, becomes the touch point; false for an
    // empty set.
    bool storeTouchPoint(const engine::TouchSet& touches);
    // A touch began: stored as the touch point and logged as "X:%f,Y:%f".
    bool beginTouch(const engine::TouchSet& touches);

    using SceneMaker = std::shared_ptr<engine::Scene> (*)();
    // Whether the layer's timers stop for the page turn (both scenes run while the page turns).
    enum class Timers { Stop, Keep };
    // Leaving for good: the page turns, 0.5 s backwards, to a new `next` scene, every timer of
    // the layer stopped first unless kept. Leaving at once replaces the scene without a
    // transition. Both do nothing and return false when the screen has already left.
    bool leaveWithPageTurn(SceneMaker next, Timers timers = Timers::Stop);
    bool leaveAtOnce(SceneMaker next);
    // The back key of the play screens: logged around leaving at once.
    void leaveByBackKey(SceneMaker next);

    // True once a way out was taken.
    bool hasLeft() const { return left_; }

    DesignSpace space_;
    engine::Vec2 touchPoint_;

  private:
    // The next scene only takes over in the next frame, and touches, the back key and host
    // messages still arrive until then: only the first way out may build it (with its host
    // calls).
    bool leave();
    bool left_ = false;
};

// The static pair every screen class has: create() makes and initialises the layer (null when
// init() fails), scene() puts it in a new scene.
template <class Self, class Base = Screen>
class ScreenClass : public Base {
  public:
    using Base::Base;
    static std::shared_ptr<engine::Scene> scene() {
        auto scene = engine::Scene::create();
        if (auto layer = create()) scene->addChild(layer);
        return scene;
    }
    static std::shared_ptr<Self> create() {
        auto layer = engine::Node::make<Self>();
        return layer->init() ? layer : nullptr;
    }
};
