#pragma once
// The host's message channel: selectors registered by group and name on a target node, and the
// host's JSON messages delivered to them as a one-step action of the target, in the next frame.
// A registration never keeps its target alive; once the target is released the registration
// is dead and a message for it does nothing.
#include <jansson.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace hostmsg {

// The message's "calling_method_params", or null when it had none.
using Data = std::shared_ptr<json_t>;
using Selector = std::function<void(engine::Node* target, const Data& data)>;

void RemoveSelectorsInGroup(const std::string& group);
void AddSelector(const std::string& group, const std::string& name, Selector selector,
                 engine::Node* target);

// A member function of the target's class, called on the target.
template <class T>
void AddSelector(const std::string& group, const std::string& name,
                 void (T::*member)(engine::Node*, const Data&), T* target) {
    AddSelector(
        group, name,
        [member](engine::Node* node, const Data& data) {
            (static_cast<T*>(node)->*member)(node, data);
        },
        target);
}

// What became of a host message.
enum class Outcome {
    Delivered,  // a delivery to the first live registration of its name was started
    NotJson,    // the text does not parse
    NotAnObject,
    NoName,      // no "calling_method_name" text
    NoReceiver,  // nothing live is registered under the name
};
const char* outcomeText(Outcome outcome);

// The host's message: {"calling_method_name": NAME, "calling_method_params": ANY}. The first
// live registration of NAME gets it; anything else is dropped.
Outcome deliverMessage(const std::string& text);
// True when a delivery was started.
inline bool handleMessage(const std::string& text) {
    return deliverMessage(text) == Outcome::Delivered;
}

// Live registrations (tests, dumps), and forgetting them all (hosts that start over).
size_t registrationCount();
void clearRegistrations();

}  // namespace hostmsg
