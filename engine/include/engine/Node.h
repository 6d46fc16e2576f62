#pragma once
// The scene-graph node: transform, visibility, opacity, z-order, tag and children.
// Children are owned (shared_ptr); the parent link is a plain back pointer. A node's actions
// and timers die with it: the destructor unregisters them. A callback that belongs to a node
// but runs elsewhere (on another node, in a registry) is bound to it with Bound.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Action;
class Renderer;
using ActionId = uint64_t;
using TimerCallback = std::function<void(float dt)>;
constexpr unsigned kRepeatForever = 0xffffffffu;

class Node : public std::enable_shared_from_this<Node> {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    template <class T = Node, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    // What the node is, for dumps: "node", "sprite", "layer", ...
    virtual const char* kind() const { return "node"; }

    // Transform. Rotation is in degrees, positive turns clockwise on screen.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float s) { setScale(s, scaleY_); }
    void setScaleY(float s) { setScale(scaleX_, s); }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);
    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size s);
    // Layers and scenes place their bottom-left corner at the position; the anchor still sets
    // the pivot of scale and rotation.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    int getZOrder() const { return z_; }

    // Children draw by z-order, then by order of arrival; a re-order counts as a new arrival.
    void addChild(std::shared_ptr<Node> child, int z = 0, int tag = -1);
    void reorderChild(Node* child, int z);
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    const std::vector<std::shared_ptr<Node>>& getChildren() const { return children_; }
    // Children in drawing order.
    const std::vector<std::shared_ptr<Node>>& sortedChildren();

    // Geometry in the parent's space.
    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;

    // Actions (see Action.h): run in the order started; stopping leaves the node where it is.
    ActionId runAction(std::unique_ptr<Action> action);
    void stopAction(ActionId id);
    void stopAllActions();
    int numberOfRunningActions() const;

    // Timers (see Scheduler.h), keyed by name so the same one can be unscheduled.
    void schedule(const std::string& key, TimerCallback callback, float interval = 0);
    void scheduleOnce(const std::string& key, TimerCallback callback, float delay);
    void scheduleUpdate(TimerCallback callback);  // every frame, key "update"
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();

    // Entered into the running scene: actions and timers advance only while running.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    virtual void onEnterTransitionDidFinish();

    // Drawing: visit walks the subtree, draw emits this node's own content.
    void visit(Renderer& renderer, const Affine& parentWorld);
    virtual void draw(Renderer& renderer, const Affine& world);

    // Called by the action manager and scheduler so that a node with nothing registered need not
    // search their tables when it dies.
    void markRegistered() { registered_ = true; }

  protected:
    void transformChanged() { transformDirty_ = true; }

  private:
    void sortChildrenIfNeeded();

    Vec2 position_, anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool ignoreAnchor_ = false, visible_ = true, running_ = false;
    bool registered_ = false, childrenDirty_ = false;
    mutable bool transformDirty_ = true;
    uint8_t opacity_ = 255;
    int tag_ = -1, z_ = 0;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    mutable Affine transform_;
};

}  // namespace engine
