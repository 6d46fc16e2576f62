#pragma once
// A class's native methods as the core registers them with the Java VM.
#include <jni.h>

#include <vector>

namespace native_entry {

struct NativeMethod {
    const char* name;
    const char* signature;
    void* function;
};

using NativeTable = std::vector<NativeMethod>;

// A native function as the table holds it.
template <class F>
void* nativeFunction(F* function) {
    return reinterpret_cast<void*>(function);
}

// Binds `table` to the class at `classPath`. A missing class or method is logged and its
// exception cleared, so loading goes on without those natives. True when all were bound.
bool registerNatives(JNIEnv* env, const char* classPath, const NativeTable& table);

}  // namespace native_entry
