#pragma once
// The entries the host calls before anything else, as plain functions: the JNI exports wrap
// them, and the in-process hosts (replay, desktop) call them directly, exactly as a phone's host
// would.

namespace native_entry {

// The JNI version the core needs (1.4).
inline constexpr int kJniVersion = 0x10004;

// Library loaded: keeps the Java VM (null for in-process hosts) and returns kJniVersion.
int onLoad(void* javaVM);

// The renderer's initialisation with the drawing surface in pixels. The first call creates the
// application and launches it; later calls rebuild the rendering state after the host
// re-created its surface, leaving the running scene as it is. False when the renderer could
// not start.
bool nativeInit(int width, int height);

// Ends the launched application and forgets every scene, registration and game variable, so
// that an in-process host can launch again as a new process would.
void shutdown();

}  // namespace native_entry
