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

  private:
    std::shared_ptr<PendingWrite> write_;
    Report report_;
    bool ok_ = false;
};

}  // namespace engine
