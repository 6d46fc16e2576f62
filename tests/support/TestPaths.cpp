#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/FileUtils.h"

namespace testing_support {
namespace {

// Temporary folders go when what made them passed, and stay, said where, when it failed: a
// folder made during a test belongs to that test; one made outside any (a suite's set-up, a
// benchmark) belongs to the program.
class TempFolders : public testing::EmptyTestEventListener {
  public:
    static TempFolders& instance() {
        static TempFolders* folders = [] {
            auto* made = new TempFolders;
            // GoogleTest owns its listeners and deletes them at exit.
            testing::UnitTest::GetInstance()->listeners().Append(made);
            return made;
        }();
        return *folders;
    }

    void add(const std::string& folder) {
        std::lock_guard lock(mutex_);
        (testing::UnitTest::GetInstance()->current_test_info() ? ofTest_ : ofProgram_)
            .push_back(folder);
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        settle(ofTest_, !test.result()->Failed(),
               std::string(test.test_suite_name()) + "." + test.name());
    }
    void OnTestProgramEnd(const testing::UnitTest& unit) override {
        settle(ofProgram_, !unit.Failed(), "a test of this program");
    }
    // Benchmarks run no tests: their folders go when they end.
    ~TempFolders() override { settle(ofProgram_, true, ""); }

  private:
    void settle(std::vector<std::string>& folders, bool passed, const std::string& owner) {
        std::lock_guard lock(mutex_);
        for (const std::string& folder : folders) {
            if (passed) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            } else {
                std::printf("kept %s: %s failed\n", folder.c_str(), owner.c_str());
            }
        }
        folders.clear();
    }

    std::mutex mutex_;
    std::vector<std::string> ofTest_, ofProgram_;
};

}  // namespace

std::string makeTempDir(const std::string& prefix) {
    std::string pattern = engine::freshFolderPattern(prefix);
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    TempFolders::instance().add(pattern);
    return pattern + "/";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace testing_support
