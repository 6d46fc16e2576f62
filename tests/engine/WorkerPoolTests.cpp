// The engine's one set of worker threads: every task runs, serial tasks one at a time in their
// order, a fan-out returns with its work done, and the threads end at a join, at a size change
// and at the process reset, and start again with the next task.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/WorkerPool.h"

namespace {

constexpr int kTasks = 200;

// The parameter is the number of helper threads. Zero is included because the pool must then do
// the same work without any.
class WorkerPoolTest : public ::testing::TestWithParam<int> {};

TEST_P(WorkerPoolTest, RunsEveryPostedTaskByTheJoin) {
    engine::WorkerPool pool(GetParam());
    std::atomic<int> ran{0};
    for (int i = 0; i < kTasks; ++i)
        pool.post([&] { ++ran; });
    // The tasks refer to locals declared after the pool, which are destroyed before it, so all of
    // them must have run by here.
    pool.join();
    EXPECT_EQ(ran, kTasks);
}

TEST_P(WorkerPoolTest, RunsSerialTasksOneAtATimeInTheirOrder) {
    engine::WorkerPool pool(GetParam());
    std::vector<int> order;
    std::atomic<int> inside{0}, mostInside{0};
    std::atomic<int> other{0};
    for (int i = 0; i < kTasks; ++i) {
        pool.postSerial([&, i] {
            const int now = ++inside;
            if (now > mostInside) mostInside = now;
            order.push_back(i);  // only one serial task at a time may touch it
            // Yielding while still counted as inside gives other threads a chance to overlap, so a
            // broken order would be more likely to show.
            std::this_thread::yield();
            --inside;
        });
        // Ordinary tasks are mixed in between, so the serial ones have to keep their order while
        // helpers are busy with other work.
        pool.post([&] { ++other; });
    }
    pool.join();
    std::vector<int> expected;
    for (int i = 0; i < kTasks; ++i)
        expected.push_back(i);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(mostInside, 1);
    EXPECT_EQ(other, kTasks);
}

TEST_P(WorkerPoolTest, FanOutReturnsWithItsSharedWorkDone) {
    engine::WorkerPool pool(GetParam());
    std::atomic<int> next{0}, done{0};
    // With zero helpers the count must still reach 200, so the calling thread has to take part in
    // the work.
    pool.run(GetParam(), [&] {
        // Each index goes to exactly one runner, so 0 to 199 give 200 increments. Every runner
        // then takes one number too many and stops, which leaves next above 200 but not done.
        while (next++ < kTasks)
            ++done;
    });
    EXPECT_EQ(done, kTasks);
}

INSTANTIATE_TEST_SUITE_P(Helpers, WorkerPoolTest, ::testing::Values(0, 1, 4),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param) + "helpers";
                         });

TEST(WorkerPool, LeavesTheLastCoreToTheCallerAndStaysSmall) {
    // The standard library may report 0 cores when it cannot tell, so that input must give no
    // helpers and not a negative count.
    EXPECT_EQ(engine::WorkerPool::helpersForCores(0), 0);
    EXPECT_EQ(engine::WorkerPool::helpersForCores(1), 0);
    EXPECT_EQ(engine::WorkerPool::helpersForCores(2), 1);
    EXPECT_EQ(engine::WorkerPool::helpersForCores(64), 11);
}

TEST(WorkerPool, StartsItsThreadsWithTheFirstTaskAndEndsThemAtAJoin) {
    engine::WorkerPool pool(3);
    EXPECT_EQ(pool.running(), 0);
    std::atomic<int> ran{0};
    pool.post([&] { ++ran; });
    // One task is enough to start all three threads, not just one.
    EXPECT_EQ(pool.running(), 3);
    pool.join();
    EXPECT_EQ(pool.running(), 0);
    EXPECT_EQ(ran, 1);
    pool.post([&] { ++ran; });
    EXPECT_EQ(pool.running(), 3);
    pool.join();
    EXPECT_EQ(ran, 2);
}

TEST(WorkerPool, ASizeChangeTakesEffectWithTheNextTask) {
    engine::WorkerPool pool(2);
    pool.post([] {});
    EXPECT_EQ(pool.running(), 2);
    pool.setSize(0);
    // The old threads are gone as soon as the size changes; the new number starts only with a
    // later task.
    EXPECT_EQ(pool.running(), 0);
    std::thread::id ranOn;
    pool.post([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());  // no helper: on the caller, at once
    EXPECT_EQ(pool.running(), 0);
    pool.setSize(5);
    EXPECT_EQ(pool.size(), 5);
    pool.post([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(pool.running(), 5);
    // The join also makes the plain, non-atomic ranOn readable here, as the helper's write is
    // complete by then.
    pool.join();
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(WorkerPool, TheSharedThreadsAreJoinedByTheProcessReset) {
    engine::WorkerPool& shared = engine::WorkerPool::shared();
    // The shared pool outlives this test, so its size is kept and put back at the end.
    const int size = shared.size();
    shared.setSize(2);
    std::atomic<bool> ran{false};
    shared.postSerial([&] { ran = true; });
    EXPECT_EQ(shared.running(), 2);
    engine::Director::instance().reset();
    EXPECT_TRUE(ran);
    EXPECT_EQ(shared.running(), 0);
    shared.setSize(size);
}

}  // namespace
