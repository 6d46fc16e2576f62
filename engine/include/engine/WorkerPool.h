#pragma once
// The process's worker threads, one set for every engine job that runs beside the game thread:
// picture decodes, the PNG encoder's bands and, on a serial lane that runs its tasks one at a
// time in the order they came, the background writes. The threads start with the first task
// and end at join() (a process reset, and the exit); a pool without helpers, or that could
// start none, runs each task on the caller.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    using Task = std::function<void()>;

    // The process-wide pool, sized by the cores unless a host set its size.
    static WorkerPool& shared();
    // min(cores - 1, the cap): the caller is the last core's worker.
    static int helpersForCores(int cores);

    explicit WorkerPool(int helpers);
    ~WorkerPool();  // joins
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Helpers from the next start on; the threads running now finish what is queued and end.
    void setSize(int helpers);
    int size() const;
    // Threads running now: none before the first task and after a join.
    int running() const;

    // Runs `task` on a helper, or at once on the caller when there is none.
    void post(Task task);
    // Runs `task` after every serial task posted before it has ended, on a helper.
    void postSerial(Task task);
    // Runs `job` on the caller and on up to `helpers` idle helpers at once; returns when every
    // run of it has returned. Helpers that have not started by the time the caller's own run
    // returns are called off, so `job` must be a loop over shared work, not a share of it.
    void run(int helpers, const Task& job);
    // Every task posted so far ends, then the threads; the next task starts them again.
    void join();

  private:
    bool startLocked();
    // Onto `queue` (tasks_ or serial_), or run at once when no helper can start.
    void enqueue(Task task, std::deque<Task>& queue);
    void serve();
    // The next thing for a helper, taken off its queue; false when there is nothing.
    bool takeLocked(Task& task, bool& serial);
    void runJob();

    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_, joined_;
    int size_ = 0;
    std::deque<Task> tasks_, serial_;
    bool serialRunning_ = false, stopping_ = false;
    std::mutex callers_;  // one fanned-out job at a time
    const Task* job_ = nullptr;
    int wanted_ = 0;  // helpers still to pick the job up
    int inJob_ = 0;   // helpers inside the job
    std::vector<std::thread> threads_;
};

}  // namespace engine
