/*
 * Works out which pixels a shape covers and which rectangle inside it can hold a label. shapeMask
 * starts from zeros and fills everything, runs a per-pixel test, traces the star's outline or
 * scatters seeded discs, depending on the shape. labelArea has its own constants for the round,
 * circle and star shapes, so a change to those outlines must be matched there. The strand's label
 * width comes from the same function as its mask.
 */
#include "ShapeMask.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace assettools {

namespace {

constexpr float kRoundCornerShare = 0.25f;  // corner radius over the shorter side
constexpr float kStrandTipShare = 0.4f;     // strand width at the tip over width at the root
constexpr float kStarInnerShare = 0.45f;    // inner over outer radius of the star
constexpr int kStarPoints = 5;
constexpr int kPixelsPerFlake = 5000;
constexpr int kMinFlakes = 3;
constexpr int kMaxFlakes = 200;
constexpr int kMaxFlakeRadius = 8;
constexpr float kPi = 3.14159265f;

using Test = bool (*)(float x, float y, float width, float height);

// qx and qy say how far the point lies beyond an inner core that is r smaller on each side; both
// are above zero only near a corner. In 100 by 60, r is 15: point (5, 5) gives 10 and 10, and 200
// <= 225 is inside, while (2, 2) gives 13 and 13, and 338 is outside.
bool inRound(float x, float y, float w, float h) {
    float r = std::min(w, h) * kRoundCornerShare;
    float qx = std::max(std::fabs(x - w / 2) - (w / 2 - r), 0.0f);
    float qy = std::max(std::fabs(y - h / 2) - (h / 2 - r), 0.0f);
    return qx * qx + qy * qy <= r * r;
}

// Dividing by the half sides turns the ellipse into a unit circle, so one test serves any
// proportions.
bool inCircle(float x, float y, float w, float h) {
    float dx = (x - w / 2) / (w / 2);
    float dy = (y - h / 2) / (h / 2);
    return dx * dx + dy * dy <= 1.0f;
}

// Grows linearly downwards: for w = 50 it is 10 at the top and 25 at the bottom.
float strandHalfWidth(float y, float w, float h) {
    return w / 2 * (kStrandTipShare + (1 - kStrandTipShare) * (y / h));
}

// The tip is rounded by the upper half of a disc whose radius is the strand's half width at y = 0;
// below the disc's centre the taper decides.
bool inStrand(float x, float y, float w, float h) {
    float tipRadius = w / 2 * kStrandTipShare;
    if (y < tipRadius) {
        float dx = x - w / 2, dy = y - tipRadius;
        return dx * dx + dy * dy <= tipRadius * tipRadius;
    }
    return std::fabs(x - w / 2) <= strandHalfWidth(y, w, h);
}

void fillByTest(std::vector<uint8_t>& mask, int width, int height, Test test) {
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The added 0.5 tests the pixel's centre rather than its corner.
            mask[static_cast<size_t>(y) * width + x] = test(x + 0.5f, y + 0.5f, w, h) ? 1 : 0;
        }
    }
}

void fillStar(std::vector<uint8_t>& mask, int width, int height) {
    constexpr int kCorners = kStarPoints * 2;
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    float outer = std::min(w, h) / 2;
    std::array<float, kCorners> cx{}, cy{};
    for (int i = 0; i < kCorners; ++i) {
        // Even corners are the points and odd ones the notches, 36 degrees apart. The cosine is
        // subtracted below because y grows downwards.
        float radius = i % 2 == 0 ? outer : outer * kStarInnerShare;
        float angle = kPi * static_cast<float>(i) / kStarPoints;  // 0 is the top point
        cx[i] = w / 2 + radius * std::sin(angle);
        cy[i] = h / 2 - radius * std::cos(angle);
    }
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            float x = px + 0.5f, y = py + 0.5f;
            bool inside = false;  // even-odd crossing count
            // j trails i by one and starts at the last corner, so the closing edge is included.
            for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
                // True only if the edge's ends lie on different sides of this row. That counts a
                // corner lying on the row once per crossing, and skips level edges, which would
                // divide by zero below.
                if ((cy[i] > y) != (cy[j] > y) &&
                    x < (cx[j] - cx[i]) * (y - cy[i]) / (cy[j] - cy[i]) + cx[i]) {
                    inside = !inside;
                }
            }
            mask[static_cast<size_t>(py) * width + px] = inside ? 1 : 0;
        }
    }
}

// Small linear congruential generator: the same flakes on every machine.
class Flakes {
  public:
    explicit Flakes(uint32_t seed) : state_(seed) {}
    // below must be positive. The state wraps modulo 2^32, and its lowest 8 bits are dropped
    // because they repeat after short cycles in such a generator.
    int next(int below) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(below));
    }

  private:
    uint32_t state_;
};

void fillDots(std::vector<uint8_t>& mask, int width, int height, uint32_t seed) {
    // 200 by 100 gives 20000 / 5000 = 4 flakes with radii from 1 to 8; 100 by 40 gives 0, raised
    // to 3, with radii from 1 to 5.
    int count = std::clamp(width * height / kPixelsPerFlake, kMinFlakes, kMaxFlakes);
    int radius = std::clamp(std::min(width, height) / 8, 1, kMaxFlakeRadius);
    Flakes flakes(seed);
    for (int n = 0; n < count; ++n) {
        // The order of these draws is part of the result: swapping them or adding one moves the
        // flakes for every seed.
        int cx = flakes.next(width), cy = flakes.next(height);
        int r = 1 + flakes.next(radius);
        for (int y = std::max(cy - r, 0); y <= std::min(cy + r, height - 1); ++y) {
            for (int x = std::max(cx - r, 0); x <= std::min(cx + r, width - 1); ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                    mask[static_cast<size_t>(y) * width + x] = 1;
                }
            }
        }
    }
}

// Sizes round down, and an odd leftover pixel goes to the right or bottom: 101 at 0.7 is 70 wide,
// with 15 pixels before it and 16 after.
PixelRect centred(int width, int height, float widthShare, float heightShare) {
    int w = static_cast<int>(width * widthShare), h = static_cast<int>(height * heightShare);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

std::vector<uint8_t> shapeMask(Shape shape, int width, int height, uint32_t seed) {
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
    switch (shape) {
        case Shape::Rect:
            std::fill(mask.begin(), mask.end(), 1);
            break;
        case Shape::Round:
            fillByTest(mask, width, height, inRound);
            break;
        case Shape::Circle:
            fillByTest(mask, width, height, inCircle);
            break;
        case Shape::Strand:
        case Shape::Curl:
            // Both kinds share this outline; the zigzag of a curl is a matter of painting, not of
            // the mask.
            fillByTest(mask, width, height, inStrand);
            break;
        case Shape::Dots:
            fillDots(mask, width, height, seed);
            break;
        case Shape::Star:
            fillStar(mask, width, height);
            break;
    }
    return mask;
}

PixelRect labelArea(Shape shape, int width, int height) {
    constexpr float kCircleInner = 0.7f;  // a little under 1/sqrt(2)
    // In 100 by 100 the label's corner lies 17.5 beyond the core each way, and 2 * 17.5 * 17.5 =
    // 612.5 stays under the squared radius, 625.
    constexpr float kRoundInner = 0.85f;
    constexpr float kStrandLabelLength = 0.72f;  // the middle of the strand, off the tip
    constexpr float kStarInnerWidth = 0.42f;
    constexpr float kStarInnerHeight = 0.3f;
    switch (shape) {
        case Shape::Rect:
        case Shape::Dots:
            return centred(width, height, 1.0f, 1.0f);
        case Shape::Round:
            return centred(width, height, kRoundInner, kRoundInner);
        case Shape::Circle:
            return centred(width, height, kCircleInner, kCircleInner);
        case Shape::Strand:
        case Shape::Curl: {
            // Narrowest width along the label's length, at its upper end.
            float top = height * (1 - kStrandLabelLength) / 2;
            // The label starts 14 percent down, where the strand is 0.4 + 0.6 * 0.14 = 0.484 of
            // the full width.
            float share =
                2 * strandHalfWidth(top, static_cast<float>(width), static_cast<float>(height)) /
                width;
            return centred(width, height, share, kStrandLabelLength);
        }
        case Shape::Star:
            return centred(width, height, kStarInnerWidth, kStarInnerHeight);
    }
    // Reached only by a value outside the enum; the rectangle is then empty.
    return {};
}

}  // namespace assettools
