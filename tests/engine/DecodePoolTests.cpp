// The decode pool gives each file the result loadPng gives it, with any number of helpers (none
// on a one-core machine: the waiter decodes), and hands every job back once.
#include <gtest/gtest.h>

#include "DecodePool.h"
#include "TestPaths.h"
#include "engine/Image.h"
#include "engine/WorkerPool.h"

namespace {

// With every third file missing, files 2, 5, 8 and 11 fail to load and the other eight decode.
constexpr int kFiles = 12;

// Fills alpha with the shade as well, so the picture with shade 0 is wholly transparent.
engine::Image picture(int side, uint8_t shade) {
    engine::Image image;
    image.width = image.height = side;
    image.rgba.assign(size_t(side) * size_t(side) * 4, shade);
    return image;
}

class DecodePoolTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        for (int i = 0; i < kFiles; ++i) {
            // Every third file is missing.
            paths.push_back(folder + std::to_string(i) + ".png");
            if (i % 3 == 2) continue;
            // Side and shade both change with the index (file 4 is 12 pixels square with shade
            // 80), so a result handed to the wrong job cannot pass for the right one.
            ASSERT_TRUE(engine::savePng(picture(8 + i, uint8_t(i * 20)), paths.back(), true).ok);
        }
    }
    std::string folder = testing_support::makeTempDir("decode-pool");
    std::vector<std::string> paths;
};

TEST_P(DecodePoolTest, GivesEveryFileWhatLoadPngGives) {
    engine::WorkerPool workers(GetParam());
    engine::DecodePool pool(workers);
    EXPECT_EQ(workers.size(), GetParam());
    // All jobs are asked for before the first wait, so helpers can be at work on several at once.
    std::vector<std::shared_ptr<engine::DecodePool::Job>> jobs;
    for (const std::string& path : paths)
        jobs.push_back(pool.decode(path, 1));
    for (size_t i = 0; i < jobs.size(); ++i) {
        // A job's result and coverage are read only after this wait, since until then a helper may
        // still be writing them.
        pool.wait(*jobs[i]);
        const engine::ImageResult expected = engine::loadPng(paths[i]);
        EXPECT_EQ(jobs[i]->result.ok, expected.ok) << paths[i];
        EXPECT_EQ(jobs[i]->result.image.rgba, expected.image.rgba) << paths[i];
        // With where its pixels are, when there is a picture.
        ASSERT_EQ(jobs[i]->coverage != nullptr, expected.ok) << paths[i];
        // A missing file has no coverage to dereference; the check above has already made sure of
        // the null.
        if (expected.ok) {
            EXPECT_EQ(jobs[i]->coverage->parts, engine::measureCoverage(expected.image).parts);
        }
    }
}

TEST_P(DecodePoolTest, HandsBackEachJobOnceAsItIsDone) {
    engine::WorkerPool workers(GetParam());
    engine::DecodePool pool(workers);
    std::vector<std::shared_ptr<engine::DecodePool::Job>> unfinished, all;
    for (size_t i = 0; i < paths.size(); ++i)
        all.push_back(pool.decode(paths[i], i));  // later ones first
    unfinished = all;
    std::vector<std::shared_ptr<engine::DecodePool::Job>> handed;
    // The loop ends only because next() takes the job it returns out of `unfinished`.
    while (!unfinished.empty()) {
        handed.push_back(pool.next(unfinished));
        EXPECT_EQ(handed.back()->result.ok, handed.back()->result.error.empty());
    }
    // The order of finishing depends on the threads, so both lists are sorted by pointer. Equal
    // lists then mean that no job was lost or handed back twice.
    std::sort(handed.begin(), handed.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(handed, all);
}

INSTANTIATE_TEST_SUITE_P(Helpers, DecodePoolTest, ::testing::Values(0, 1, 3),
                         [](const auto& testCase) {
                             return std::to_string(testCase.param) + "helpers";
                         });

}  // namespace
