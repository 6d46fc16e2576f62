#pragma once
// A few threads that decode PNG files while the game thread goes on building a scene. The
// thread that needs a result decodes queued files itself while it waits, so the pool works with
// no helper at all (a one-core machine) and never leaves the waiter idle.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Image.h"

namespace engine {

class DecodePool {
  public:
    // One file's decode: queued, then done with its result.
    struct Job {
        std::string path;
        size_t pixels = 0;
        ImageResult result;
        bool done = false;  // guarded by the pool's mutex
    };

    // The process-wide pool, started on first use with helpers sized by the cores.
    static DecodePool& shared();
    // min(cores - 1, the cap): the caller is the last core's worker.
    static int helpersForCores(int cores);

    explicit DecodePool(int helpers);
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    // Queued ahead of smaller pictures (`pixels` from the header): the largest decode is the
    // one that everyone ends up waiting for, so it starts first.
    std::shared_ptr<Job> decode(std::string path, size_t pixels);
    // Returns once the job is done; its result may then be read (and moved from) by the caller.
    void wait(Job& job);
    // Takes a done job out of `unfinished` and returns it, waiting (and decoding) until one is.
    std::shared_ptr<Job> next(std::vector<std::shared_ptr<Job>>& unfinished);
    int helpers() const { return int(threads_.size()); }

  private:
    void serve();
    // Takes the next queued job off the queue and runs it, the lock released meanwhile.
    void runOne(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable queued_, finished_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
