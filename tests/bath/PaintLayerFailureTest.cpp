// A bath whose paint layer cannot be made (no GL context while it is made) is never shown: the
// game goes on to character select, whose pictures open the bath again once it can be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BathFixture.h"
#include "NoCurrentContext.h"

namespace {

using namespace bath_testing;

constexpr engine::Vec2 kHome{57, 704};
constexpr int kPageTurnAndOne = 31;

TEST_P(BathTest, WithoutItsPaintLayerTheGameGoesOnToCharacterSelect) {
    touch(kHome);
    frames(1);
    ASSERT_EQ(runningLayer(), "level_sel");
    logLines.clear();
    {
        testing_support::NoCurrentContext noContext;
        touch(GetParam().onCharacterSelect);
    }
    frames(kPageTurnAndOne);
    EXPECT_EQ(runningLayer(), "level_sel");
    const std::string line =
        std::string("screen ") + layerClass() + ": paint layer failed, going on to level_sel";
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), line), 1);

    touch(GetParam().onCharacterSelect);
    frames(kPageTurnAndOne);
    EXPECT_EQ(runningLayer(), layerClass());
}

}  // namespace
