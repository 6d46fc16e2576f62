// The main menu played for minutes without a window: the resident memory stays flat.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "ResidentMemory.h"

namespace {

class HeadlessMainMenu : public menus_testing::MenusTest {};

TEST_F(HeadlessMainMenu, ResidentMemoryStaysFlatOverEightThousandFrames) {
    if (!testing_support::kResidentMemoryTellsLeaks) GTEST_SKIP() << "under a sanitizer";
    openMainMenu();
    EXPECT_TRUE(testing_support::residentMemoryStaysFlat(frames));
}

}  // namespace
