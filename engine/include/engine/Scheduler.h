#pragma once
// Repeating timers, one-shot timers and per-frame callbacks, keyed by (target, name). A timer
// advances only while its target is running; it dies with its target, and with the owner of its
// callback when that is another node (see Bound.h).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Bound.h"
#include "engine/Node.h"

namespace engine {

class Scheduler {
  public:
    static Scheduler& instance();

    // interval 0 fires every frame. repeat: how many times after the first (kRepeatForever).
    // delay: time before the first firing (0: after one interval). Scheduling a key that is
    // already scheduled replaces its callback, interval, repeat and delay, and starts it over.
    void schedule(Node* target, const std::string& key, TimerCallback callback, float interval,
                  unsigned repeat, float delay);
    // The same with a callback that belongs to a node other than the target.
    void schedule(Node* target, const std::string& key, Bound<void(float)> callback, float interval,
                  unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAllForTarget(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    void update(float dt);
    void clear();

  private:
    struct Timer {
        Node* target;
        std::string key;
        Bound<void(float)> callback;
        float interval, delay, elapsed;
        unsigned repeat, fired;
        bool alive, delayDone;
    };
    Timer* find(const Node* target, const std::string& key);
    // Drops the dead timers from the lists and the index.
    void dropDead();
    // Held by pointer, so the index stays true while the lists grow and shrink.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Timer>> added_;  // scheduled while update runs; join after it
    // Every timer of the lists by its target: a look-up costs what that target has, not what
    // every node has (a burst of particle systems schedules thousands).
    std::unordered_map<const Node*, std::vector<Timer*>> byTarget_;
    bool updating_ = false;
};

// Frame times are whole frames of 1/60 s summed in floats; this absorbs the rounding so a
// duration of N frames ends in frame N.
constexpr float kTimeEpsilon = 1e-4f;

}  // namespace engine
