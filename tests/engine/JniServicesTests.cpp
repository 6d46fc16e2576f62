/*
 * Exercises static method calls that go by class, name and signature to handlers in a table, with
 * no Java machine involved. The fixture gives a JniServices object a JniTableBackend; tests add
 * handlers to the table and then call through the services. A call that finds no handler must
 * return an empty value, clear the ok flag and log once for that method.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/JniServices.h"

namespace {

using engine::JniMethod;
using engine::JniServices;
using engine::JniTableBackend;
using engine::JniValue;
using testing_support::LogCapture;

const JniMethod kShow{"org/example/App", "show", "(Ljava/lang/String;)V"};
// Differs from kShow in its signature alone, and kOtherClassShow differs in its class alone, so
// each part of the key is tested by itself.
const JniMethod kShowCount{"org/example/App", "show", "(I)V"};
const JniMethod kOtherClassShow{"org/example/Other", "show", "(Ljava/lang/String;)V"};
const JniMethod kAdd{"org/example/App", "add", "(II)I"};

class JniServicesTest : public ::testing::Test {
  protected:
    // The table exists by now because members are built before SetUp runs. The test keeps its own
    // pointer to it, so handlers can be added or removed after the services have it.
    void SetUp() override { services.setBackend(table); }
    JniServices services;
    std::shared_ptr<JniTableBackend> table = std::make_shared<JniTableBackend>();
};

TEST_F(JniServicesTest, MethodsAreKeyedByClassNameAndSignature) {
    std::vector<std::string> called;
    table->add(kShow, [&](const auto&) {
        called.push_back("string");
        return JniValue{};
    });
    table->add(kShowCount, [&](const auto&) {
        called.push_back("int");
        return JniValue{};
    });
    EXPECT_TRUE(services.hasStaticMethod(kShow));
    EXPECT_FALSE(services.hasStaticMethod(kOtherClassShow));
    // Called in the opposite order to the registration, so the recorded list shows that the
    // signature picked the handler.
    services.callStatic(kShowCount, {int32_t(3)});
    services.callStatic(kShow, {std::string("hi")});
    EXPECT_EQ(called, (std::vector<std::string>{"int", "string"}));
}

TEST_F(JniServicesTest, HandlerGetsTheArgumentsAndGivesTheResult) {
    table->add(kAdd, [](const std::vector<JniValue>& args) {
        return JniValue{std::get<int32_t>(args.at(0)) + std::get<int32_t>(args.at(1))};
    });
    // Starts as the opposite of the expected outcome, so the check passes only if the call really
    // sets it. The tests of skipped calls start from true for the same reason.
    bool ok = false;
    JniValue result = services.callStatic(kAdd, {int32_t(2), int32_t(40)}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(result, JniValue{int32_t(42)});
}

TEST_F(JniServicesTest, MissingMethodIsSkippedAndLoggedOncePerMethod) {
    LogCapture logs;
    bool ok = true;
    EXPECT_EQ(services.callStatic(kShow, {std::string("hi")}, &ok), JniValue{});
    EXPECT_FALSE(ok);
    // The same method a second time, with other arguments: the line count must stay at one. The ok
    // pointer may be left out.
    services.callStatic(kShow, {std::string("again")});
    EXPECT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines.at(0).find("org/example/App.show(Ljava/lang/String;)V"), std::string::npos)
        << logs.lines.at(0);
    services.callStatic(kShowCount, {int32_t(1)});
    EXPECT_EQ(logs.lines.size(), 2u) << "another signature is another method";
}

TEST_F(JniServicesTest, WithoutABackendEveryCallIsSkipped) {
    services.setBackend(nullptr);
    LogCapture logs;
    bool ok = true;
    services.callStatic(kShow, {}, &ok);
    services.callStatic(kShow, {});
    EXPECT_FALSE(ok);
    EXPECT_FALSE(services.hasStaticMethod(kShow));
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(JniServicesTest, RemovedOrEmptyHandlerMeansNoMethod) {
    table->add(kShow, [](const auto&) { return JniValue{}; });
    table->add(kAdd, [](const auto&) { return JniValue{int32_t(1)}; });
    table->remove(kShow);
    // Adding an empty handler over an existing one has to leave the method absent, not present and
    // impossible to call.
    table->add(kAdd, {});
    EXPECT_FALSE(services.hasStaticMethod(kShow));
    EXPECT_FALSE(services.hasStaticMethod(kAdd));
}

TEST_F(JniServicesTest, HandlerMayRemoveItselfWhileItRuns) {
    std::string label = "still alive";
    std::string seen;
    // The label is captured by value, so it lives inside the handler object itself. Reading it
    // after the removal works only if the running handler is kept alive until it returns.
    table->add(kShow, [&, label](const auto&) {
        table->remove(kShow);
        seen = label;  // the handler's own state, after its removal
        return JniValue{};
    });
    bool ok = false;
    services.callStatic(kShow, {}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(seen, "still alive");
    EXPECT_FALSE(services.hasStaticMethod(kShow));
}

}  // namespace
