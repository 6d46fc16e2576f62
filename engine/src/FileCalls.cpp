/*
 * Holds the process's one table of file functions, filled with the system's at first use and read
 * through fileCalls(). A ScopedFileCalls puts another table in its place for as long as it lives.
 */
#include "engine/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "AtomicRename.h"

namespace engine {
namespace {

FileCalls& current() {
    static FileCalls calls = systemFileCalls();
    return calls;
}

}  // namespace

FileCalls systemFileCalls() {
    return {
        .makeTemporary = [](char* pattern) { return ::mkstemp(pattern); },
        .write = [](int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); },
        .sync = [](int fd) { return ::fsync(fd); },
        .close = [](int fd) { return ::close(fd); },
        .rename = atomicRename,
        .openFolder = [](const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY); },
        .syncFolder = [](int fd) { return ::fsync(fd); },
        .remove = [](const char* path) { return ::unlink(path); },
    };
}

const FileCalls& fileCalls() {
    return current();
}

ScopedFileCalls::ScopedFileCalls(const FileCalls& calls) : previous_(current()) {
    // The table is a plain static without a lock, so it may be swapped only while no other thread
    // uses it.
    current() = calls;
}

ScopedFileCalls::~ScopedFileCalls() {
    current() = previous_;
}

}  // namespace engine
