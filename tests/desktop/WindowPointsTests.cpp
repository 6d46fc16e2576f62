// Between window points, surface pixels and design points: a window point turned into design
// points replays as the very pixel the window handed the core where the replay's arithmetic
// can say it, and within a hair of it on sizes that do not divide evenly.
#include <gtest/gtest.h>

#include <cmath>

#include "app/CoreEntries.h"
#include "desktop/WindowPoints.h"

using desktop::WindowSizes;

namespace {

// The largest distance between a window point's surface pixel and its design point replayed,
// over a grid of the window's points.
float worstReplay(const WindowSizes& s) {
    float worst = 0;
    for (int x = 0; x <= s.width; x += 3)
        for (int y = 0; y <= s.height; y += 5) {
            const engine::Vec2 surface = desktop::windowToSurface(x, y, s);
            const engine::Vec2 replayed = core::designToSurface(
                desktop::surfaceToDesign(surface, s), float(s.pixelWidth), float(s.pixelHeight));
            worst = std::max(
                {worst, std::abs(replayed.x - surface.x), std::abs(replayed.y - surface.y)});
        }
    return worst;
}

}  // namespace

TEST(WindowPoints, WindowCoordinatesScaleOntoTheDrawingSurface) {
    // A high-density screen: twice the pixels of the window's coordinates.
    const WindowSizes dense{800, 600, 1600, 1200};
    EXPECT_EQ(desktop::windowToSurface(400, 300, dense), (engine::Vec2{800, 600}));
    const WindowSizes plain{1024, 768, 1024, 768};
    EXPECT_EQ(desktop::windowToSurface(10, 20, plain), (engine::Vec2{10, 20}));
}

TEST(WindowPoints, ADesignPointReplaysAsTheSamePixelOnTheDesignSizeAndItsMultiples) {
    for (const WindowSizes& s :
         {WindowSizes{1024, 768, 1024, 768}, WindowSizes{1024, 768, 2048, 1536},
          WindowSizes{2048, 1536, 2048, 1536}})
        EXPECT_EQ(worstReplay(s), 0) << s.width << "x" << s.height << " on " << s.pixelWidth;
}

TEST(WindowPoints, ADesignPointReplaysWithinAHairOfThePixelOnOtherSizes) {
    // A design point's float grid near the top is coarser than a pixel's near the bottom.
    constexpr float kHair = 1e-3f;
    for (const WindowSizes& s :
         {WindowSizes{1000, 700, 2000, 1400}, WindowSizes{977, 613, 977, 613},
          WindowSizes{1300, 1000, 1950, 1500}})
        EXPECT_LE(worstReplay(s), kHair) << s.width << "x" << s.height << " on " << s.pixelWidth;
}
