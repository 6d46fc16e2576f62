#pragma once
// A picture save under way: its pixels are read (or being read over frames), its file is being
// written on the background writer. finish() waits for the file and reports how it went, once; a
// save that nobody finished is finished when its handle goes, so no outcome is lost.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/AtomicFile.h"

namespace engine {

class PendingWrite;

class PendingSave {
  public:
    using Report = std::function<void(const WriteResult&)>;
    // One more part of a picture's pixels read; the call that reads the last starts the write and
    // returns it (null for a save that failed before its write began); nothing before then.
    using Gather = std::function<std::optional<std::shared_ptr<PendingWrite>>()>;

    PendingSave() = default;
    // `write` is null for a save that failed before its write began (already told of).
    PendingSave(std::shared_ptr<PendingWrite> write, Report report);
    // A save whose pixels are read over several calls of `gather`, on this thread: one at each
    // ready(), the rest at finish(), and all of them before a wait for `path` or for every write
    // (BackgroundWrites) on this thread.
    PendingSave(const std::string& path, Gather gather, Report report);
    ~PendingSave();
    PendingSave(PendingSave&& other) noexcept;
    PendingSave& operator=(PendingSave&& other) noexcept;
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;

    // True when the file was written. Only the first call waits and reports.
    bool finish();
    bool finished() const { return !report_; }
    // True when finish() would not wait: the pixels are read and the write has ended, or there
    // is none. Gathers one more part of the pixels while some are left. Where polls wait (see
    // setPollsWait) it gathers them all and waits for the write first.
    bool ready();
    // A host that replays frame for frame makes ready() wait, so that what follows a save
    // lands in the same frame on every run; a player's game never waits.
    static void setPollsWait(bool wait);

    struct Gathering;

  private:
    // The write, once every part of the pixels is read.
    bool gathered(bool all);

    std::shared_ptr<Gathering> gathering_;
    std::shared_ptr<PendingWrite> write_;
    Report report_;
    bool ok_ = false;
};

}  // namespace engine
