/*
 * Keeps a tree of nodes in which a parent shares ownership of its children and a child points back
 * with a plain pointer. Adding and removing children also passes on the enter and exit calls,
 * depending on whether the parent is running. Setters only mark the transform as changed; it is
 * rebuilt when next asked for. Drawing walks the tree from parent to child, multiplying transforms
 * on the way and sorting children by z first if their order has changed. Actions and timers are
 * handed to shared managers with the node as their target.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// Arrival numbers order children of equal z; global so a re-order always counts as newest.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // Children may be held elsewhere and outlive this node, so their back pointers are cleared.
    for (auto& child : children_)
        child->parent_ = nullptr;
    if (registered_) {
        ActionManager::instance().removeAllActionsFromTarget(this);
        Scheduler::instance().unscheduleAllForTarget(this);
    }
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    transformChanged();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    transformChanged();
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    transformChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformChanged();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    transformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformChanged();
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
    if (!child || child.get() == this) return;
    // The `child` parameter holds its own reference, so leaving the old parent cannot destroy the
    // node here.
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    // A tag of -1 means that the child keeps the tag it has.
    if (tag != -1) child->tag_ = tag;
    child->arrival_ = nextArrival();
    // `child` is empty after the move, so the calls below need this pointer.
    Node* raw = child.get();
    children_.push_back(std::move(child));
    childrenDirty_ = true;
    if (running_) {
        raw->onEnter();
        raw->onEnterTransitionDidFinish();
    }
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh number puts the child after its siblings of the same z, even when z itself has not
    // changed.
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
}

void Node::removeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Keep the child alive until it has left, even if this was the last reference.
    std::shared_ptr<Node> keep = *it;
    children_.erase(it);
    // During onExit the child still knows its parent but is no longer in the parent's list.
    if (keep->running_) keep->onExit();
    keep->parent_ = nullptr;
}

void Node::removeAllChildren() {
    std::vector<std::shared_ptr<Node>> old;
    // The swap empties children_ first, so an onExit that adds or removes children here does not
    // disturb the loop.
    old.swap(children_);
    for (auto& child : old) {
        if (child->running_) child->onExit();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
        return l->z_ != r->z_ ? l->z_ < r->z_ : l->arrival_ < r->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<std::shared_ptr<Node>>& Node::sortedChildren() {
    sortChildrenIfNeeded();
    return children_;
}

const Affine& Node::nodeToParentTransform() const {
    // The result is cached, so anything that changes an input must call transformChanged().
    if (!transformDirty_) return transform_;
    // The minus sign makes positive degrees turn clockwise where y points up.
    float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    float c = 1, s = 0;
    if (rotation_ != 0) {
        c = std::cos(radians);
        s = std::sin(radians);
    }
    Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    float x = position_.x, y = position_.y;
    // With size 100 x 40, anchor (0.5, 0.5), position (200, 100) and no scale or rotation, the
    // origin lands at (150, 80). Ignoring the anchor first adds (50, 20), which puts the origin at
    // the position itself.
    if (ignoreAnchor_) {
        x += anchorPoints.x;
        y += anchorPoints.y;
    }
    // Scale and rotate about the anchor, then move the anchor to the position.
    x += c * -anchorPoints.x * scaleX_ - s * -anchorPoints.y * scaleY_;
    y += s * -anchorPoints.x * scaleX_ + c * -anchorPoints.y * scaleY_;
    transform_ = {c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x, y};
    transformDirty_ = false;
    return transform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last.
    for (Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

ActionId Node::runAction(std::unique_ptr<Action> action) {
    return ActionManager::instance().addAction(this, std::move(action));
}

void Node::stopAction(ActionId id) {
    ActionManager::instance().stopAction(id);
}
void Node::stopAllActions() {
    ActionManager::instance().removeAllActionsFromTarget(this);
}
int Node::numberOfRunningActions() const {
    return ActionManager::instance().numberOfRunningActionsInTarget(this);
}

void Node::schedule(const std::string& key, TimerCallback callback, float interval) {
    Scheduler::instance().schedule(this, key, std::move(callback), interval, kRepeatForever, 0);
}

void Node::scheduleOnce(const std::string& key, TimerCallback callback, float delay) {
    // No repeats and a zero interval: the callback is due once, after `delay`.
    Scheduler::instance().schedule(this, key, std::move(callback), 0, 0, delay);
}

void Node::scheduleUpdate(TimerCallback callback) {
    Scheduler::instance().schedule(this, "update", std::move(callback), 0, kRepeatForever, 0);
}

void Node::unschedule(const std::string& key) {
    Scheduler::instance().unschedule(this, key);
}
void Node::unscheduleAllSelectors() {
    Scheduler::instance().unscheduleAllForTarget(this);
}

void Node::onEnter() {
    // Set before the children enter, so that a child added from now on is entered by addChild(),
    // as it is not in the copy.
    running_ = true;
    // Iterate over a copy: an onEnter may add or remove children.
    auto copy = children_;
    for (auto& child : copy)
        child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    auto copy = children_;
    for (auto& child : copy)
        child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Cleared first, so a child added while the others leave is not entered.
    running_ = false;
    auto copy = children_;
    for (auto& child : copy)
        child->onExit();
}

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!visible_) return;
    Affine world = parentWorld * nodeToParentTransform();
    sortChildrenIfNeeded();
    // One index serves both loops and relies on the sort: with z of -1, 0 and 2, the first child
    // is drawn beneath this node and the other two above it.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i)
        children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Affine&) {}

}  // namespace engine
