#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return nullptr;
    for (Timer* t : found->second)
        if (t->alive && t->callback.isLive() && t->key == key) return t;
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, TimerCallback callback,
                         float interval, unsigned repeat, float delay) {
    schedule(target, key, Bound<void(float)>::ofHolder(std::move(callback)), interval, repeat,
             delay);
}

void Scheduler::schedule(Node* target, const std::string& key, Bound<void(float)> callback,
                         float interval, unsigned repeat, float delay) {
    if (target) target->markRegistered();
    if (Timer* t = find(target, key)) {
        t->callback = std::move(callback);
        t->interval = interval;
        t->repeat = repeat;
        t->delay = delay;
        // Counted afresh, or a delay already served would let the new one fire at once.
        t->elapsed = 0;
        t->fired = 0;
        t->delayDone = delay <= 0;
        return;
    }
    auto timer = std::make_unique<Timer>(
        Timer{target, key, std::move(callback), interval, delay, 0, repeat, 0, true, delay <= 0});
    byTarget_[target].push_back(timer.get());
    (updating_ ? added_ : timers_).push_back(std::move(timer));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) t->alive = false;
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    auto found = byTarget_.find(target);
    if (found == byTarget_.end()) return;
    for (Timer* t : found->second)
        t->alive = false;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->find(target, key) != nullptr;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Index loop: callbacks may schedule (into added_) or unschedule (mark dead).
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i]->alive || (timers_[i]->target && !timers_[i]->target->isRunning()))
            continue;
        if (!timers_[i]->callback.isLive()) {
            timers_[i]->alive = false;  // its callback's owner is gone
            continue;
        }
        timers_[i]->elapsed += dt;
        if (!timers_[i]->delayDone) {
            if (timers_[i]->elapsed < timers_[i]->delay - kTimeEpsilon) continue;
            timers_[i]->delayDone = true;
            timers_[i]->elapsed -= timers_[i]->delay;
        } else if (timers_[i]->elapsed < timers_[i]->interval - kTimeEpsilon) {
            continue;
        } else {
            timers_[i]->elapsed -= timers_[i]->interval;
        }
        if (timers_[i]->elapsed < 0) timers_[i]->elapsed = 0;
        bool last = timers_[i]->repeat != kRepeatForever && timers_[i]->fired >= timers_[i]->repeat;
        ++timers_[i]->fired;
        if (last) timers_[i]->alive = false;
        // Copy: the callback may replace this timer's own callback.
        Bound<void(float)> callback = timers_[i]->callback;
        float interval = timers_[i]->interval > 0 ? timers_[i]->interval : dt;
        callback(interval);
    }
    updating_ = false;
    dropDead();
    for (auto& t : added_)
        timers_.push_back(std::move(t));
    added_.clear();
}

void Scheduler::dropDead() {
    // A dead timer's callback may hold the last reference to a node, whose death walks these
    // lists: such callbacks die only once the lists and the index are whole again.
    std::vector<Bound<void(float)>> dying;
    for (auto* list : {&timers_, &added_}) {
        for (auto& t : *list) {
            if (t->alive) continue;
            dying.push_back(std::move(t->callback));
            auto found = byTarget_.find(t->target);
            std::erase(found->second, t.get());
            if (found->second.empty()) byTarget_.erase(found);
        }
        std::erase_if(*list, [](const std::unique_ptr<Timer>& t) { return !t->alive; });
    }
}

void Scheduler::clear() {
    // As in update: the lists are empty before any callback dies.
    std::vector<std::unique_ptr<Timer>> timers = std::move(timers_), added = std::move(added_);
    timers_.clear();
    added_.clear();
    byTarget_.clear();
}

}  // namespace engine
