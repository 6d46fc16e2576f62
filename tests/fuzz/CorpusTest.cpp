// Every file of a fuzz target's seed corpus through the target's own entry, in the ordinary
// build: the corpora keep passing without libFuzzer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

TEST(SeedCorpus, EveryFilePassesTheTargetsChecks) {
    size_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(FUZZ_CORPUS_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            0);
        ++files;
    }
    EXPECT_GT(files, 0u) << "an empty corpus checks nothing";
}

}  // namespace
