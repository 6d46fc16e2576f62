#include "hair/HairToolRules.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kDegreesPerRadian = 57.29578f;  // 180 / pi, in single precision

// Open intervals: every comparison of a zone is strict.
constexpr float kNone = std::numeric_limits<float>::infinity();
struct ZoneRow {
    float xMin, xMax, yMin, yMax;
    float angle;
};
// Tried in order; the first that holds wins.
constexpr ZoneRow kDryerZones[] = {
    {384, 640, -kNone, 384, 0},      {384, 640, 384, kNone, 180},
    {-kNone, 512, 288, 480, 90},     {512, kNone, 288, 480, 270},
    {192, 384, -kNone, 144, 22.5f},  {-kNone, 192, 144, 240, 67.5f},
    {-kNone, 192, 480, 624, 112.5f}, {192, 384, 624, kNone, 157.5f},
    {640, 832, 624, kNone, 202.5f},  {832, kNone, 480, 624, 247.5f},
    {832, kNone, 144, 288, 292.5f},  {640, 832, -kNone, 144, 337.5f},
    {-kNone, 384, -kNone, 288, 45},  {-kNone, 384, 480, kNone, 135},
    {640, kNone, 480, kNone, 225},   {640, kNone, -kNone, 288, 315},
};

constexpr float kUpRight = 45, kDownRight = 135, kDownLeft = 225, kUpLeft = 315;

// A band of whole distances [first, last], the scale y a strand needs for it, and the scale it
// is cut to. The thresholds 0.5, 1.0 and 1.5 are the same in single and double precision; the
// others are compared as doubles.
struct ScissorBand {
    int first, last;
    double threshold;
    float cutTo;
};
constexpr int kNoEnd = std::numeric_limits<int>::max();
constexpr ScissorBand kScissorBands[] = {
    {1, 29, 0.2, 0.1f},    {31, 59, 0.3, 0.2f},   {61, 89, 0.4, 0.3f},   {91, 119, 0.5, 0.4f},
    {121, 149, 0.6, 0.5f}, {151, 179, 0.7, 0.6f}, {181, 209, 0.8, 0.7f}, {211, 239, 0.9, 0.8f},
    {241, 269, 1.0, 0.9f}, {271, 299, 1.1, 1.0f}, {301, 329, 1.2, 1.1f}, {331, 359, 1.3, 1.2f},
    {361, 389, 1.4, 1.3f}, {391, 409, 1.5, 1.4f}, {411, 429, 1.6, 1.4f}, {431, kNoEnd, 1.7, 1.4f},
};
constexpr double kUncuttable = 0.2;  // a strand at or below this is never cut

constexpr double kSadAbove = 0.2, kSadBelow = 0.4, kWeirdBelow = 0.2;

// The burst grows with the strand: the first row whose scale y it is above.
struct BurstRow {
    double above;
    float scale;
};
constexpr BurstRow kBurstScales[] = {{1.5, 7}, {1.0, 5}, {0.5, 3}, {0.3, 2}};
constexpr float kSmallestBurst = 1;
constexpr float kBurstSideX = 462;  // roots left of this fall to the left

constexpr double kOilLimit = 1.5, kOilStep = 0.1;

}  // namespace

float combAngle(engine::Vec2 began, engine::Vec2 touch) {
    const double radians = std::atan2(double(touch.x - began.x), double(touch.y - began.y));
    return float(radians * double(kDegreesPerRadian));
}

std::optional<DryerZone> dryerZone(engine::Vec2 p) {
    int zone = 1;
    for (const ZoneRow& row : kDryerZones) {
        if (row.xMin < p.x && p.x < row.xMax && row.yMin < p.y && p.y < row.yMax)
            return DryerZone{zone, row.angle};
        ++zone;
    }
    return std::nullopt;
}

std::optional<float> quadrantAngle(engine::Vec2 dryer, engine::Vec2 root) {
    if (root.x > dryer.x && root.y > dryer.y) return kUpRight;
    if (root.x > dryer.x && root.y < dryer.y) return kDownRight;
    if (root.x < dryer.x && root.y < dryer.y) return kDownLeft;
    if (root.x < dryer.x && root.y > dryer.y) return kUpLeft;
    return std::nullopt;
}

float DryerFan::next() {
    const float angle = angle_;
    angle_ += step_;
    return angle;
}

float scissorCut(float scaleY, float distance) {
    const int n = int(distance);  // truncated towards zero
    if (!(double(scaleY) > kUncuttable)) return scaleY;
    for (const ScissorBand& band : kScissorBands)
        if (n >= band.first && n <= band.last)
            return double(scaleY) >= band.threshold ? band.cutTo : scaleY;
    return scaleY;
}

CutReaction cutReaction(float scaleY) {
    const double s = scaleY;
    if (s > kSadAbove && s < kSadBelow) return CutReaction::Sad;
    if (s < kWeirdBelow) return CutReaction::Weird;
    return CutReaction::None;
}

float fallingStrandScale(float scaleY) {
    for (const BurstRow& row : kBurstScales)
        if (double(scaleY) > row.above) return row.scale;
    return kSmallestBurst;
}

engine::Vec2 fallingStrandGravity(engine::Vec2 root) {
    return {root.x < kBurstSideX ? -root.x : root.x, -root.y};
}

float oilGrowth(float scaleY, float designScaleY) {
    if (!(double(scaleY) < double(designScaleY) * kOilLimit)) return scaleY;
    return float(double(scaleY) + kOilStep);
}
