/*
 * Connects the static Java methods of the host's bridge class to the core. Each wrapper drops the
 * JNI arguments it has no use for, turns a Java string into plain text where there is one, and
 * makes a single call into core. bridgeNatives pairs the wrappers with their Java names and
 * signatures for registration at load.
 */
#include "jni/BridgeNatives.h"

#include "app/CoreEntries.h"
#include "engine/JavaText.h"

namespace bridge {
namespace {

void adAvailable(JNIEnv*, jclass) {
    core::adAvailable();
}

void videoShown(JNIEnv*, jclass) {
    core::videoShown();
}

void shareDone(JNIEnv*, jclass) {
    core::shareDone();
}

void scaleView(JNIEnv* env, jclass, jstring text) {
    core::scale(engine::javaText(env, text));
}

void hostMessage(JNIEnv* env, jclass, jstring text) {
    core::message(engine::javaText(env, text));
}

}  // namespace

const native_entry::NativeTable& bridgeNatives() {
    // nativeFunction erases the function's type, so the compiler cannot check a signature against
    // its wrapper; change both together. "(Ljava/lang/String;)V" takes one String and returns
    // nothing, hence the single jstring. Built on the first call and kept, so the returned
    // reference stays valid.
    static const native_entry::NativeTable table = {
        {"isAdColonyAdAvailable", "()V", native_entry::nativeFunction(adAvailable)},
        {"AdColonyVideoShown", "()V", native_entry::nativeFunction(videoShown)},
        {"saveShareCallback", "()V", native_entry::nativeFunction(shareDone)},
        {"ScaleMyView", "(Ljava/lang/String;)V", native_entry::nativeFunction(scaleView)},
        {"handleHostMessage", "(Ljava/lang/String;)V", native_entry::nativeFunction(hostMessage)},
    };
    return table;
}

}  // namespace bridge
