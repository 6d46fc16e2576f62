// A host sets how many worker threads the core runs beside its game thread.
#include <gtest/gtest.h>

#include <thread>

#include "app/CoreEntries.h"
#include "engine/WorkerPool.h"

namespace {

class WorkerThreads : public ::testing::Test {
  protected:
    // The pool is shared by the whole process, so each test puts back the number of helpers that
    // suits this machine.
    void TearDown() override {
        core::setWorkerThreads(
            engine::WorkerPool::helpersForCores(int(std::thread::hardware_concurrency())));
    }
};

TEST_F(WorkerThreads, NoneMeansEveryJobRunsOnTheCaller) {
    core::setWorkerThreads(0);
    std::thread::id ranOn;
    // With no helpers, post() runs the job before it returns, so ranOn can be read without a join.
    engine::WorkerPool::shared().post([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(engine::WorkerPool::shared().running(), 0);
}

TEST_F(WorkerThreads, SomeMeansJobsRunBesideTheCaller) {
    core::setWorkerThreads(2);
    std::thread::id ranOn;
    engine::WorkerPool::shared().post([&] { ranOn = std::this_thread::get_id(); });
    // Waits for the job, which writes ranOn by reference from another thread.
    engine::WorkerPool::shared().join();
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(engine::WorkerPool::shared().size(), 2);
}

}  // namespace
