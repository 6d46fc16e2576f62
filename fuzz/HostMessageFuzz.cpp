// The host's message channel: any text the host sends is parsed, looked up and, when it names
// the registered receiver, delivered in the next frame, once; after the receiver is released
// the same text reaches nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzExpect.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "hostmsg/HostMessages.h"

namespace {

constexpr const char* kGroup = "FuzzSelectors";
constexpr const char* kName = "ChangeLabelSelector";
constexpr int kFramesAfterDelivery = 2;

class Receiver : public engine::Layer {
  public:
    void receive(engine::Node*, const hostmsg::Data& data) {
        ++calls;
        // Walks whatever the params hold, as a selector reading them would.
        if (data) std::free(json_dumps(data.get(), JSON_ENCODE_ANY));
    }
    int calls = 0;
};

void runFrames(int n) {
    for (int i = 0; i < n; ++i)
        engine::Director::instance().mainLoop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Director& director = engine::Director::instance();
    director.reset();
    hostmsg::clearRegistrations();

    auto receiver = engine::Node::make<Receiver>();
    auto scene = engine::Scene::create();
    scene->addChild(receiver);
    director.replaceScene(scene);
    runFrames(1);
    hostmsg::AddSelector(kGroup, kName, &Receiver::receive, receiver.get());

    const hostmsg::Outcome outcome = hostmsg::deliverMessage(text);
    fuzz::expect(receiver->calls == 0, "nothing is delivered before the next frame");
    runFrames(kFramesAfterDelivery);
    fuzz::expect(receiver->calls == (outcome == hostmsg::Outcome::Delivered ? 1 : 0),
                 "a delivered message reaches its receiver once, any other none");

    receiver->removeFromParent();
    director.reset();
    scene.reset();
    receiver.reset();
    fuzz::expect(hostmsg::deliverMessage(text) != hostmsg::Outcome::Delivered,
                 "a released receiver gets nothing");
    fuzz::expect(hostmsg::registrationCount() == 0, "a released receiver's registration is dead");
    return 0;
}
