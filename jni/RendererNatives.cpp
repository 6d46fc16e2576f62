#include "jni/RendererNatives.h"

#include "app/CoreEntries.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JavaText.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Touch.h"

namespace native_entry {
namespace {

// The writable folder (where the settings and the snapshot go) and the art folder; false when
// the writable folder cannot be used.
jboolean setPaths(JNIEnv* env, jclass, jstring writable, jstring assets) {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (!files.setWritablePath(engine::javaText(env, writable))) return JNI_FALSE;
    files.setAssetRoot(engine::javaText(env, assets));
    // The store reads its file from the new folder.
    engine::SettingsStore::instance().reset();
    return JNI_TRUE;
}

void init(JNIEnv*, jclass, jint width, jint height) {
    if (!nativeInit(width, height)) engine::log("jni: the renderer did not start");
}

void render(JNIEnv*, jclass) {
    engine::Director::instance().mainLoop();
}

void touch(engine::TouchPhase phase, jint id, jfloat x, jfloat y) {
    engine::Director::instance().handleTouch(phase, id, x, y);
}

void touchBegan(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(engine::TouchPhase::Began, id, x, y);
}

void touchMoved(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(engine::TouchPhase::Moved, id, x, y);
}

void touchEnded(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    touch(engine::TouchPhase::Ended, id, x, y);
}

void backKey(JNIEnv*, jclass) {
    engine::Director::instance().handleBackKey();
}

void pause(JNIEnv*, jclass) {
    if (auto* app = engine::Application::sharedApplication()) app->applicationDidEnterBackground();
}

void resume(JNIEnv*, jclass) {
    if (auto* app = engine::Application::sharedApplication()) app->applicationWillEnterForeground();
}

// The host is about to end the process: the game goes while the engine it runs in is whole.
void destroy(JNIEnv*, jclass) {
    shutdown();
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
