// The library's entry when a Java host loads it.
#include <jni.h>

#include "app/CoreEntries.h"
#include "bridge/HostClasses.h"
#include "engine/JavaJniBackend.h"
#include "engine/JniServices.h"
#include "engine/Log.h"
#include "jni/BridgeNatives.h"
#include "jni/RendererNatives.h"

// Runs once, on the thread that loads the library. The Java backend is in place before any native
// is bound, so a native called from Java finds it. The version from core::onLoad is used to ask
// for the environment and is also the answer to the VM, which refuses a library that returns a
// version it does not support.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jint version = core::onLoad(vm);
    engine::JniServices::instance().setBackend(engine::makeJavaJniBackend(vm));
    void* env = nullptr;
    if (vm->GetEnv(&env, version) != JNI_OK) {
        engine::log("jni: no environment while loading; no natives registered");
        return version;
    }
    auto* jniEnv = static_cast<JNIEnv*>(env);
    // The results are not looked at: a class that cannot be bound does not keep the other from
    // being tried, and loading still succeeds.
    native_entry::registerNatives(jniEnv, bridge::kHostRendererClass,
                                  native_entry::rendererNatives());
    native_entry::registerNatives(jniEnv, bridge::kHostJniBridgeClass, bridge::bridgeNatives());
    return version;
}
