/*
 * Lends waiting threads to one job at a time. run() publishes the job and the number of helpers
 * wanted under mutex_, each serve() loop that wakes moves one from wanted_ to running_, and run()
 * returns once running_ is back at zero.
 */
#include "png/WorkerPool.h"

#include <algorithm>
#include <system_error>

namespace engine::png {
namespace {

constexpr int kMaxPoolThreads = 11;

}  // namespace

WorkerPool& WorkerPool::shared() {
    // Never destroyed: its threads wait forever and end with the process, so no exit-time
    // destructor can find the pool gone.
    static WorkerPool* pool = new WorkerPool(
        std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, kMaxPoolThreads));
    return *pool;
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            break;  // fewer helpers, same results
        }
    }
}

void WorkerPool::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return wanted_ > 0; });
        --wanted_;
        ++running_;
        const std::function<void()>* job = job_;
        lock.unlock();
        (*job)();
        lock.lock();
        if (--running_ == 0) finished_.notify_all();
    }
}

void WorkerPool::run(int helpers, const std::function<void()>& job) {
    std::unique_lock caller(callers_, std::try_to_lock);
    helpers = std::min(helpers, size());
    if (!caller.owns_lock() || helpers <= 0) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        wanted_ = helpers;
    }
    wake_.notify_all();
    job();
    std::unique_lock lock(mutex_);
    // Calls off helpers that have not started, since the job may be gone once run() returns. With
    // 4 wanted and 1 started, wanted_ drops from 3 to 0 and only that one is waited for.
    wanted_ = 0;
    finished_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

}  // namespace engine::png
