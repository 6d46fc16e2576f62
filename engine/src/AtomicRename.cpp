#include "AtomicRename.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdio>

namespace engine {

Renamer::Renamer(const char* function)
    : renameat2_(reinterpret_cast<Renameat2>(::dlsym(RTLD_DEFAULT, function))) {}

int Renamer::rename(const char* from, const char* to, unsigned flags) const {
    if (renameat2_) return renameat2_(AT_FDCWD, from, AT_FDCWD, to, flags);
    if (flags == 0) return std::rename(from, to);
    errno = EINVAL;
    return -1;
}

int atomicRename(const char* from, const char* to, unsigned flags) {
    static const Renamer renamer("renameat2");
    return renamer.rename(from, to, flags);
}

}  // namespace engine
