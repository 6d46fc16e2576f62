// The pixels a draw covers, as the renderer counts them: polygons clipped to their target.
#include <gtest/gtest.h>

#include "gl/CoveredPixels.h"

using engine::coveredPixels;
using engine::Vec2;

TEST(CoveredPixels, ASquareInsideCoversItsArea) {
    const Vec2 square[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    EXPECT_DOUBLE_EQ(coveredPixels(square, 4, 100, 100), 400);
}

TEST(CoveredPixels, WindingDoesNotMatter) {
    const Vec2 square[4] = {{10, 10}, {10, 30}, {30, 30}, {30, 10}};
    EXPECT_DOUBLE_EQ(coveredPixels(square, 4, 100, 100), 400);
}

TEST(CoveredPixels, WhatLiesBeyondTheTargetIsNotCounted) {
    const Vec2 square[4] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    EXPECT_DOUBLE_EQ(coveredPixels(square, 4, 100, 80), 2500);
}

TEST(CoveredPixels, AQuadWhollyOutsideCoversNothing) {
    const Vec2 far[4] = {
        {1e5f, 1e5f}, {1e5f + 64, 1e5f}, {1e5f + 64, 1e5f + 64}, {1e5f, 1e5f + 64}};
    EXPECT_DOUBLE_EQ(coveredPixels(far, 4, 1024, 768), 0);
}

TEST(CoveredPixels, ATurnedSquareIsClippedAlongItsSlantedEdges) {
    // A diamond of half-diagonal 20 round (0, 50): its right half lies inside.
    const Vec2 diamond[4] = {{0, 30}, {20, 50}, {0, 70}, {-20, 50}};
    EXPECT_NEAR(coveredPixels(diamond, 4, 100, 100), 400, 1e-3);
}

TEST(CoveredPixels, ATriangleCoversHalfItsBox) {
    const Vec2 triangle[3] = {{0, 0}, {40, 0}, {0, 40}};
    EXPECT_DOUBLE_EQ(coveredPixels(triangle, 3, 100, 100), 800);
}
