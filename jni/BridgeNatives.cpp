#include "jni/BridgeNatives.h"

#include "app/ViewScaling.h"
#include "bridge/HostCallbacks.h"
#include "engine/JavaText.h"
#include "hostmsg/HostMessages.h"

namespace bridge {
namespace {

void adAvailable(JNIEnv*, jclass) {
    isAdColonyAdAvailable();
}

void videoShown(JNIEnv*, jclass) {
    AdColonyVideoShown();
}

void shareDone(JNIEnv*, jclass) {
    saveShareCallback();
}

void scaleView(JNIEnv* env, jclass, jstring text) {
    ScaleMyView(engine::javaText(env, text));
}

void hostMessage(JNIEnv* env, jclass, jstring text) {
    hostmsg::handleMessage(engine::javaText(env, text));
}

}  // namespace

const native_entry::NativeTable& bridgeNatives() {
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
