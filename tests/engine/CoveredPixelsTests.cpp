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

// Quads that end on an edge of the target, from either side, and one that fills it exactly.
TEST(CoveredPixels, QuadsMeetingTheTargetsEdges) {
    struct Case {
        const char* what;
        Vec2 corners[4];
        double covered;
    };
    const Case cases[] = {
        {"left of it, touching", {{-20, 10}, {0, 10}, {0, 30}, {-20, 30}}, 0},
        {"right of it, touching", {{100, 10}, {120, 10}, {120, 30}, {100, 30}}, 0},
        {"below it, touching", {{10, -20}, {30, -20}, {30, 0}, {10, 0}}, 0},
        {"above it, touching", {{10, 80}, {30, 80}, {30, 100}, {10, 100}}, 0},
        {"inside, along the left edge", {{0, 10}, {20, 10}, {20, 30}, {0, 30}}, 400},
        {"the whole target", {{0, 0}, {100, 0}, {100, 80}, {0, 80}}, 8000},
        {"over the right edge by half", {{90, 10}, {110, 10}, {110, 30}, {90, 30}}, 200},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(coveredPixels(c.corners, 4, 100, 80), c.covered) << c.what;
}
