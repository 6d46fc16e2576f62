#pragma once
// The process's resident memory, as the kernel counts it.
#include <unistd.h>

#include <fstream>

namespace testing_support {

inline long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace testing_support
