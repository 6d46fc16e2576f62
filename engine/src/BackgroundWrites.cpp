#include "engine/BackgroundWrites.h"

#include <system_error>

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
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<PendingWrite> BackgroundWrites::start(const std::string& path, Job job) {
    auto write = std::make_shared<PendingWrite>();
    std::unique_lock lock(mutex_);
    if (!worker_.joinable() && !stopping_) {
        try {
            worker_ = std::thread([this] { serve(); });
        } catch (const std::system_error&) {
            // No thread to be had: the write is done here, as before there was one.
        }
    }
    latest_[path] = write;
    last_ = write;
    if (!worker_.joinable()) {
        lock.unlock();
        // Writes asked for earlier are all done, or there would be a worker.
        write->end(job());
        return write;
    }
    queue_.push_back({std::move(job), write});
    lock.unlock();
    queued_.notify_one();
    return write;
}

void BackgroundWrites::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left to write
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        next.write->end(next.job());
        next = {};  // what the job held goes before the lock is taken again
        lock.lock();
    }
}

void BackgroundWrites::waitFor(const std::string& path) {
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
    if (found != latest_.end() && found->second == write) latest_.erase(found);
}

void BackgroundWrites::waitForAll() {
    std::shared_ptr<PendingWrite> write;
    {
        std::lock_guard lock(mutex_);
        write = last_;
    }
    if (!write) return;
    write->wait();
    std::lock_guard lock(mutex_);
    if (last_ == write) {
        last_.reset();
        latest_.clear();
    }
}

}  // namespace engine
