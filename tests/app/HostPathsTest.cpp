// The folders a host hands the core are taken from the working folder once, as they arrive: a
// relative one would otherwise be looked for inside the art folder by whatever loads by name.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestPaths.h"
#include "app/CoreEntries.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;

// In `folder` for as long as it lives.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::string& folder) : was_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(was_); }

  private:
    fs::path was_;
};

TEST(HostPaths, RelativeFoldersBecomeAbsoluteAndTheWritableOneEndsWithASeparator) {
    core::resetProcessState();
    fs::path work;
    {
        WorkingFolder inWork(testing_support::makeTempDir("host-paths"));
        work = fs::current_path();  // as the system names it, links resolved
        ASSERT_TRUE(core::setPaths("data", "art"));
    }
    const engine::FileUtils& files = engine::FileUtils::instance();
    EXPECT_EQ(files.writablePath(), (work / "data/").string());
    EXPECT_EQ(files.assetRoot(), (work / "art/").string());
    EXPECT_TRUE(fs::is_directory(work / "data"));
}

}  // namespace
