// Large buffers freed between small blocks that stay leave no resident memory behind, as when a
// scene's pictures are decoded while its nodes are made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "ResidentMemory.h"
#include "engine/HeapPolicy.h"

namespace {

// A decoded full-screen picture, a little larger each time, so that none fits the hole of the
// one before.
constexpr size_t kLargeBuffer = 1024 * 768 * 4, kGrowth = 64 * 1024;
constexpr int kBuffers = 8;
constexpr size_t kSmallBlock = 64;
// Half a large buffer: room for what else the process touches meanwhile.
constexpr long kSlack = long(kLargeBuffer / 2);

// Seen from outside, so that the compiler keeps every allocation and its pages.
void* volatile lastBlock = nullptr;

void* touched(size_t size) {
    auto* block = static_cast<unsigned char*>(std::malloc(size));
    if (block) std::memset(block, 1, size);
    lastBlock = block;
    return lastBlock;
}

TEST(HeapPolicy, LargeBuffersFreedBetweenLastingBlocksLeaveNoResidentMemory) {
    if (!testing_support::kResidentMemoryTellsLeaks) GTEST_SKIP() << "under a sanitizer";
    engine::keepLargeBuffersOutOfTheHeap();
    // A larger buffer freed: left to itself, glibc would now raise its threshold above the rest.
    std::free(touched(2 * kLargeBuffer));
    const long before = testing_support::residentBytes();
    std::vector<void*> lasting;
    for (int i = 0; i < kBuffers; ++i) {
        void* large = touched(kLargeBuffer + size_t(i) * kGrowth);
        ASSERT_NE(large, nullptr);
        lasting.push_back(touched(kSmallBlock));
        std::free(large);
    }
    const long after = testing_support::residentBytes();
    for (void* block : lasting)
        std::free(block);
    EXPECT_LE(after, before + kSlack) << (after - before) / 1024 << " KiB more";
}

}  // namespace
