#pragma once
// Text handed over by the Java VM. The one engine header that needs jni.h: only the JNI glue
// (the native entries and the backend) includes it.
#include <jni.h>

#include <string>

namespace engine {

// The UTF-8 text of `text`; empty for null or when the VM cannot give its characters.
std::string javaText(JNIEnv* env, jstring text);

}  // namespace engine
