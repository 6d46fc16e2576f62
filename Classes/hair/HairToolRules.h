#pragma once
// The salon tools' rules over plain values: the comb's angle, the dryer's zones, quadrants and
// fan, the scissors' bands and what a cut shows, and the oil's growth. Points are design points,
// angles degrees clockwise from straight up.
#include <cstdint>
#include <optional>

#include "engine/Geometry.h"

// The comb: the direction from where the touch went down to the finger.
float combAngle(engine::Vec2 began, engine::Vec2 touch);

// A dryer zone's number (1 to 16) and the angle it gives the whole head.
struct DryerZone {
    int zone;
    float angle;
};
// The first zone the dryer's point lies strictly inside; none on a boundary line.
std::optional<DryerZone> dryerZone(engine::Vec2 dryer);
// Over the head: the angle that blows a strand diagonally away from the dryer; none when its
// root is level with the dryer on either axis.
std::optional<float> quadrantAngle(engine::Vec2 dryer, engine::Vec2 root);

// The fan spreads the strands under the dryer in index order: 0, step, 2 step, ...
class DryerFan {
  public:
    explicit DryerFan(float step) : step_(step) {}
    float next();

  private:
    float step_, angle_ = 0;
};
inline constexpr float kFanStepAtTouchDown = 45, kFanStepOnMove = 22.5f;

// The scissors: a strand's scale y after a cut at `distance` from its root (unchanged when the
// distance lies in no band or the strand is too short for it).
float scissorCut(float scaleY, float distance);
enum class CutReaction { None, Sad, Weird };
CutReaction cutReaction(float scaleY);
// The falling strand's burst: its scale for the strand's scale y after the cut, and its gravity
// for the strand's root.
float fallingStrandScale(float scaleY);
engine::Vec2 fallingStrandGravity(engine::Vec2 root);

// The oil: a strand's scale y after one move under the probe.
float oilGrowth(float scaleY, float designScaleY);
