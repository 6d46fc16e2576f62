#include "hostmsg/HostMessages.h"

#include <algorithm>
#include <vector>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace hostmsg {
namespace {

struct Registration {
    std::string group, name;
    Selector selector;
    std::weak_ptr<engine::Node> target;
};

std::vector<Registration>& registrations() {
    static std::vector<Registration> list;
    return list;
}

void dropDead() {
    auto& list = registrations();
    std::erase_if(list, [](const Registration& r) { return r.target.expired(); });
}

Data paramsOf(json_t* message) {
    json_t* params = json_object_get(message, "calling_method_params");
    if (!params) return nullptr;
    return Data(json_incref(params), [](json_t* value) { json_decref(value); });
}

}  // namespace

void RemoveSelectorsInGroup(const std::string& group) {
    std::erase_if(registrations(), [&](const Registration& r) { return r.group == group; });
}

void AddSelector(const std::string& group, const std::string& name, Selector selector,
                 engine::Node* target) {
    if (!target || !selector) return;
    dropDead();
    // A node not held by a shared pointer could not be watched; refuse rather than dangle.
    std::weak_ptr<engine::Node> watched = target->weak_from_this();
    if (watched.expired()) {
        engine::log("hostmsg: %s needs a target owned by the scene graph", name.c_str());
        return;
    }
    registrations().push_back({group, name, std::move(selector), std::move(watched)});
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
    json_t* message = json_loadb(text.data(), text.size(), 0, &error);
    if (!message) return Outcome::NotJson;
    Outcome outcome = Outcome::NoReceiver;
    const char* name = json_string_value(json_object_get(message, "calling_method_name"));
    if (!json_is_object(message)) {
        outcome = Outcome::NotAnObject;
    } else if (!name) {
        outcome = Outcome::NoName;
    } else {
        dropDead();
        for (const Registration& r : registrations()) {
            if (r.name != name) continue;
            std::shared_ptr<engine::Node> target = r.target.lock();
            Selector selector = r.selector;
            Data data = paramsOf(message);
            // The action dies with its target, so the call never reaches a released node.
            engine::Node* node = target.get();
            node->runAction(engine::Sequence::create(
                engine::CallFunc::create([node, selector, data] { selector(node, data); })));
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
