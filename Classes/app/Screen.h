#pragma once
// What every game screen shares: the back key and touches on, the design space taken at
// creation, the last touch point, leaving for good once, with a page turn or at once, and going
// on elsewhere when its set-up fails. A screen class derives from ScreenClass<Itself, ...>, which
// gives it the static scene()/create() pair.
#include <memory>
#include <string>

#include "app/DesignSpace.h"
#include "app/Routes.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

class Screen : public engine::Layer {
  public:
    // Which screen of the game's map this is; its layer class is the map's.
    virtual ScreenId screenId() const = 0;
    const char* className() const override { return namesOf(screenId()).className; }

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

    // Whether the layer's timers stop for the page turn (both scenes run while the page turns).
    enum class Timers { Stop, Keep };
    // Leaving for good by a way of the game's map: the page turns, 0.5 s backwards, to a new
    // scene of the way's screen, every timer of the layer stopped first unless kept. Leaving at
    // once replaces the scene without a transition. Both do nothing and return false when the
    // screen has already left.
    bool leaveWithPageTurn(Way way, Timers timers = Timers::Stop);
    bool leaveAtOnce(Way way);

    // True once a way out was taken.
    bool hasLeft() const { return left_; }

    // What init() returns when a creation step (named for the log) could not be done.
    bool setUpFailed(const char* step);
    // A screen whose init() failed is never shown: one log line names it and what failed, and
    // the game goes on to character select, from character select to the main menu, from the
    // main menu to the splash. A splash that fails is shown as far as it was made.
    static std::shared_ptr<engine::Scene> sceneInsteadOf(std::shared_ptr<Screen> failed);

    DesignSpace space_;
    engine::Vec2 touchPoint_;

  private:
    // The next scene only takes over in the next frame, and touches, the back key and host
    // messages still arrive until then: only the first way out may build it (with its host
    // calls).
    bool leave();
    bool left_ = false;
    std::string failedStep_ = "set-up";
};

// The static pair every screen class has: create() makes and initialises the layer (null when
// init() fails), scene() puts it in a new scene (another screen's when init() fails).
template <class Self, class Base = Screen>
class ScreenClass : public Base {
  public:
    using Base::Base;
    static std::shared_ptr<engine::Scene> scene() {
        auto layer = engine::Node::make<Self>();
        if (!layer->init()) return Screen::sceneInsteadOf(std::move(layer));
        auto scene = engine::Scene::create();
        scene->addChild(layer);
        return scene;
    }
    static std::shared_ptr<Self> create() {
        auto layer = engine::Node::make<Self>();
        return layer->init() ? layer : nullptr;
    }
};
