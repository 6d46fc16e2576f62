/*
 * Runs file writes one after another on the worker pool's serial lane and lets callers wait for
 * the newest write of one path, or for the last write of all. start() records a write before
 * posting it, so a waiter can find it at once. The waits call the hook first, and they hold the
 * registry's mutex only to look entries up or drop them, not while a write runs.
 */
#include "engine/BackgroundWrites.h"

#include "engine/WorkerPool.h"

namespace engine {

WriteResult PendingWrite::wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return result_.has_value(); });
    return *result_;
}

bool PendingWrite::done() const {
    std::lock_guard lock(mutex_);
    return result_.has_value();
}

void PendingWrite::end(WriteResult result) {
    {
        std::lock_guard lock(mutex_);
        result_ = std::move(result);
    }
    ended_.notify_all();
}

BackgroundWrites& BackgroundWrites::instance() {
    static BackgroundWrites writes;
    return writes;
}

BackgroundWrites::~BackgroundWrites() {
    // What the hook knows may have gone before us.
    setBeforeWait({});
    waitForAll();
}

void BackgroundWrites::setBeforeWait(BeforeWait hook) {
    std::lock_guard lock(mutex_);
    beforeWait_ = std::move(hook);
}

void BackgroundWrites::callBeforeWait(const std::string* path) {
    BeforeWait hook;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the hook runs with the mutex free and may itself call start(), which
        // locks it.
        hook = beforeWait_;
    }
    if (hook) hook(path);
}

std::shared_ptr<PendingWrite> BackgroundWrites::start(const std::string& path, Job job) {
    auto write = std::make_shared<PendingWrite>();
    {
        std::lock_guard lock(mutex_);
        latest_[path] = write;
        last_ = write;
    }
    // The pool's serial lane keeps the order asked for; with no helper the write is done here.
    WorkerPool::shared().postSerial([write, job = std::move(job)] { write->end(job()); });
    return write;
}

void BackgroundWrites::waitFor(const std::string& path) {
    callBeforeWait(&path);
    std::shared_ptr<PendingWrite> write;
    {
        std::lock_guard lock(mutex_);
        auto found = latest_.find(path);
        if (found == latest_.end()) return;
        write = found->second;
    }
    write->wait();
    std::lock_guard lock(mutex_);
    auto found = latest_.find(path);
    // A newer write of this path may have been started during the wait; its entry must stay for
    // the next waiter.
    if (found != latest_.end() && found->second == write) latest_.erase(found);
}

void BackgroundWrites::waitForAll() {
    callBeforeWait(nullptr);
    std::shared_ptr<PendingWrite> write;
    {
        std::lock_guard lock(mutex_);
        write = last_;
    }
    if (!write) return;
    write->wait();
    std::lock_guard lock(mutex_);
    // An unchanged last_ means that nothing was recorded during the wait; otherwise the newer
    // entries have to remain.
    if (last_ == write) {
        last_.reset();
        latest_.clear();
    }
}

}  // namespace engine
