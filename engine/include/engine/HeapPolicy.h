#pragma once
// Large buffers (decoded pictures, read-backs) come and go with every scene. glibc's malloc
// raises its mapping threshold after the first such buffer is freed and from then on puts them
// in the main heap, which small long-lived blocks then pin: resident memory grows with every
// scene switch. A fixed threshold gives each large buffer a mapping of its own, returned when
// it is freed.
namespace engine {

// Once, at library load, before the first picture.
void keepLargeBuffersOutOfTheHeap();

}  // namespace engine
