/*
 * Checks that a GL context is current just while its owner lives: none before, one inside the
 * block, none after the unique_ptr destroys it.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessGL.h"

namespace {

constexpr int kSide = 16;

TEST(HeadlessGL, ReportsACurrentContextOnlyWhileOneLives) {
    ASSERT_FALSE(engine::HeadlessGL::isContextCurrent());
    {
        std::unique_ptr<engine::HeadlessGL> gl = engine::HeadlessGL::create(kSide, kSide);
        ASSERT_NE(gl, nullptr);
        EXPECT_TRUE(engine::HeadlessGL::isContextCurrent());
    }
    EXPECT_FALSE(engine::HeadlessGL::isContextCurrent());
}

}  // namespace
