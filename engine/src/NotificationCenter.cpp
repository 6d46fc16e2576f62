#include "engine/NotificationCenter.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name,
                                     NotificationCallback callback) {
    auto shared = std::make_shared<const NotificationCallback>(std::move(callback));
    for (Observer& observer : observers_) {
        if (observer.owner == owner && observer.name == name) {
            observer.callback = std::move(shared);
            return;
        }
    }
    observers_.push_back({nextId_++, owner, name, std::move(shared)});
}

void NotificationCenter::addObserver(Node* owner, const std::string& name,
                                     NotificationCallback callback) {
    static const bool hooked = [] {
        Node::deathHooks().push_back(
            [](Node* node) { NotificationCenter::instance().removeAllObservers(node); });
        return true;
    }();
    (void)hooked;
    if (owner) owner->markRegistered();
    addObserver(static_cast<const void*>(owner), name, std::move(callback));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(observers_, [&](const Observer& observer) {
        return observer.owner == owner && observer.name == name;
    });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const Observer& observer) { return observer.owner == owner; });
}

std::shared_ptr<const NotificationCallback> NotificationCenter::callbackOf(std::uint64_t id) const {
    for (const Observer& observer : observers_)
        if (observer.id == id) return observer.callback;
    return nullptr;
}

void NotificationCenter::post(const std::string& name) {
    if (postHook_) postHook_(name);
    // Callbacks may change the list, so walk a copy and re-check each one before its call.
    std::vector<std::uint64_t> matching;
    for (const Observer& observer : observers_)
        if (observer.name == name) matching.push_back(observer.id);
    for (std::uint64_t id : matching) {
        // Held here so that a callback removing itself is not destroyed while it runs.
        if (auto callback = callbackOf(id)) (*callback)();
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(observers_.begin(), observers_.end(),
                      [&](const Observer& observer) { return observer.name == name; }));
}

void NotificationCenter::clear() {
    observers_.clear();
}

}  // namespace engine
