#include "engine/JavaText.h"

namespace engine {

std::string javaText(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        // Out of memory: the VM threw, and the caller should not end with it pending.
        env->ExceptionClear();
        return {};
    }
    std::string copy = chars;
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace engine
