#include "engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name,
                                     NotificationCallback callback) {
    add(owner, name, Bound<void()>::ofHolder(std::move(callback)));
}

void NotificationCenter::addObserver(Node* owner, const std::string& name,
                                     NotificationCallback callback) {
    add(owner, name, Bound<void()>(owner, std::move(callback)));
}

void NotificationCenter::add(const void* owner, const std::string& name, Bound<void()> callback) {
    // First: a new node may have the address of a released one.
    dropReleasedOwners();
    for (Observer& observer : observers_) {
        if (observer.owner == owner && observer.name == name) {
            observer.callback = std::move(callback);
            return;
        }
    }
    observers_.push_back({nextId_++, owner, name, std::move(callback)});
}

void NotificationCenter::dropReleasedOwners() {
    std::erase_if(observers_, [](const Observer& observer) { return !observer.callback.isLive(); });
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(observers_, [&](const Observer& observer) {
        return observer.owner == owner && observer.name == name;
    });
}

void NotificationCenter::removeAllObservers(const void* owner) {
    std::erase_if(observers_, [&](const Observer& observer) { return observer.owner == owner; });
}

Bound<void()> NotificationCenter::callbackOf(std::uint64_t id) const {
    for (const Observer& observer : observers_)
        if (observer.id == id) return observer.callback;
    return {};
}

void NotificationCenter::post(const std::string& name) {
    if (postHook_) postHook_(name);
    dropReleasedOwners();
    // Callbacks may change the list, so walk a copy and re-check each one before its call.
    std::vector<std::uint64_t> matching;
    for (const Observer& observer : observers_)
        if (observer.name == name) matching.push_back(observer.id);
    for (std::uint64_t id : matching) {
        // A copy, so that a callback removing itself is not destroyed while it runs; one whose
        // owner went during this post does not run.
        callbackOf(id)();
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(observers_.begin(), observers_.end(), [&](const Observer& observer) {
            return observer.name == name && observer.callback.isLive();
        }));
}

void NotificationCenter::clear() {
    observers_.clear();
}

}  // namespace engine
