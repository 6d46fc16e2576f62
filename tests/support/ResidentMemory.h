#pragma once
// The process's resident memory, as the kernel counts it.
#include <unistd.h>

#include <fstream>

namespace testing_support {

// The address sanitizer holds freed memory back, so resident memory grows whatever the code does.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentMemoryTellsLeaks = false;
#elif defined(__has_feature)
inline constexpr bool kResidentMemoryTellsLeaks = !__has_feature(address_sanitizer);
#else
inline constexpr bool kResidentMemoryTellsLeaks = true;
#endif

inline long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace testing_support
