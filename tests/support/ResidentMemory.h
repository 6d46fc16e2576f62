#pragma once
// The process's resident memory, as the kernel counts it, and the check that a long run of
// frames leaves it flat.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace testing_support {

// The address sanitizer holds freed memory back, and the thread sanitizer's allocator is not
// glibc's and its shadow grows with every address touched, so under either resident memory
// grows whatever the code does.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kResidentMemoryTellsLeaks = false;
#elif defined(__has_feature)
inline constexpr bool kResidentMemoryTellsLeaks =
    !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer);
#else
inline constexpr bool kResidentMemoryTellsLeaks = true;
#endif

// Read once the GL driver has finished the frames handed to it: a driver that falls behind (a
// busy machine) holds the frames in flight, which is no growth of the game's.
inline long residentBytes() {
    glFinish();
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Thousands of frames, by the fixture's own frame runner, hold at most 1.1 times the resident
// memory they held after the first few hundred.
inline constexpr int kWarmFrames = 500, kLongFrames = 8000;
inline constexpr double kAllowedGrowth = 1.1;

template <class RunFrames>
testing::AssertionResult residentMemoryStaysFlat(RunFrames runFrames) {
    runFrames(kWarmFrames);
    const long warm = residentBytes();
    runFrames(kLongFrames - kWarmFrames);
    const long later = residentBytes();
    if (double(later) <= kAllowedGrowth * double(warm)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "resident " << warm / 1024 << " KiB after " << kWarmFrames << " frames, "
           << later / 1024 << " KiB after " << kLongFrames;
}

}  // namespace testing_support
