#include "DecodePool.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

// More threads than this only fight over the memory bus and the cores the GPU driver needs.
constexpr int kMaxHelpers = 3;

}  // namespace

int DecodePool::helpersForCores(int cores) {
    return std::clamp(cores - 1, 0, kMaxHelpers);
}

DecodePool& DecodePool::shared() {
    // Never destroyed: its threads wait forever and end with the process, so no exit-time
    // destructor can find the pool gone under a job.
    static DecodePool* pool =
        new DecodePool(helpersForCores(int(std::thread::hardware_concurrency())));
    return *pool;
}

DecodePool::DecodePool(int helpers) {
    for (int i = 0; i < helpers; ++i) {
        try {
            threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error&) {
            break;  // fewer helpers, same results
        }
    }
}

DecodePool::~DecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

std::shared_ptr<DecodePool::Job> DecodePool::decode(std::string path, size_t pixels) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->pixels = pixels;
    {
        std::lock_guard lock(mutex_);
        auto smaller =
            std::find_if(queue_.begin(), queue_.end(),
                         [&](const std::shared_ptr<Job>& j) { return j->pixels < pixels; });
        queue_.insert(smaller, job);
    }
    queued_.notify_one();
    return job;
}

void DecodePool::runOne(std::unique_lock<std::mutex>& lock) {
    std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    // Only this thread touches the job until it is marked done.
    ImageResult result = loadPng(job->path);
    lock.lock();
    job->result = std::move(result);
    job->done = true;
    finished_.notify_all();
}

void DecodePool::wait(Job& job) {
    std::unique_lock lock(mutex_);
    while (!job.done) {
        if (!queue_.empty())
            runOne(lock);
        else
            finished_.wait(lock);
    }
}

std::shared_ptr<DecodePool::Job> DecodePool::next(std::vector<std::shared_ptr<Job>>& unfinished) {
    std::unique_lock lock(mutex_);
    for (;;) {
        auto done = std::find_if(unfinished.begin(), unfinished.end(),
                                 [](const std::shared_ptr<Job>& job) { return job->done; });
        if (done != unfinished.end()) {
            std::shared_ptr<Job> job = std::move(*done);
            unfinished.erase(done);
            return job;
        }
        if (!queue_.empty())
            runOne(lock);
        else
            finished_.wait(lock);
    }
}

void DecodePool::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        runOne(lock);
    }
}

}  // namespace engine
