/*
 * Pins down which observers a NotificationCenter calls and in what order, above all when a
 * callback changes the registrations or posts again while a post is running. Fixture observers
 * append labels to one shared vector, so a single comparison checks both who ran and when. Each
 * fixture test has a center of its own, while the last test goes through the shared instance and a
 * real Node as owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/NotificationCenter.h"

namespace {

using engine::NotificationCenter;

class NotificationCenterTest : public ::testing::Test {
  protected:
    // An observer that writes its label into `calls`.
    void add(const void* owner, const std::string& name, const std::string& label) {
        // The label is copied into the callback, because the reference parameter is gone once add
        // returns.
        center.addObserver(owner, name, [this, label] { calls.push_back(label); });
    }
    NotificationCenter center;
    std::vector<std::string> calls;
    // Owners are only keys: three distinct addresses.
    int ownerA = 0, ownerB = 0, ownerC = 0;
};

using Calls = std::vector<std::string>;

TEST_F(NotificationCenterTest, ObserversOfTheNameRunInTheOrderTheyRegistered) {
    add(&ownerB, "go", "b");
    add(&ownerA, "go", "a");
    add(&ownerC, "other", "c");
    center.post("go");
    EXPECT_EQ(calls, (Calls{"b", "a"}));
}

TEST_F(NotificationCenterTest, AddingAgainReplacesTheCallbackInItsPlace) {
    add(&ownerA, "go", "a");
    add(&ownerB, "go", "b");
    // Owner and name together are the key: this second add keeps ownerA's first slot, so a2 still
    // runs before b and the count stays 2, not 3.
    add(&ownerA, "go", "a2");
    center.post("go");
    EXPECT_EQ(calls, (Calls{"a2", "b"}));
    EXPECT_EQ(center.observerCount("go"), 2u);
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringAPostIsNotCalled) {
    center.addObserver(&ownerA, "go", [&] {
        calls.push_back("a");
        // ownerB is still waiting for its turn in this same post, so running through a plain copy
        // of the list would wrongly call b.
        center.removeObserver(&ownerB, "go");
    });
    add(&ownerB, "go", "b");
    add(&ownerC, "go", "c");
    center.post("go");
    EXPECT_EQ(calls, (Calls{"a", "c"}));
}

TEST_F(NotificationCenterTest, ObserverMayRemoveItselfWhileItRuns) {
    std::string captured = "self";
    // The string is captured by value and so lives inside the callback object, which the first
    // line of the body unregisters while it runs.
    center.addObserver(&ownerA, "go", [&, captured] {
        center.removeAllObservers(&ownerA);
        // The callback's own state must still be alive here.
        calls.push_back(captured);
    });
    add(&ownerB, "go", "b");
    center.post("go");
    center.post("go");
    EXPECT_EQ(calls, (Calls{"self", "b", "b"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostRunsFromTheNextPost) {
    center.addObserver(&ownerA, "go", [&] {
        calls.push_back("a");
        // The second post runs this again and replaces b's callback in mid-post; b must still run
        // just once there.
        add(&ownerB, "go", "b");
    });
    center.post("go");
    EXPECT_EQ(calls, (Calls{"a"}));
    center.post("go");
    EXPECT_EQ(calls, (Calls{"a", "a", "b"}));
}

TEST_F(NotificationCenterTest, RemovingAnOwnerDropsAllItsNamesOnly) {
    add(&ownerA, "one", "a1");
    add(&ownerA, "two", "a2");
    add(&ownerB, "one", "b1");
    center.removeAllObservers(&ownerA);
    center.post("one");
    center.post("two");
    EXPECT_EQ(calls, (Calls{"b1"}));
    EXPECT_EQ(center.observerCount("two"), 0u);
}

TEST_F(NotificationCenterTest, RemovingOneNameKeepsTheOwnersOtherNames) {
    add(&ownerA, "one", "a1");
    add(&ownerA, "two", "a2");
    center.removeObserver(&ownerA, "one");
    center.post("one");
    center.post("two");
    EXPECT_EQ(calls, (Calls{"a2"}));
}

TEST_F(NotificationCenterTest, PostHookHearsEveryPostBeforeTheObservers) {
    center.setPostHook([&](const std::string& name) { calls.push_back("hook " + name); });
    add(&ownerA, "go", "a");
    center.post("go");
    // Nobody observes this name, so the hook cannot depend on finding an observer.
    center.post("nobody");
    EXPECT_EQ(calls, (Calls{"hook go", "a", "hook nobody"}));
}

TEST_F(NotificationCenterTest, PostFromInsideAnObserverRunsToTheEndFirst) {
    center.addObserver(&ownerA, "outer", [&] {
        calls.push_back("outer");
        // The inner post is delivered on the spot; a center that queued it would give outer,
        // outer2, inner.
        center.post("inner");
    });
    add(&ownerB, "inner", "inner");
    add(&ownerC, "outer", "outer2");
    center.post("outer");
    EXPECT_EQ(calls, (Calls{"outer", "inner", "outer2"}));
}

}  // namespace

TEST(NotificationCenterNodeOwner, ReleasedNodesObserversNeverRunAgain) {
    auto& center = NotificationCenter::instance();
    int calls = 0;
    {
        auto node = engine::Node::make();
        // The node's address is the key, and nothing here removes the observer by hand: the node's
        // release at the closing brace has to do it.
        center.addObserver(node.get(), "ping", [&calls] { ++calls; });
        center.post("ping");
    }
    center.post("ping");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount("ping"), 0u);
}
