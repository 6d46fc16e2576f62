#pragma once
// The natives the host's JNI bridge class declares: thin wrappers around the plain host
// callbacks, the view-scale request and the host-message handler.
#include "jni/NativeTable.h"

namespace bridge {

const native_entry::NativeTable& bridgeNatives();

}  // namespace bridge
