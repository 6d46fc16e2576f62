/*
 * Binds a table of native functions to a Java class found by its slash-separated path. A failure
 * in either step is logged and reported as false, with no Java exception left pending.
 */
#include "jni/NativeTable.h"

#include "engine/Log.h"

namespace native_entry {

bool registerNatives(JNIEnv* env, const char* classPath, const NativeTable& table) {
    jclass type = env->FindClass(classPath);
    if (!type) {
        // A failed FindClass leaves an exception pending, and most JNI calls are not allowed until
        // it is cleared, including those for the next class.
        env->ExceptionClear();
        engine::log("jni: class %s not found; its natives stay unregistered", classPath);
        return false;
    }
    // jni.h's table wants writable texts; the VM only reads them.
    std::vector<JNINativeMethod> methods;
    methods.reserve(table.size());
    for (const NativeMethod& m : table)
        methods.push_back({const_cast<char*>(m.name), const_cast<char*>(m.signature), m.function});
    bool ok = env->RegisterNatives(type, methods.data(), jint(methods.size())) == JNI_OK;
    if (!ok) {
        // RegisterNatives throws NoSuchMethodError when a name or signature has no matching native
        // method in the class.
        env->ExceptionClear();
        engine::log("jni: the natives of %s do not match its declarations", classPath);
    }
    // Reached on success and failure alike, so the local reference does not pile up in the
    // caller's frame.
    env->DeleteLocalRef(type);
    return ok;
}

}  // namespace native_entry
