// The tools' rules over plain values, table by table.
#include <gtest/gtest.h>

#include <cmath>

#include "hair/HairToolRules.h"

namespace {

struct ZoneCase {
    engine::Vec2 point;
    int zone;  // 0: none
    float angle;
};

TEST(DryerZones, APointInsideEachZoneGivesItsAngleAndBoundariesGiveNone) {
    const ZoneCase cases[] = {
        {{512, 100}, 1, 0},
        {{512, 700}, 2, 180},
        {{300, 400}, 3, 90},
        {{700, 400}, 4, 270},
        {{300, 100}, 5, 22.5f},
        {{100, 200}, 6, 67.5f},
        {{100, 500}, 7, 112.5f},
        {{300, 700}, 8, 157.5f},
        {{700, 700}, 9, 202.5f},
        {{900, 500}, 10, 247.5f},
        {{900, 200}, 11, 292.5f},
        {{700, 100}, 12, 337.5f},
        {{100, 100}, 13, 45},
        {{100, 700}, 14, 135},
        {{700, 500}, 15, 225},
        {{700, 200}, 16, 315},
        // The dryer's picture centre, where choosing it puts the probe.
        {{71, 540}, 7, 112.5f},
        // The first row wins where rows overlap: 1 before 3, 2 before 14.
        {{400, 300}, 1, 0},
        {{390, 700}, 2, 180},
        // Row 6 ends at 240 while its mirror, row 11, goes on to 288.
        {{100, 260}, 13, 45},
        {{900, 260}, 11, 292.5f},
        // On a boundary line no row holds.
        {{300, 288}, 0, 0},
        {{384, 100}, 0, 0},
        {{640, 100}, 0, 0},
        {{512, 384}, 0, 0},
        {{384, 288}, 0, 0},
        {{100, 480}, 0, 0},
        {{640, 480}, 0, 0},
        {{900, 288}, 0, 0},
        {{640, 700}, 0, 0},
        {{384, 700}, 0, 0},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        const auto zone = dryerZone(c.point);
        if (c.zone == 0) {
            EXPECT_FALSE(zone.has_value()) << "zone " << zone->zone;
            continue;
        }
        ASSERT_TRUE(zone.has_value());
        EXPECT_EQ(zone->zone, c.zone);
        EXPECT_EQ(zone->angle, c.angle);
    }
}

TEST(DryerQuadrants, BlowEachStrandDiagonallyAwayAndLeaveLevelOnesAlone) {
    const engine::Vec2 dryer{500, 450};
    struct Case {
        engine::Vec2 root;
        std::optional<float> angle;
    };
    const Case cases[] = {
        {{600, 500}, 45.0f},        {{600, 400}, 135.0f},       {{400, 400}, 225.0f},
        {{400, 500}, 315.0f},       {{500, 500}, std::nullopt}, {{600, 450}, std::nullopt},
        {{500, 450}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quadrantAngle(dryer, c.root), c.angle) << c.root.x << ", " << c.root.y;
}

TEST(DryerFan, SpreadsByItsStepFromZero) {
    for (float step : {kFanStepAtTouchDown, kFanStepOnMove}) {
        DryerFan fan(step);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(fan.next(), step * float(i)) << "step " << step;
    }
    DryerFan onMove(kFanStepOnMove);
    EXPECT_EQ(onMove.next(), 0);
    EXPECT_EQ(onMove.next(), 22.5f);
    EXPECT_EQ(onMove.next(), 45);
}

TEST(CombAngle, PointsFromTheTouchDownPointToTheFinger) {
    const engine::Vec2 began{500, 400};
    EXPECT_EQ(combAngle(began, {600, 400}), 90);
    EXPECT_EQ(combAngle(began, {500, 500}), 0);
    EXPECT_EQ(combAngle(began, {500, 300}), 180);
    EXPECT_EQ(combAngle(began, {400, 400}), -90);
    EXPECT_NEAR(combAngle(began, {400, 300}), -135, 1e-4);
    // The arc tangent in double, the single-precision factor, a float result.
    const float expected = float(std::atan2(-100.0, -100.0) * double(57.29578f));
    EXPECT_EQ(combAngle(began, {400, 300}), expected);
}

struct CutCase {
    float scaleY;
    float distance;
    float after;
};

TEST(ScissorBands, CutAtTheirEdgesAndNothingBetweenThem) {
    const CutCase cases[] = {
        // Within one unit of the root, and the multiples of 30, 410 and 430, cut nothing.
        {1.0f, 0.5f, 1.0f},
        {1.0f, 0.0f, 1.0f},
        {1.0f, 30, 1.0f},
        {1.0f, 30.9f, 1.0f},
        {1.0f, 60, 1.0f},
        {1.0f, 90, 1.0f},
        {1.7f, 390, 1.7f},
        {1.7f, 410, 1.7f},
        {1.7f, 430, 1.7f},
        // Each band at its first and last distance.
        {1.0f, 1, 0.1f},
        {1.0f, 29, 0.1f},
        {1.0f, 29.99f, 0.1f},
        {1.0f, 31, 0.2f},
        {1.0f, 59, 0.2f},
        {1.0f, 61, 0.3f},
        {1.0f, 89, 0.3f},
        {1.0f, 91, 0.4f},
        {1.0f, 119, 0.4f},
        {1.0f, 121, 0.5f},
        {1.0f, 149, 0.5f},
        {1.0f, 151, 0.6f},
        {1.0f, 179, 0.6f},
        {1.0f, 181, 0.7f},
        {1.0f, 209, 0.7f},
        {1.0f, 211, 0.8f},
        {1.0f, 239, 0.8f},
        {1.0f, 241, 0.9f},
        {1.0f, 269, 0.9f},
        {1.7f, 271, 1.0f},
        {1.7f, 299, 1.0f},
        {1.7f, 301, 1.1f},
        {1.7f, 329, 1.1f},
        {1.7f, 331, 1.2f},
        {1.7f, 359, 1.2f},
        {1.7f, 361, 1.3f},
        {1.7f, 389, 1.3f},
        {1.5f, 391, 1.4f},
        {1.5f, 409, 1.4f},
        {1.7f, 411, 1.4f},
        {1.7f, 429, 1.4f},
        {1.7f, 431, 1.4f},
        {1.7f, 2000, 1.4f},
        // Too short for the band: a cut only ever shortens.
        {0.4f, 200, 0.4f},
        {1.0f, 271, 1.0f},
        {1.6f, 431, 1.6f},
        // At or below 0.2 a strand is never cut; 0.2f lies just above 0.2 in double.
        {0.1f, 10, 0.1f},
        {0.2f, 10, 0.1f},
        // 0.5, 1.0 and 1.5 are met exactly, in single as in double precision.
        {0.5f, 100, 0.4f},
        {0.49999997f, 100, 0.49999997f},
        {1.0f, 250, 0.9f},
        {0.99999994f, 250, 0.99999994f},
        {1.5f, 400, 1.4f},
        {1.4999999f, 400, 1.4999999f},
        // The double thresholds: 0.3f, 0.8f and 1.1f lie above theirs and are cut; 0.9f, 0.7f, 1.3f
        // and 1.4f lie below theirs and stay.
        {0.3f, 40, 0.2f},
        {0.8f, 190, 0.7f},
        {0.9f, 220, 0.9f},
        {0.7f, 160, 0.7f},
        {1.3f, 340, 1.3f},
        {1.4f, 370, 1.4f},
        {1.1f, 280, 1.0f},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(scissorCut(c.scaleY, c.distance), c.after)
            << "scale " << c.scaleY << " at " << c.distance;
}

TEST(ScissorReactions, SadBetweenTwoAndFourTenthsWeirdBelow) {
    struct Case {
        float scaleY;
        CutReaction reaction;
    };
    const Case cases[] = {
        {0.1f, CutReaction::Weird}, {0.19f, CutReaction::Weird}, {0.2f, CutReaction::Sad},
        {0.3f, CutReaction::Sad},   {0.4f, CutReaction::None},   {0.39f, CutReaction::Sad},
        {1.0f, CutReaction::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutReaction(c.scaleY), c.reaction) << c.scaleY;
}

TEST(FallingStrand, GrowsWithTheStrandAndFallsAwayFromTheMiddle) {
    struct Case {
        float scaleY, burst;
    };
    const Case cases[] = {{1.6f, 7}, {1.5f, 5}, {1.1f, 5}, {1.0f, 3},  {0.6f, 3},
                          {0.5f, 2}, {0.4f, 2}, {0.3f, 2}, {0.29f, 1}, {0.1f, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(fallingStrandScale(c.scaleY), c.burst) << c.scaleY;
    EXPECT_EQ(fallingStrandGravity({355, 377}), (engine::Vec2{-355, -377}));
    EXPECT_EQ(fallingStrandGravity({462, 500}), (engine::Vec2{462, -500}));
    EXPECT_EQ(fallingStrandGravity({674, 372}), (engine::Vec2{674, -372}));
}

TEST(OilGrowth, GrowsByATenthUntilNotBelowTheLimitAndMayOvershootIt) {
    EXPECT_EQ(oilGrowth(0.4f, 1.0f), float(double(0.4f) + 0.1));
    EXPECT_EQ(oilGrowth(1.45f, 1.0f), float(double(1.45f) + 0.1));
    EXPECT_NEAR(oilGrowth(1.45f, 1.0f), 1.55f, 1e-6);
    EXPECT_EQ(oilGrowth(1.5f, 1.0f), 1.5f);
    EXPECT_EQ(oilGrowth(1.55f, 1.0f), 1.55f);
    // From 0.4 it takes eleven moves and stops at the first value not below the limit.
    float s = 0.4f;
    int moves = 0;
    while (oilGrowth(s, 1.0f) != s) {
        s = oilGrowth(s, 1.0f);
        ++moves;
    }
    EXPECT_GE(s, 1.5f);
    EXPECT_LT(s, 1.6f);
    EXPECT_EQ(moves, 11);
    // The limit follows the design scale.
    EXPECT_EQ(oilGrowth(0.8f, 0.5f), 0.8f);
}

}  // namespace
