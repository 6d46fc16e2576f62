#include "engine/PendingSave.h"

#include <utility>

#include "engine/BackgroundWrites.h"

namespace engine {

PendingSave::PendingSave(std::shared_ptr<PendingWrite> write, Report report)
    : write_(std::move(write)), report_(std::move(report)) {}

PendingSave::~PendingSave() {
    finish();
}

PendingSave::PendingSave(PendingSave&& other) noexcept
    : write_(std::move(other.write_)), report_(std::exchange(other.report_, {})), ok_(other.ok_) {}

PendingSave& PendingSave::operator=(PendingSave&& other) noexcept {
    if (this != &other) {
        finish();
        write_ = std::move(other.write_);
        report_ = std::exchange(other.report_, {});
        ok_ = other.ok_;
    }
    return *this;
}

namespace {

bool& pollsWait() {
    static bool wait = false;
    return wait;
}

}  // namespace

void PendingSave::setPollsWait(bool wait) {
    pollsWait() = wait;
}

bool PendingSave::ready() const {
    if (!write_) return true;
    if (pollsWait()) write_->wait();
    return write_->done();
}

bool PendingSave::finish() {
    if (!report_) return ok_;
    const WriteResult result = write_ ? write_->wait() : WriteResult{};
    ok_ = result.ok;
    write_.reset();
    std::exchange(report_, {})(result);
    return ok_;
}

}  // namespace engine
