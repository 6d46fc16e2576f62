#include "engine/WorkerPool.h"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

// The PNG encoder's widest fan-out less its caller; decodes keep to fewer on their own.
constexpr int kMaxHelpers = 11;

// The pool whose task the thread is running: a task's own posts during a join queue up behind
// it instead of waiting for the join, which waits for the task.
thread_local const WorkerPool* servingPool = nullptr;

struct JoinAtExit {
    WorkerPool* pool;
    ~JoinAtExit() { pool->join(); }
};

}  // namespace

int WorkerPool::helpersForCores(int cores) {
    return std::clamp(cores - 1, 0, kMaxHelpers);
}

WorkerPool& WorkerPool::shared() {
    // Never destroyed, so an exit-time destructor that still posts finds a pool; its threads
    // are joined at the exit all the same.
    static WorkerPool* pool =
        new WorkerPool(helpersForCores(int(std::thread::hardware_concurrency())));
    static JoinAtExit joiner{pool};
    return *pool;
}

WorkerPool::WorkerPool(int helpers) : size_(std::max(helpers, 0)) {}

WorkerPool::~WorkerPool() {
    join();
}

void WorkerPool::setSize(int helpers) {
    join();
    std::lock_guard lock(mutex_);
    size_ = std::max(helpers, 0);
}

int WorkerPool::size() const {
    std::lock_guard lock(mutex_);
    return size_;
}

int WorkerPool::running() const {
    std::lock_guard lock(mutex_);
    return int(threads_.size());
}

bool WorkerPool::startLocked() {
    if (threads_.empty() && !stopping_) {
        for (int i = 0; i < size_; ++i) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                break;  // fewer helpers, same results
            }
        }
    }
    return !threads_.empty();
}

void WorkerPool::post(Task task) {
    enqueue(std::move(task), tasks_);
}

void WorkerPool::postSerial(Task task) {
    enqueue(std::move(task), serial_);
}

void WorkerPool::enqueue(Task task, std::deque<Task>& queue) {
    std::unique_lock lock(mutex_);
    if (servingPool != this) joined_.wait(lock, [this] { return !stopping_; });
    // With no thread there is no earlier task still queued, serial or not: a join ran them all.
    if (!startLocked() && !stopping_) {
        lock.unlock();
        task();
        return;
    }
    queue.push_back(std::move(task));
    lock.unlock();
    wake_.notify_all();
}

bool WorkerPool::takeLocked(Task& task, bool& serial) {
    serial = !serial_.empty() && !serialRunning_;
    if (serial) {
        task = std::move(serial_.front());
        serial_.pop_front();
        serialRunning_ = true;
        return true;
    }
    if (tasks_.empty()) return false;
    task = std::move(tasks_.front());
    tasks_.pop_front();
    return true;
}

void WorkerPool::serve() {
    servingPool = this;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] {
            return stopping_ || wanted_ > 0 || !tasks_.empty() ||
                   (!serial_.empty() && !serialRunning_);
        });
        if (wanted_ > 0) {
            lock.unlock();
            runJob();
            lock.lock();
            continue;
        }
        Task task;
        bool serial = false;
        if (!takeLocked(task, serial)) return;  // stopping, nothing left for this thread
        lock.unlock();
        task();
        task = nullptr;  // what the task held goes before the lock is taken again
        lock.lock();
        if (serial) serialRunning_ = false;
    }
}

void WorkerPool::runJob() {
    std::unique_lock lock(mutex_);
    if (wanted_ <= 0) return;  // called off meanwhile
    --wanted_;
    ++inJob_;
    const Task* job = job_;
    lock.unlock();
    (*job)();
    lock.lock();
    if (--inJob_ == 0) finished_.notify_all();
}

void WorkerPool::run(int helpers, const Task& job) {
    std::unique_lock caller(callers_, std::try_to_lock);
    std::unique_lock lock(mutex_);
    const bool started = !stopping_ && startLocked();
    helpers = std::min(helpers, int(threads_.size()));
    if (!caller.owns_lock() || !started || helpers <= 0) {
        lock.unlock();
        job();
        return;
    }
    job_ = &job;
    wanted_ = helpers;
    lock.unlock();
    wake_.notify_all();
    job();
    lock.lock();
    wanted_ = 0;
    finished_.wait(lock, [this] { return inJob_ == 0; });
    job_ = nullptr;
}

void WorkerPool::join() {
    std::vector<std::thread> threads;
    {
        std::unique_lock lock(mutex_);
        if (stopping_) {
            joined_.wait(lock, [this] { return !stopping_; });
            return;
        }
        stopping_ = true;
        threads = std::move(threads_);
        threads_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    {
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    joined_.notify_all();
}

}  // namespace engine
