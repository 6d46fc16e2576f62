#include "engine/HeapPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// glibc's own starting threshold: from this size up a block gets a mapping of its own.
constexpr int kOwnMappingFrom = 128 * 1024;

}  // namespace

void keepLargeBuffersOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace engine
