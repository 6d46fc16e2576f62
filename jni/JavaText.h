#pragma once
// Text handed over by the Java host.
#include <jni.h>

#include <string>

namespace native_entry {

// The UTF-8 text of `text`; empty for null or when the VM cannot give its characters.
std::string javaText(JNIEnv* env, jstring text);

}  // namespace native_entry
