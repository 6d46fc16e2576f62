#pragma once
// The system calls behind whole-file replacement, in one table that a test can swap for its
// own to make any one of them fail. Normal use costs one indirect call per call.
#include <sys/types.h>

#include <cstddef>

namespace engine {

struct FileCalls {
    int (*makeTemporary)(char* pattern);  // as mkstemp
    ssize_t (*write)(int fd, const void* bytes, size_t size);
    int (*sync)(int fd);  // a file's bytes onto the disk
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to, unsigned flags);  // as renameat2
    int (*openFolder)(const char* path);
    int (*syncFolder)(int fd);  // a folder's names onto the disk
    int (*remove)(const char* path);
};

// The real calls.
FileCalls systemFileCalls();
// The table in use.
const FileCalls& fileCalls();

// Puts `calls` in use for as long as it lives, then the table before it again.
class ScopedFileCalls {
  public:
    explicit ScopedFileCalls(const FileCalls& calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

  private:
    FileCalls previous_;
};

}  // namespace engine
