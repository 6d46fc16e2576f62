#pragma once
// A few threads kept waiting for work, so a job can fan out at once: starting threads per job
// costs more than the job saves when the threads land on busy cores.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::png {

class WorkerPool {
  public:
    // The process-wide pool, started on first use with one thread per spare core (capped).
    static WorkerPool& shared();

    // Runs `job` on the caller and on up to `helpers` pool threads at once; returns when every
    // run of it has returned. Helpers that have not started by the time the caller's own run
    // returns are called off, so `job` must be a loop over shared work, not a share of it.
    // While another caller's job is running, the job runs on the caller alone.
    void run(int helpers, const std::function<void()>& job);

    int size() const { return int(threads_.size()); }

  private:
    explicit WorkerPool(int threads);
    void serve();

    std::mutex callers_;  // one job at a time
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void()>* job_ = nullptr;
    int wanted_ = 0;   // helpers still to pick the job up
    int running_ = 0;  // helpers inside the job
    std::vector<std::thread> threads_;
};

}  // namespace engine::png
