#pragma once
// The natives of the host's renderer class: start-up, paths, frames, touches, the back key and
// the life events, as a phone's engine glue delivers them on the rendering thread.
#include "jni/NativeTable.h"

namespace native_entry {

const NativeTable& rendererNatives();

}  // namespace native_entry
