#pragma once
// A picture save under way: its pixels are read already, its file is being written on the
// background writer. finish() waits for the file and reports how it went, once; a save that
// nobody finished is finished when its handle goes, so no outcome is lost.
#include <functional>
#include <memory>

#include "engine/AtomicFile.h"

namespace engine {

class PendingWrite;

class PendingSave {
  public:
    using Report = std::function<void(const WriteResult&)>;
    PendingSave() = default;
    // `write` is null for a save that failed before its write began (already told of).
    PendingSave(std::shared_ptr<PendingWrite> write, Report report);
    ~PendingSave();
    PendingSave(PendingSave&& other) noexcept;
    PendingSave& operator=(PendingSave&& other) noexcept;
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;

    // True when the file was written. Only the first call waits and reports.
    bool finish();
    bool finished() const { return !report_; }
    // True when finish() would not wait: the write has ended, or there is none. Where polls
    // wait (see setPollsWait) it waits for the write first.
    bool ready() const;
    // A host that replays frame for frame makes ready() wait, so that what follows a save
    // lands in the same frame on every run; a player's game never waits.
    static void setPollsWait(bool wait);

  private:
    std::shared_ptr<PendingWrite> write_;
    Report report_;
    bool ok_ = false;
};

}  // namespace engine
