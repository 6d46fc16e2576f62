/*
 * Takes a save from gathering its pixels, in parts on the thread that created it, through a
 * pending write to one report of the result. A set report_ marks the save as unfinished: ready()
 * advances or polls it, and finish() completes it, reports and empties report_. Saves still
 * gathering are also listed weakly, so that a hook given to BackgroundWrites can gather this
 * thread's saves first.
 */
#include "engine/PendingSave.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/BackgroundWrites.h"

namespace engine {

struct PendingSave::Gathering {
    std::string path;
    std::thread::id thread = std::this_thread::get_id();
    Gather gather;
    // Two levels of empty: no value means that gathering goes on, a null pointer inside that it
    // ended with no write to wait for.
    std::optional<std::shared_ptr<PendingWrite>> write;

    // One part, or every part left; true once the write is known.
    bool run(bool all) {
        while (!write) {
            write = gather();
            if (!all) break;
        }
        if (write) gather = {};
        return write.has_value();
    }
};

namespace {

// Saves still gathering their pixels, so that a wait for their files gathers them first.
struct Gatherings {
    std::mutex mutex;
    std::vector<std::weak_ptr<PendingSave::Gathering>> live;
};

Gatherings& gatherings() {
    static Gatherings all;
    return all;
}

// Only the thread that gathers a save can read its pixels (its GL context is current there).
void gatherBeforeWait(const std::string* path) {
    // Strong references are taken under the lock and run after its release, since a gather that
    // creates another save would lock the same mutex again. A null path selects every save of this
    // thread.
    std::vector<std::shared_ptr<PendingSave::Gathering>> due;
    {
        Gatherings& all = gatherings();
        std::lock_guard lock(all.mutex);
        std::erase_if(all.live, [](const auto& g) { return g.expired(); });
        for (const auto& weak : all.live)
            if (auto g = weak.lock();
                g && g->thread == std::this_thread::get_id() && (!path || *path == g->path))
                due.push_back(std::move(g));
    }
    for (const auto& g : due)
        g->run(true);
}

void keepGathering(const std::shared_ptr<PendingSave::Gathering>& gathering) {
    static std::once_flag hooked;
    std::call_once(hooked, [] { BackgroundWrites::instance().setBeforeWait(gatherBeforeWait); });
    Gatherings& all = gatherings();
    std::lock_guard lock(all.mutex);
    std::erase_if(all.live, [](const auto& g) { return g.expired(); });
    all.live.push_back(gathering);
}

bool& pollsWait() {
    static bool wait = false;
    return wait;
}

}  // namespace

PendingSave::PendingSave(std::shared_ptr<PendingWrite> write, Report report)
    : write_(std::move(write)), report_(std::move(report)) {}

PendingSave::PendingSave(const std::string& path, Gather gather, Report report)
    : gathering_(std::make_shared<Gathering>()), report_(std::move(report)) {
    gathering_->path = path;
    gathering_->gather = std::move(gather);
    keepGathering(gathering_);
}

PendingSave::~PendingSave() {
    finish();
}

PendingSave::PendingSave(PendingSave&& other) noexcept
    : gathering_(std::move(other.gathering_)),
      write_(std::move(other.write_)),
      report_(std::exchange(other.report_, {})),
      ok_(other.ok_) {}

PendingSave& PendingSave::operator=(PendingSave&& other) noexcept {
    if (this != &other) {
        // The save about to be overwritten must still gather, write and report, or its result
        // would be lost.
        finish();
        gathering_ = std::move(other.gathering_);
        write_ = std::move(other.write_);
        report_ = std::exchange(other.report_, {});
        ok_ = other.ok_;
    }
    return *this;
}

void PendingSave::setPollsWait(bool wait) {
    pollsWait() = wait;
}

bool PendingSave::gathered(bool all) {
    if (!gathering_) return true;
    // The before-wait hook may have run the gathering to its end already; run() then returns at
    // once and its write is picked up here.
    if (!gathering_->run(all)) return false;
    write_ = *gathering_->write;
    gathering_.reset();
    return true;
}

bool PendingSave::ready() {
    if (!report_) return true;
    if (!gathered(pollsWait())) return false;
    if (!write_) return true;
    if (pollsWait()) write_->wait();
    return write_->done();
}

bool PendingSave::finish() {
    if (!report_) return ok_;
    gathered(true);
    const WriteResult result = write_ ? write_->wait() : WriteResult{};
    ok_ = result.ok;
    write_.reset();
    // Emptied before the call, so that a report coming back to this save finds it finished and is
    // not run twice.
    std::exchange(report_, {})(result);
    return ok_;
}

}  // namespace engine
