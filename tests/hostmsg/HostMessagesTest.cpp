// The host's message channel: registration, removal, parsing and delivery in the next frame,
// and a registration that outlives its target.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "hostmsg/HostMessages.h"

namespace {

constexpr const char* kGroup = "HelloWorldSelectors";
constexpr const char* kName = "ChangeLabelSelector";
// Only the method name travels in the message, never the group, so a registration made under
// another group with the same name receives it too.
constexpr const char* kMessage = R"({"calling_method_name":"ChangeLabelSelector"})";

class Receiver : public engine::Layer {
  public:
    void ChangeLabelSelector(engine::Node* node, const hostmsg::Data& data) {
        calls.push_back(node);
        lastData = data;
    }
    std::vector<engine::Node*> calls;
    // Null before the first call and null again after a message without params, so a test that
    // expects null must also look at calls to know that the selector ran.
    hostmsg::Data lastData;
};

class HostMessages : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registrations outlive a fixture object, so they are cleared both before and after each
        // test; one left over would take the next test's message or upset its registration count.
        hostmsg::clearRegistrations();
        receiver = engine::Node::make<Receiver>();
        runLayer(receiver);
    }
    void TearDown() override {
        hostmsg::clearRegistrations();
        EngineTest::TearDown();
    }
    // Removes the group before adding. The first registration of a name gets the message, so
    // without the removal an earlier target would keep receiving it in place of this one.
    void registerReceiver(Receiver* target) {
        hostmsg::RemoveSelectorsInGroup(kGroup);
        hostmsg::AddSelector(kGroup, kName, &Receiver::ChangeLabelSelector, target);
    }
    std::shared_ptr<Receiver> receiver;
};

TEST_F(HostMessages, DeliverToTheTargetDuringTheNextFrame) {
    registerReceiver(receiver.get());
    // True means that the message was matched and accepted, not that the selector has run; the
    // call itself waits for the next frame.
    EXPECT_TRUE(hostmsg::handleMessage(kMessage));
    EXPECT_TRUE(receiver->calls.empty()) << "not before the frame";
    frames(1);
    EXPECT_EQ(receiver->calls, std::vector<engine::Node*>{receiver.get()});
    EXPECT_EQ(receiver->lastData, nullptr);
}

TEST_F(HostMessages, HandTheParamsToTheSelector) {
    registerReceiver(receiver.get());
    hostmsg::handleMessage(R"({"calling_method_name":"ChangeLabelSelector",
                              "calling_method_params":{"level":3}})");
    frames(1);
    ASSERT_NE(receiver->lastData, nullptr);
    EXPECT_EQ(json_integer_value(json_object_get(receiver->lastData.get(), "level")), 3);
}

TEST_F(HostMessages, DropWhatDoesNotParseOrNamesNothingRegistered) {
    registerReceiver(receiver.get());
    // In order: empty text, text that is no JSON, a name that nothing registered, a name that is
    // not a string, an array instead of an object, and an object without a name. The frame
    // afterwards shows that a refused message left no call waiting.
    for (const char* text : {"", "not json", R"({"calling_method_name":"Other"})",
                             R"({"calling_method_name":7})", "[1,2]", R"({"x":1})"})
        EXPECT_FALSE(hostmsg::handleMessage(text)) << text;
    frames(1);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(HostMessages, GoToTheFirstRegistrationOnlyAndNoneAfterTheGroupIsRemoved) {
    auto second = engine::Node::make<Receiver>();
    receiver->addChild(second);
    hostmsg::AddSelector(kGroup, kName, &Receiver::ChangeLabelSelector, receiver.get());
    hostmsg::AddSelector(kGroup, kName, &Receiver::ChangeLabelSelector, second.get());
    hostmsg::handleMessage(kMessage);
    frames(1);
    EXPECT_EQ(receiver->calls.size(), 1u);
    EXPECT_TRUE(second->calls.empty());

    hostmsg::RemoveSelectorsInGroup(kGroup);
    EXPECT_FALSE(hostmsg::handleMessage(kMessage));
    EXPECT_EQ(hostmsg::registrationCount(), 0u);
}

TEST_F(HostMessages, RemoveOnlyTheNamedGroup) {
    hostmsg::AddSelector("OtherSelectors", kName, &Receiver::ChangeLabelSelector, receiver.get());
    hostmsg::RemoveSelectorsInGroup(kGroup);
    EXPECT_EQ(hostmsg::registrationCount(), 1u);
    EXPECT_TRUE(hostmsg::handleMessage(kMessage));
    frames(1);
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(HostMessages, RefuseATargetThatNoSharedPointerOwns) {
    Receiver loose;  // nothing could tell when it goes
    // An object on the stack has no shared owner whose end could be watched, so AddSelector adds
    // nothing and the message then finds no registration.
    hostmsg::AddSelector(kGroup, kName, &Receiver::ChangeLabelSelector, &loose);
    EXPECT_EQ(hostmsg::registrationCount(), 0u);
    EXPECT_FALSE(hostmsg::handleMessage(kMessage));
}

TEST_F(HostMessages, NeverReachAReleasedTarget) {
    std::weak_ptr<Receiver> watched = receiver;
    registerReceiver(receiver.get());
    // The target's scene is replaced and released; its registration stays in the group.
    runLayer(engine::Node::make<engine::Layer>());
    // The fixture's own pointer has to go as well, or the receiver would survive the scene change
    // and the test would prove nothing.
    receiver.reset();
    frames(1);
    ASSERT_TRUE(watched.expired()) << "a registration must not keep its target alive";
    EXPECT_FALSE(hostmsg::handleMessage(kMessage));
    frames(1);
    EXPECT_EQ(hostmsg::registrationCount(), 0u);
}

TEST_F(HostMessages, DieWithATargetReplacedBeforeTheFrame) {
    int calls = 0;
    // The count lives in a local variable, not in the receiver, because the receiver is gone by
    // the time it is read.
    hostmsg::AddSelector(
        kGroup, kName, [&calls](engine::Node*, const hostmsg::Data&) { ++calls; }, receiver.get());
    std::weak_ptr<Receiver> watched = receiver;
    // The target is still alive here, so the message is accepted; by the time its call is due the
    // target has been released, and the call is dropped.
    EXPECT_TRUE(hostmsg::handleMessage(kMessage));
    runLayer(engine::Node::make<engine::Layer>());  // the old scene leaves in this frame
    receiver.reset();
    frames(1);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(calls, 0);
}

}  // namespace
