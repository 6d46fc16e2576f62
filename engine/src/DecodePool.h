#pragma once
// PNG decodes on the engine's workers while the game thread goes on building a scene. The
// thread that needs a result decodes queued files itself while it waits, so the decodes go on
// with no helper at all (a one-core machine) and never leave the waiter idle.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "PictureCoverage.h"
#include "engine/Image.h"
#include "engine/WorkerPool.h"

namespace engine {

class DecodePool {
  public:
    // One file's decode: queued, then done with its result.
    struct Job {
        std::string path;
        size_t pixels = 0;
        ImageResult result;
        // Where the decoded picture has pixels, found on the same thread.
        std::shared_ptr<const PictureCoverage> coverage;
        bool done = false;  // guarded by the pool's mutex
    };

    // The process-wide decodes, on the shared workers.
    static DecodePool& shared();
    // More decodes at once than this only fight over the memory bus and the cores the GPU
    // driver needs.
    static constexpr int kMaxAtOnce = 3;

    explicit DecodePool(WorkerPool& workers);
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    // Queued ahead of smaller pictures (`pixels` from the header): the largest decode is the
    // one that everyone ends up waiting for, so it starts first.
    std::shared_ptr<Job> decode(std::string path, size_t pixels);
    // Returns once the job is done; its result may then be read (and moved from) by the caller.
    void wait(Job& job);
    // Takes a done job out of `unfinished` and returns it, waiting (and decoding) until one is.
    std::shared_ptr<Job> next(std::vector<std::shared_ptr<Job>>& unfinished);

  private:
    // Shared with the workers' tasks, which may outlive the pool.
    struct Queue {
        std::mutex mutex;
        std::condition_variable finished;
        std::deque<std::shared_ptr<Job>> jobs;
        int onWorkers = 0;  // tasks posted and not yet ended
        // Takes the next queued job off the queue and runs it, the lock released meanwhile.
        void runOne(std::unique_lock<std::mutex>& lock);
        void drain();
    };

    WorkerPool& workers_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace engine
