/*
 * Carries calls from the core to static Java methods through JNI. Each call fetches the thread's
 * JNIEnv, attaching the thread if needed, parses the signature text into types, looks up the class
 * and method id, converts the arguments to jvalues and invokes the method; a Java exception ends
 * up as a log line and a failed call. References made on the way are held in LocalRef, because a
 * native thread that stays attached has no returning Java frame to free them. The backend object
 * holds nothing but the VM pointer, so class and id are looked up anew each time.
 */
#include "engine/JavaJniBackend.h"

#include <jni.h>

#include <optional>
#include <string_view>

#include "engine/JavaText.h"
#include "engine/Log.h"

namespace engine {
namespace {

// A VM that does not support this version makes GetEnv fail, which currentEnv logs and reports as
// a null environment.
constexpr jint kJniVersion = JNI_VERSION_1_4;
// The leading 'L' is absent because takeType has already consumed it when it compares.
constexpr std::string_view kStringClass = "java/lang/String;";

// A thread the backend attached to the VM leaves it when it ends: an attached thread that is
// gone still counts as a live Java thread, and the VM would wait for it at its own end.
struct ThreadAttachment {
    // Set only when currentEnv attached this thread itself. It stays null on a thread Java already
    // knew, which must not be detached here.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
// One per thread, destroyed on that thread as it ends, which is needed because DetachCurrentThread
// acts on the calling thread.
thread_local ThreadAttachment attachment;

// The kinds of value a host method takes or returns that the core can pass.
enum class JavaType { Void, Boolean, Int, Float, String, Object };

// For "(ILjava/lang/String;)V" the arguments are Int and String, and the result is Void.
struct ParsedSignature {
    std::vector<JavaType> arguments;
    JavaType result = JavaType::Void;
};

// One type at the front of `rest`, consumed; nullopt for a type the core cannot pass.
std::optional<JavaType> takeType(std::string_view& rest, bool isResult) {
    // Reached for a signature such as "()", where nothing follows the closing parenthesis.
    if (rest.empty()) return std::nullopt;
    char code = rest.front();
    rest.remove_prefix(1);
    switch (code) {
        case 'V':
            if (isResult) return JavaType::Void;
            return std::nullopt;
        case 'Z':
            return JavaType::Boolean;
        case 'I':
            return JavaType::Int;
        case 'F':
            return JavaType::Float;
        case 'L': {
            // For "Ljava/lang/String;I)V" rest is now "java/lang/String;I)V": end is 16, the first
            // 17 characters match kStringClass, and "I)V" is left for the next call.
            size_t end = rest.find(';');
            if (end == std::string_view::npos) return std::nullopt;
            bool isString = rest.substr(0, end + 1) == kStringClass;
            rest.remove_prefix(end + 1);
            if (isString) return JavaType::String;
            // Any other object only comes back as a result, which is then dropped.
            if (isResult) return JavaType::Object;
            return std::nullopt;
        }
        // Long, double, array and the other remaining types end here, which makes the whole
        // signature unusable.
        default:
            return std::nullopt;
    }
}

// The whole text has to be used up: a missing parenthesis, an unsupported type or anything after
// the result type gives nullopt. "(ZF)I" yields Boolean and Float as arguments and Int as the
// result.
std::optional<ParsedSignature> parseSignature(std::string_view signature) {
    if (signature.empty() || signature.front() != '(') return std::nullopt;
    signature.remove_prefix(1);
    ParsedSignature parsed;
    // Ends for any input, since takeType either removes at least one character or fails.
    while (!signature.empty() && signature.front() != ')') {
        std::optional<JavaType> type = takeType(signature, false);
        if (!type) return std::nullopt;
        parsed.arguments.push_back(*type);
    }
    if (signature.empty()) return std::nullopt;
    signature.remove_prefix(1);
    std::optional<JavaType> result = takeType(signature, true);
    if (!result || !signature.empty()) return std::nullopt;
    parsed.result = *result;
    return parsed;
}

// Deletes a local reference when it goes out of scope.
class LocalRef {
  public:
    // Takes over the reference, which may be null; the destructor then has nothing to delete.
    LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    // The source is emptied so that the reference is deleted once. Storing LocalRefs in a vector
    // needs this move, as copying is ruled out.
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(other.ref_) {
        other.ref_ = nullptr;
    }
    jobject get() const { return ref_; }

  private:
    JNIEnv* env_;
    jobject ref_;
};

// Clears a pending exception and gives its toString() text ("(no text)" when that fails);
// nullopt when none was pending.
std::optional<std::string> takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    // The exception is fetched before it is cleared, and cleared before the lookups below, because
    // JNI forbids most calls while one is pending.
    LocalRef thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string text = "(no text)";
    LocalRef type(env, env->GetObjectClass(thrown.get()));
    jmethodID toString =
        env->GetMethodID(static_cast<jclass>(type.get()), "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return text;
    }
    LocalRef description(env, env->CallObjectMethod(thrown.get(), toString));
    // toString() may throw in turn; that one is only dropped.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return text;
    }
    // toString() may return null without throwing; the placeholder text then stays.
    if (description.get()) text = javaText(env, static_cast<jstring>(description.get()));
    return text;
}

std::string describe(const JniMethod& method) {
    return method.classPath + "." + method.name + method.signature;
}

class JavaJniBackend : public JniBackend {
  public:
    explicit JavaJniBackend(JavaVM* vm) : vm_(vm) {}

    // Tells only that the class and method exist. A method taking a long is found here, yet
    // callStatic refuses it because its signature cannot be parsed.
    bool hasStaticMethod(const JniMethod& method) override {
        JNIEnv* env = currentEnv();
        if (!env) return false;
        jclass type = nullptr;
        if (!lookUp(env, method, type)) return false;
        env->DeleteLocalRef(type);
        return true;
    }

    // ok is false from the start, so every early return reports failure; it turns true only once
    // the method has returned without an exception.
    JniValue callStatic(const JniMethod& method, const std::vector<JniValue>& args,
                        bool& ok) override {
        ok = false;
        JNIEnv* env = currentEnv();
        if (!env) return {};
        std::optional<ParsedSignature> signature = parseSignature(method.signature);
        if (!signature) {
            log("jni: %s: a signature the core cannot pass", describe(method).c_str());
            return {};
        }
        // The JNI "A" calls read one jvalue for each parameter and are not told the length of the
        // array, so the counts must agree beforehand.
        if (signature->arguments.size() != args.size()) {
            log("jni: %s: %zu arguments given", describe(method).c_str(), args.size());
            return {};
        }
        jclass type = nullptr;
        std::optional<jmethodID> id = lookUp(env, method, type);
        if (!id) return {};
        LocalRef typeRef(env, type);

        // Owns the Java strings made for the arguments. It must outlive invoke, since values holds
        // only the bare references.
        std::vector<LocalRef> strings;
        strings.reserve(args.size());
        std::vector<jvalue> values(args.size());
        for (size_t i = 0; i < args.size(); ++i) {
            if (!convertArgument(env, signature->arguments[i], args[i], values[i], strings)) {
                log("jni: %s: argument %zu does not fit its type", describe(method).c_str(), i);
                return {};
            }
        }
        JniValue result =
            invoke(env, static_cast<jclass>(typeRef.get()), *id, signature->result, values.data());
        // A Java exception does not unwind C++ code; it stays pending until asked for, and the
        // result of such a call means nothing.
        if (std::optional<std::string> thrown = takeException(env)) {
            log("jni: %s threw %s", describe(method).c_str(), thrown->c_str());
            return {};
        }
        ok = true;
        return result;
    }

  private:
    // A JNIEnv belongs to one thread, so it is asked for at each call instead of being stored.
    // After the first attachment GetEnv succeeds directly.
    JNIEnv* currentEnv() {
        void* env = nullptr;
        jint got = vm_->GetEnv(&env, kJniVersion);
        if (got == JNI_EDETACHED) {
            got = vm_->AttachCurrentThread(&env, nullptr);
            if (got == JNI_OK) attachment.vm = vm_;
        }
        if (got != JNI_OK || !env) {
            log("jni: no Java environment on this thread (%d)", int(got));
            return nullptr;
        }
        return static_cast<JNIEnv*>(env);
    }

    // The method's id, with its class as a new local reference in `type`; nullopt (nothing
    // left pending, nothing left to delete) when either is missing.
    std::optional<jmethodID> lookUp(JNIEnv* env, const JniMethod& method, jclass& type) {
        type = env->FindClass(method.classPath.c_str());
        if (!type) {
            env->ExceptionClear();
            return std::nullopt;
        }
        jmethodID id = env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
        if (!id) {
            env->ExceptionClear();
            env->DeleteLocalRef(type);
            type = nullptr;
            return std::nullopt;
        }
        return id;
    }

    // Types must match exactly, with no conversion: a float given for an int parameter is refused.
    // False also means that a Java string could not be made.
    static bool convertArgument(JNIEnv* env, JavaType type, const JniValue& arg, jvalue& value,
                                std::vector<LocalRef>& strings) {
        switch (type) {
            case JavaType::Boolean:
                if (!std::holds_alternative<bool>(arg)) return false;
                value.z = std::get<bool>(arg) ? JNI_TRUE : JNI_FALSE;
                return true;
            case JavaType::Int:
                if (!std::holds_alternative<int32_t>(arg)) return false;
                value.i = std::get<int32_t>(arg);
                return true;
            case JavaType::Float:
                if (!std::holds_alternative<float>(arg)) return false;
                value.f = std::get<float>(arg);
                return true;
            case JavaType::String: {
                if (!std::holds_alternative<std::string>(arg)) return false;
                jstring text = newJavaString(env, std::get<std::string>(arg));
                if (!text) return false;
                // Handed to strings for deletion after the call; value.l only borrows it.
                strings.emplace_back(env, text);
                value.l = text;
                return true;
            }
            // takeType never yields Void or Object for an argument.
            default:
                return false;
        }
    }

    // JNI has a separate call function for each kind of result. An exception is left pending for
    // callStatic to take.
    static JniValue invoke(JNIEnv* env, jclass type, jmethodID id, JavaType result,
                           const jvalue* values) {
        switch (result) {
            case JavaType::Void:
                env->CallStaticVoidMethodA(type, id, values);
                return {};
            case JavaType::Boolean:
                return env->CallStaticBooleanMethodA(type, id, values) == JNI_TRUE;
            case JavaType::Int:
                return int32_t(env->CallStaticIntMethodA(type, id, values));
            case JavaType::Float:
                return float(env->CallStaticFloatMethodA(type, id, values));
            case JavaType::String: {
                LocalRef text(env, env->CallStaticObjectMethodA(type, id, values));
                // javaText makes JNI calls of its own and must not run with an exception pending.
                if (env->ExceptionCheck()) return {};
                return javaText(env, static_cast<jstring>(text.get()));
            }
            case JavaType::Object: {
                // The object is released unread, so the caller gets a default JniValue with ok
                // true.
                LocalRef dropped(env, env->CallStaticObjectMethodA(type, id, values));
                return {};
            }
        }
        return {};
    }

    JavaVM* vm_;
};

}  // namespace

// A null VM gives a null backend, which JniServices accepts and treats as having no host.
std::shared_ptr<JniBackend> makeJavaJniBackend(void* javaVM) {
    if (!javaVM) {
        log("jni: no Java VM; the host's methods stay out of reach");
        return nullptr;
    }
    return std::make_shared<JavaJniBackend>(static_cast<JavaVM*>(javaVM));
}

}  // namespace engine
