#include "jni/RendererNatives.h"

#include "app/CoreEntries.h"
#include "engine/JavaText.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace native_entry {
namespace {

// The writable folder (where the settings and the snapshot go) and the art folder; false when
// the writable folder cannot be used.
jboolean setPaths(JNIEnv* env, jclass, jstring writable, jstring assets) {
    return core::setPaths(engine::javaText(env, writable), engine::javaText(env, assets))
               ? JNI_TRUE
               : JNI_FALSE;
}

void init(JNIEnv*, jclass, jint width, jint height) {
    if (!core::nativeInit(width, height)) engine::log("jni: the renderer did not start");
}

void render(JNIEnv*, jclass) {
    core::frame();
}

void touchBegan(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    core::touch(engine::TouchPhase::Began, id, x, y);
}

void touchMoved(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    core::touch(engine::TouchPhase::Moved, id, x, y);
}

void touchEnded(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    core::touch(engine::TouchPhase::Ended, id, x, y);
}

void backKey(JNIEnv*, jclass) {
    core::backKey();
}

void pause(JNIEnv*, jclass) {
    core::pause();
}

void resume(JNIEnv*, jclass) {
    core::resume();
}

// The host is about to end the process: the game goes while the engine it runs in is whole.
void destroy(JNIEnv*, jclass) {
    core::shutdown();
}

}  // namespace

const NativeTable& rendererNatives() {
    static const NativeTable table = {
        {"nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)Z", nativeFunction(setPaths)},
        {"nativeInit", "(II)V", nativeFunction(init)},
        {"nativeRender", "()V", nativeFunction(render)},
        {"nativeTouchesBegin", "(IFF)V", nativeFunction(touchBegan)},
        {"nativeTouchesMove", "(IFF)V", nativeFunction(touchMoved)},
        {"nativeTouchesEnd", "(IFF)V", nativeFunction(touchEnded)},
        {"nativeOnBackPressed", "()V", nativeFunction(backKey)},
        {"nativeOnPause", "()V", nativeFunction(pause)},
        {"nativeOnResume", "()V", nativeFunction(resume)},
        {"nativeOnDestroy", "()V", nativeFunction(destroy)},
    };
    return table;
}

}  // namespace native_entry
