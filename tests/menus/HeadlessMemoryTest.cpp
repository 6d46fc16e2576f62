// The main menu played for minutes without a window: the resident memory stays flat.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "ResidentMemory.h"

namespace {

constexpr int kWarmFrames = 500, kLongFrames = 8000;
constexpr double kAllowedGrowth = 1.1;

class HeadlessMainMenu : public menus_testing::MenusTest {};

TEST_F(HeadlessMainMenu, ResidentMemoryStaysFlatOverEightThousandFrames) {
    if (!testing_support::kResidentMemoryTellsLeaks) GTEST_SKIP() << "under the address sanitizer";
    openMainMenu();
    frames(kWarmFrames);
    const long warm = testing_support::residentBytes();
    frames(kLongFrames - kWarmFrames);
    const long later = testing_support::residentBytes();
    EXPECT_LE(double(later), kAllowedGrowth * double(warm))
        << "resident " << warm / 1024 << " KiB after " << kWarmFrames << " frames, " << later / 1024
        << " KiB after " << kLongFrames;
}

}  // namespace
