#pragma once
// Text across the Java VM's border. The one engine header that needs jni.h: only the JNI glue
// (the native entries and the backend) includes it.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

// The UTF-8 text of `text`; empty for null or when the VM cannot give its characters. Read as
// UTF-16, since the VM's own "UTF" form writes characters beyond U+FFFF in a way that is not
// UTF-8.
std::string javaText(JNIEnv* env, jstring text);

// A new local Java string of the UTF-8 `text`; null (nothing left pending) when the VM is out
// of memory.
jstring newJavaString(JNIEnv* env, std::string_view text);

}  // namespace engine
