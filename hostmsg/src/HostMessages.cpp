/*
 * Keeps one process-wide list of selectors bound to nodes and turns a JSON text into a call queued
 * on a node. AddSelector() appends to the list, and deliverMessage() searches it from the front
 * and starts an action on the first match. Registrations of released nodes stay listed until the
 * next call that purges them. The list has no lock, so its callers must not run at the same time.
 */
#include "hostmsg/HostMessages.h"

#include <algorithm>
#include <vector>

#include "engine/Actions.h"
#include "engine/Bound.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace hostmsg {
namespace {

// The call is bound to its target: once the target is released the registration is dead,
// and `target` is only followed while it is live.
struct Registration {
    std::string group, name;
    engine::Node* target;
    engine::Bound<void(const Data&)> call;
};

std::vector<Registration>& registrations() {
    static std::vector<Registration> list;
    return list;
}

void dropDead() {
    auto& list = registrations();
    std::erase_if(list, [](const Registration& r) { return !r.call.isLive(); });
}

Data paramsOf(json_t* message) {
    json_t* params = json_object_get(message, "calling_method_params");
    if (!params) return nullptr;
    // json_object_get() only lends the value. The extra reference keeps the params alive after
    // deliverMessage() drops the message, and the deleter gives it back when the last copy of Data
    // goes.
    return Data(json_incref(params), [](json_t* value) { json_decref(value); });
}

}  // namespace

// A delivery already started holds its own copy of the call, so removing the group does not take
// that action back.
void RemoveSelectorsInGroup(const std::string& group) {
    std::erase_if(registrations(), [&](const Registration& r) { return r.group == group; });
}

void AddSelector(const std::string& group, const std::string& name, Selector selector,
                 engine::Node* target) {
    if (!target || !selector) return;
    dropDead();
    // A node not held by a shared pointer could not be watched; refuse rather than dangle.
    if (target->weak_from_this().expired()) {
        engine::log("hostmsg: %s needs a target owned by the scene graph", name.c_str());
        return;
    }
    engine::Bound<void(const Data&)> call(
        target,
        [target, selector = std::move(selector)](const Data& data) { selector(target, data); });
    // An equal group and name is not replaced: both entries stay, and the earlier one gets the
    // messages while it lives.
    registrations().push_back({group, name, target, std::move(call)});
}

const char* outcomeText(Outcome outcome) {
    switch (outcome) {
        case Outcome::Delivered:
            return "delivered";
        case Outcome::NotJson:
            return "not JSON";
        case Outcome::NotAnObject:
            return "not a JSON object";
        case Outcome::NoName:
            return "no calling_method_name";
        case Outcome::NoReceiver:
            return "no receiver for its calling_method_name";
    }
    return "?";
}

Outcome deliverMessage(const std::string& text) {
    json_error_t error;
    // Without a flag for bare values jansson accepts only an array or object at the top, so "5"
    // ends as NotJson while "[1]" parses and ends as NotAnObject.
    json_t* message = json_loadb(text.data(), text.size(), 0, &error);
    if (!message) return Outcome::NotJson;
    Outcome outcome = Outcome::NoReceiver;
    // On a non-object both calls simply give null, so this may precede the type check. The name
    // belongs to the message and is valid only until json_decref().
    const char* name = json_string_value(json_object_get(message, "calling_method_name"));
    if (!json_is_object(message)) {
        outcome = Outcome::NotAnObject;
    } else if (!name) {
        outcome = Outcome::NoName;
    } else {
        // Must come before the loop, which follows the plain target pointers.
        dropDead();
        for (const Registration& r : registrations()) {
            // The group plays no part: with one name in two groups, the earlier registration gets
            // the message.
            if (r.name != name) continue;
            // Delivered in the next frame, as an action of the target.
            r.target->runAction(engine::Sequence::create(engine::CallFunc::create(
                [call = r.call, data = paramsOf(message)] { call(data); })));
            outcome = Outcome::Delivered;
            break;
        }
    }
    json_decref(message);
    return outcome;
}

size_t registrationCount() {
    dropDead();
    return registrations().size();
}

void clearRegistrations() {
    registrations().clear();
}

}  // namespace hostmsg
