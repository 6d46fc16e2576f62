#pragma once
// The real JNI behind JniServices: the host's static methods looked up and called in the Java
// VM that loaded the core. The VM stays opaque here so that jni.h is no engine header.
#include <memory>

#include "engine/JniServices.h"

namespace engine {

// A backend that calls into `javaVM` (a JavaVM*) on the calling thread, attaching the thread
// when it is not yet attached. Every failed lookup and every exception the host throws is
// cleared (and logged), and every local reference is deleted before the call returns.
std::shared_ptr<JniBackend> makeJavaJniBackend(void* javaVM);

}  // namespace engine
