#pragma once
// The renames of a whole-file write: renameat2's swap and no-replace where the C library has
// it (glibc from 2.28, Android's from 11). It is looked up at run time, so that the library
// still loads where there is none; there a plain rename stands in for flags 0, and a swap or a
// no-replace fails with EINVAL, as on a file system that cannot do them, which the write then
// replaces with a plain rename.
namespace engine {

class Renamer {
  public:
    // Looks `function` up among the loaded libraries: "renameat2", or a name none has.
    explicit Renamer(const char* function);

    bool hasRenameat2() const { return renameat2_ != nullptr; }
    // As renameat2 in the current folder; flags are RENAME_EXCHANGE, RENAME_NOREPLACE or 0.
    int rename(const char* from, const char* to, unsigned flags) const;

  private:
    using Renameat2 = int (*)(int fromFolder, const char* from, int toFolder, const char* to,
                              unsigned flags);
    Renameat2 renameat2_;
};

// Through the process's Renamer of renameat2, looked up at the first call.
int atomicRename(const char* from, const char* to, unsigned flags);

}  // namespace engine
