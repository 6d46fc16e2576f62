#pragma once
// Broadcasts by name: observers register under an owner pointer (used only as a key, never
// dereferenced) and are called, in the order they registered, when the name is posted. A node
// owner's observers are bound to it (see Bound.h): they never run once it is released.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Bound.h"

namespace engine {

using NotificationCallback = std::function<void()>;
using NotificationPostHook = std::function<void(const std::string& name)>;

class NotificationCenter {
  public:
    static NotificationCenter& instance();

    // One observer per (owner, name): adding again replaces the callback and keeps its place.
    void addObserver(const void* owner, const std::string& name, NotificationCallback callback);
    // A node owner's observers go when the node is released, even if it never removes them.
    void addObserver(Node* owner, const std::string& name, NotificationCallback callback);
    void removeObserver(const void* owner, const std::string& name);
    // Owners call this when they are released, so that no callback outlives its owner.
    void removeAllObservers(const void* owner);

    // Calls every observer of `name` registered when the post began and still registered when
    // its turn comes. Callbacks may add, remove and post; an observer added during a post is
    // called from the next post on.
    void post(const std::string& name);

    // Told of every post before any observer runs (tracing).
    void setPostHook(NotificationPostHook hook) { postHook_ = std::move(hook); }

    size_t observerCount(const std::string& name) const;
    // Every observer gone (the post hook stays): for hosts that start over.
    void clear();

  private:
    struct Observer {
        std::uint64_t id;
        const void* owner;
        std::string name;
        // Bound to a node owner, or held for any other owner until it is removed. A copy keeps
        // a callback removed while it runs alive until it returns.
        Bound<void()> callback;
    };

    void add(const void* owner, const std::string& name, Bound<void()> callback);
    // The callback of a still-registered observer, or a dead one.
    Bound<void()> callbackOf(std::uint64_t id) const;
    void dropReleasedOwners();

    std::vector<Observer> observers_;
    std::uint64_t nextId_ = 1;
    NotificationPostHook postHook_;
};

}  // namespace engine
