#pragma once
// The root of what the director shows. A transition is a scene that shows two others.
#include <memory>

#include "engine/Node.h"

namespace engine {

class Layer;

class Scene : public Node {
  public:
    Scene();
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
    const char* kind() const override { return "scene"; }

    // For transitions: the scene being brought in (held by the transition, not as a child, so
    // that it stays entered when the transition leaves), and the transition's name for traces.
    // A transition enters while the outgoing scene is still the running one, takes it over and
    // exits it when it leaves.
    virtual bool isTransition() const { return false; }
    virtual std::shared_ptr<Scene> incomingScene() const { return nullptr; }
    virtual const char* transitionName() const { return "none"; }
    // Left while running (another scene was asked for before it ended).
    virtual void abandon() {}

    // The first layer among the children: the game's screen class.
    Layer* mainLayer() const;
};

}  // namespace engine
