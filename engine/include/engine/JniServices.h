#pragma once
// Calls from the core into the host application's static methods, looked up by class path,
// method name and signature. Behind one interface: the real JNI (when a Java host loaded the
// core) and an in-process table that desktop and replay hosts fill with their own handlers.
// A failed lookup means the call is skipped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace engine {

// An argument or result crossing to the host: nothing, bool, int, float or string.
using JniValue = std::variant<std::monostate, bool, int32_t, float, std::string>;

struct JniMethod {
    std::string classPath;  // "org/example/App"
    std::string name;
    std::string signature;  // "(Ljava/lang/String;)V"
    bool operator==(const JniMethod&) const = default;
    // Spelled out: libc++ before 16 has no <=> of strings to default it from.
    bool operator<(const JniMethod& other) const {
        return std::tie(classPath, name, signature) <
               std::tie(other.classPath, other.name, other.signature);
    }
};

class JniBackend {
  public:
    virtual ~JniBackend() = default;
    virtual bool hasStaticMethod(const JniMethod& method) = 0;
    // Calls it: the result (monostate for void), or monostate with ok false when it failed.
    virtual JniValue callStatic(const JniMethod& method, const std::vector<JniValue>& args,
                                bool& ok) = 0;
};

// The in-process host: handlers keyed by (class path, name, signature).
class JniTableBackend : public JniBackend {
  public:
    using Handler = std::function<JniValue(const std::vector<JniValue>& args)>;
    // Adding a method again replaces its handler; an empty handler removes it.
    void add(const JniMethod& method, Handler handler);
    void remove(const JniMethod& method);
    bool hasStaticMethod(const JniMethod& method) override;
    JniValue callStatic(const JniMethod& method, const std::vector<JniValue>& args,
                        bool& ok) override;

  private:
    std::map<JniMethod, Handler> handlers_;
};

class JniServices {
  public:
    static JniServices& instance();

    // The real backend also keeps the Java VM (opaque here: jni.h is not an engine header).
    // A new backend (or none) logs its skipped methods afresh.
    void setBackend(std::shared_ptr<JniBackend> backend);
    JniBackend* backend() const { return backend_.get(); }
    void setJavaVM(void* vm) { javaVM_ = vm; }
    void* getJavaVM() const { return javaVM_; }

    bool hasStaticMethod(const JniMethod& method) const;
    // Skipped (ok false, logged once per method) when there is no backend or no such method.
    // A call that the backend reports failed is logged once per method too.
    JniValue callStatic(const JniMethod& method, const std::vector<JniValue>& args = {},
                        bool* ok = nullptr);

  private:
    void logOnce(const JniMethod& method, const char* what);

    std::shared_ptr<JniBackend> backend_;
    std::set<JniMethod> logged_;
    void* javaVM_ = nullptr;
};

}  // namespace engine
