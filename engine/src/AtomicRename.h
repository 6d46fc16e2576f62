#pragma once
// The renames of a whole-file write: renameat2's swap and no-replace where the C library has
// it (glibc from 2.28, Android's from 11). It is looked up at run time, so that the library
// still loads where there is none; there a plain rename stands in for flags 0, and a swap or a
// no-replace fails with EINVAL, as on a file system that cannot do them, which the write then
// replaces with a plain rename. A C library that has it over a kernel without the call (older
// kernels, or a filter on the process's calls) answers ENOSYS: from the first such answer on,
// the renames go as without it.
#include <atomic>

namespace engine {

class Renamer {
  public:
    using Renameat2 = int (*)(int fromFolder, const char* from, int toFolder, const char* to,
                              unsigned flags);

    // Looks `function` up among the loaded libraries: "renameat2", or a name none has.
    explicit Renamer(const char* function);
    // With `function` in renameat2's place.
    explicit Renamer(Renameat2 function) : renameat2_(function) {}

    bool hasRenameat2() const { return renameat2_.load(std::memory_order_relaxed) != nullptr; }
    // As renameat2 in the current folder; flags are RENAME_EXCHANGE, RENAME_NOREPLACE or 0.
    // Safe from any thread.
    int rename(const char* from, const char* to, unsigned flags) const;

  private:
    // Null once the kernel has said it lacks the call.
    mutable std::atomic<Renameat2> renameat2_;
};

// Through the process's Renamer of renameat2, looked up at the first call.
int atomicRename(const char* from, const char* to, unsigned flags);

}  // namespace engine
