/*
 * Walks the node tree the director shows, depth first, and returns the first problem found as text
 * with a colon between what is wrong and where. A single walk covers the scene, or a page turn
 * with both its scenes, and then the overlay, so its set of reached nodes spans them all. The
 * targets of actions come last, because they are compared with that complete set.
 */
#include "monkey/TreeCheck.h"

#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TransitionPageTurn.h"

namespace monkey {
namespace {

// A node as a problem names it: its kind and tag, and its place from the root.
std::string describe(const engine::Node& node, const std::string& path) {
    return std::string(node.kind()) + " tag " + std::to_string(node.getTag()) + " at " + path;
}

bool finite(engine::Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

class TreeWalk {
  public:
    explicit TreeWalk(const KnownLayer& known) : known_(known) {}

    // The root of a scene must have no parent, hence the null. The layer's class is looked at only
    // when the tree itself is sound; without a main layer the name is empty and `known_` decides
    // whether that passes.
    std::optional<std::string> scene(const engine::Scene& scene, const std::string& name) {
        if (std::optional<std::string> problem = subtree(scene, nullptr, name)) return problem;
        const engine::Layer* layer = scene.mainLayer();
        const std::string layerClass = layer ? layer->className() : "";
        if (!known_(layerClass)) return "unknown layer class: '" + layerClass + "' in " + name;
        return std::nullopt;
    }

    std::optional<std::string> subtree(const engine::Node& node, const engine::Node* parent,
                                       const std::string& path) {
        // Inserting before descending also ends the recursion when a child leads back to one of
        // its ancestors.
        if (!reached_.insert(&node).second) return "node reached twice: " + describe(node, path);
        if (node.getParent() != parent) return "wrong parent link: " + describe(node, path);
        if (!finite(node.getPosition()) || !finite(node.getAnchorPoint()) ||
            !finite({node.getScaleX(), node.getScaleY()}) || !std::isfinite(node.getRotation()))
            return "not a number in the transform: " + describe(node, path);
        const auto& children = node.getChildren();
        for (size_t i = 0; i < children.size(); ++i) {
            const std::string at = path + "/" + std::to_string(i);
            // Tested before the dereference below. The path names the empty slot, such as scene/2,
            // while kind and tag are those of the parent.
            if (!children[i]) return "released child: " + describe(node, at);
            if (std::optional<std::string> problem = subtree(*children[i], &node, at))
                return problem;
        }
        return std::nullopt;
    }

    bool reached(const engine::Node* node) const { return reached_.count(node) != 0; }

  private:
    // Held by reference, so the caller's function must outlive the walk.
    const KnownLayer& known_;
    std::unordered_set<const engine::Node*> reached_;
};

}  // namespace

std::optional<std::string> treeProblem(const KnownLayer& known) {
    engine::Director& director = engine::Director::instance();
    const engine::Scene* running = director.getRunningScene();
    if (!running) return "no running scene: after a frame";
    TreeWalk walk(known);
    std::optional<std::string> problem;
    if (const auto* turn = dynamic_cast<const engine::TransitionPageTurn*>(running)) {
        // A page turn shows the scene it leaves and the one it brings in.
        problem = walk.subtree(*turn, nullptr, "transition");
        // Both scenes are walked as roots of their own: a parent link that is not null is a
        // problem, and so is finding one of them again among the nodes already reached.
        if (!problem && turn->outgoingScene())
            problem = walk.scene(*turn->outgoingScene(), "outgoing");
        if (!problem && turn->incomingScene())
            problem = walk.scene(*turn->incomingScene(), "incoming");
    } else {
        problem = walk.scene(*running, "scene");
    }
    // The overlay is a further root, walked without the check of a layer class.
    if (!problem && director.overlay())
        problem = walk.subtree(*director.overlay(), nullptr, "overlay");
    if (problem) return problem;
    // A node's death takes its actions with it, so every target is alive; one that is not
    // running (a scene retired this frame) does not step.
    const std::vector<const engine::Node*> targets = engine::ActionManager::instance().targets();
    for (const engine::Node* target : targets)
        if (target->isRunning() && !walk.reached(target))
            return "running action on a node outside the running scene: " +
                   describe(*target, "no place in the tree");
    return std::nullopt;
}

// "wrong parent link: ..." gives "wrong parent link"; a text without a colon comes back whole,
// since find then returns npos.
std::string problemKind(const std::string& problem) {
    return problem.substr(0, problem.find(':'));
}

}  // namespace monkey
