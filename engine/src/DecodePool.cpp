/*
 * Decodes PNG files and measures their coverage on worker tasks and on the threads that wait for
 * results. decode() puts a job into the sorted queue and posts a draining task while fewer than
 * kMaxAtOnce are out. wait() and next() run queued jobs too, and sleep only when the queue is
 * empty. One mutex guards the queue, the task count and the done flags.
 */
#include "DecodePool.h"

#include <algorithm>

namespace engine {

DecodePool& DecodePool::shared() {
    // Never destroyed, like the workers it runs on.
    static DecodePool* pool = new DecodePool(WorkerPool::shared());
    return *pool;
}

DecodePool::DecodePool(WorkerPool& workers) : workers_(workers) {}

std::shared_ptr<DecodePool::Job> DecodePool::decode(std::string path, size_t pixels) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->pixels = pixels;
    bool post = false;
    {
        std::lock_guard lock(queue_->mutex);
        // Stops at the first strictly smaller job, so equal sizes keep their order of arrival:
        // with 900, 400 and 400 queued, a 500 goes second and another 400 goes last.
        auto smaller =
            std::find_if(queue_->jobs.begin(), queue_->jobs.end(),
                         [&](const std::shared_ptr<Job>& j) { return j->pixels < pixels; });
        queue_->jobs.insert(smaller, job);
        // Without helpers the waiter decodes everything.
        post = queue_->onWorkers < kMaxAtOnce && workers_.size() > 0;
        if (post) ++queue_->onWorkers;
    }
    if (post) workers_.post([queue = queue_] { queue->drain(); });
    return job;
}

// Needs the lock held and a queue that is not empty. The lock is held again on return, but the
// queue may have changed meanwhile, so callers check it afresh.
void DecodePool::Queue::runOne(std::unique_lock<std::mutex>& lock) {
    std::shared_ptr<Job> job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    // Only this thread touches the job until it is marked done.
    ImageResult result = loadPng(job->path);
    std::shared_ptr<const PictureCoverage> coverage;
    if (result.ok) coverage = std::make_shared<PictureCoverage>(measureCoverage(result.image));
    lock.lock();
    job->result = std::move(result);
    job->coverage = std::move(coverage);
    job->done = true;
    finished.notify_all();
}

void DecodePool::Queue::drain() {
    std::unique_lock lock(mutex);
    while (!jobs.empty())
        runOne(lock);
    // Still under the lock that saw the queue empty, so decode() cannot add a job in between and
    // count on this task to take it.
    --onWorkers;
}

void DecodePool::wait(Job& job) {
    std::unique_lock lock(queue_->mutex);
    while (!job.done) {
        if (!queue_->jobs.empty())
            queue_->runOne(lock);
        else
            queue_->finished.wait(lock);
    }
}

// `unfinished` must hold at least one job, as the loop ends only by finding a done one in it.
std::shared_ptr<DecodePool::Job> DecodePool::next(std::vector<std::shared_ptr<Job>>& unfinished) {
    std::unique_lock lock(queue_->mutex);
    for (;;) {
        auto done = std::find_if(unfinished.begin(), unfinished.end(),
                                 [](const std::shared_ptr<Job>& job) { return job->done; });
        if (done != unfinished.end()) {
            std::shared_ptr<Job> job = std::move(*done);
            unfinished.erase(done);
            return job;
        }
        if (!queue_->jobs.empty())
            queue_->runOne(lock);
        else
            queue_->finished.wait(lock);
    }
}

}  // namespace engine
