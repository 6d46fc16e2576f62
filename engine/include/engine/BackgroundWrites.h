#pragma once
// Whole-file writes done beside the caller, on the worker pool's serial lane, so that the caller
// goes on while the bytes are made and synced. Writes run one at a time in the order they were
// asked for, so two writes to one path land in that order; a reader of a path waits for the
// writes to it first.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/AtomicFile.h"

namespace engine {

// One write asked for: its result once it has ended.
class PendingWrite {
  public:
    // Blocks until the write has ended.
    WriteResult wait();
    bool done() const;

  private:
    friend class BackgroundWrites;
    void end(WriteResult result);

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::optional<WriteResult> result_;
};

class BackgroundWrites {
  public:
    static BackgroundWrites& instance();
    ~BackgroundWrites();  // every write asked for still ends

    // `job` makes the file at `path` (it owns whatever it needs) and says how that went.
    using Job = std::function<WriteResult()>;
    std::shared_ptr<PendingWrite> start(const std::string& path, Job job);

    // Returns once every write to `path` asked for so far has ended.
    void waitFor(const std::string& path);
    // Returns once every write asked for so far has ended.
    void waitForAll();

    // Called on the waiting thread at the start of each wait, with the path waited for (null:
    // every write): a write whose data that thread is still gathering starts there.
    using BeforeWait = std::function<void(const std::string* path)>;
    void setBeforeWait(BeforeWait hook);

  private:
    void callBeforeWait(const std::string* path);

    std::mutex mutex_;
    BeforeWait beforeWait_;
    std::map<std::string, std::shared_ptr<PendingWrite>> latest_;  // per path, the last asked
    std::shared_ptr<PendingWrite> last_;
};

}  // namespace engine
