/*
 * Routes calls to static Java methods to whichever backend is set, and provides a table backend
 * that answers from registered handlers instead of a VM. JniServices asks whether a method exists
 * before calling it, so a missing host or method is skipped with a log line. Each method's trouble
 * is logged once until the backend is set again.
 */
#include "engine/JniServices.h"

#include "engine/Log.h"

namespace engine {

void JniTableBackend::add(const JniMethod& method, Handler handler) {
    // An empty handler means removal, so the table never holds an entry that cannot be called.
    if (!handler) {
        remove(method);
        return;
    }
    handlers_[method] = std::move(handler);
}

void JniTableBackend::remove(const JniMethod& method) {
    handlers_.erase(method);
}

bool JniTableBackend::hasStaticMethod(const JniMethod& method) {
    return handlers_.count(method) != 0;
}

JniValue JniTableBackend::callStatic(const JniMethod& method, const std::vector<JniValue>& args,
                                     bool& ok) {
    auto found = handlers_.find(method);
    ok = found != handlers_.end();
    if (!ok) return {};
    // A copy, so that a handler which removes or replaces itself is not destroyed mid-call.
    Handler handler = found->second;
    return handler(args);
}

JniServices& JniServices::instance() {
    static JniServices services;
    return services;
}

void JniServices::setBackend(std::shared_ptr<JniBackend> backend) {
    backend_ = std::move(backend);
    logged_.clear();
}

bool JniServices::hasStaticMethod(const JniMethod& method) const {
    return backend_ && backend_->hasStaticMethod(method);
}

JniValue JniServices::callStatic(const JniMethod& method, const std::vector<JniValue>& args,
                                 bool* ok) {
    bool called = false;
    JniValue result;
    // Held for the call, so that a handler which swaps the backend does not pull it from under us.
    std::shared_ptr<JniBackend> backend = backend_;
    if (!backend)
        logOnce(method, "no host to call; skipped");
    else if (!backend->hasStaticMethod(method))
        logOnce(method, "not found; skipped");
    else {
        result = backend->callStatic(method, args, called);
        if (!called) logOnce(method, "failed");
    }
    // ok may be null. The returned value alone cannot tell a void result from a failure.
    if (ok) *ok = called;
    return called ? result : JniValue{};
}

void JniServices::logOnce(const JniMethod& method, const char* what) {
    // The key is the method alone, so a later failure of another kind is not logged either.
    if (!logged_.insert(method).second) return;
    log("jni: static method %s.%s%s: %s", method.classPath.c_str(), method.name.c_str(),
        method.signature.c_str(), what);
}

}  // namespace engine
