/*
 * Converts text between the core's UTF-8 and Java's UTF-16 units, avoiding JNI's modified UTF-8,
 * which encodes characters beyond the basic plane differently.
 */
#include "engine/JavaText.h"

#include "engine/Unicode.h"

namespace engine {

std::string javaText(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(size_t(env->GetStringLength(text)), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t));
    env->GetStringRegion(text, 0, jsize(units.size()), reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return utf8FromUtf16(units);
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = utf16FromUtf8(text);
    jstring made =
        env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
    // A failed NewString leaves an exception pending; once it is cleared, null is the only sign.
    if (!made) env->ExceptionClear();
    return made;
}

}  // namespace engine
