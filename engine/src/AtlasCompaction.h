#pragma once
// Pages whose pictures moved away or were let go are laid out again: their held pictures are
// packed afresh onto a new page sized to them and copied there on the GPU, border and all, and
// the regions that show them move with them. So the space of pictures gone is given back.
#include "DecodePool.h"

namespace engine {

// A page is laid out again when its held pictures, packed afresh, would take at most this share
// of it (so always when less than half of it is held, as a picture's border is small). Looked at
// once each time a page loses pictures, so a page that saves too little is not packed again and
// again.
inline constexpr double kCompactedPageShare = 0.85;

// Before a frame, when no queued quad names a page: the pages left behind go at once.
void compactAtlasPages(DecodePool& pool);

}  // namespace engine
