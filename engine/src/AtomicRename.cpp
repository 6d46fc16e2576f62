/*
 * Calls a rename function that dlsym found by name, through an atomic pointer. Once that pointer
 * is null, flags of 0 go to std::rename and all others fail with EINVAL.
 */
#include "AtomicRename.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

int renameWithoutRenameat2(const char* from, const char* to, unsigned flags) {
    if (flags == 0) return std::rename(from, to);
    errno = EINVAL;
    return -1;
}

}  // namespace

Renamer::Renamer(const char* function)
    : renameat2_(reinterpret_cast<Renameat2>(::dlsym(RTLD_DEFAULT, function))) {}

int Renamer::rename(const char* from, const char* to, unsigned flags) const {
    if (Renameat2 call = renameat2_.load(std::memory_order_relaxed)) {
        const int result = call(AT_FDCWD, from, AT_FDCWD, to, flags);
        // Any other error, such as EEXIST, is the rename's own outcome and goes back with errno
        // untouched.
        if (result == 0 || errno != ENOSYS) return result;
        // Every later call would say the same.
        renameat2_.store(nullptr, std::memory_order_relaxed);
    }
    return renameWithoutRenameat2(from, to, flags);
}

int atomicRename(const char* from, const char* to, unsigned flags) {
    static const Renamer renamer("renameat2");
    return renamer.rename(from, to, flags);
}

}  // namespace engine
