// The paint layer holds the snapshot on the background only around the character: before any
// stroke, whatever lies beneath the layer (the background aside) meets no blank pixel of it, so
// the cream mask stays hidden; and far from the character the layer is blank, so the screen's
// background shows there and the layer is no whole-screen picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BathFixture.h"

namespace {

using namespace bath_testing;

// The layer's corners, a point inside.
constexpr engine::Vec2 kCorners[] = {{1, 1}, {1022, 1}, {1, 766}, {1022, 766}};

uint8_t alphaOf(uint32_t rgba) {
    return uint8_t(rgba & 0xff);
}

class PaintLayerBox : public BathTest {
  protected:
    // Blank pixels of the layer over each node drawn beneath it, by node, and the corners.
    static void expectBeneathHidden(const std::string& step) {
        BathScene& scene = bath();
        const engine::Image layer = paintPicture();
        for (const auto& child : scene.sortedChildren()) {
            if (child == scene.paintLayer) break;
            if (child == scene.background || !child->isVisible() || child->getOpacity() == 0)
                continue;
            const engine::Rect box = child->boundingBox();
            const int x0 = std::max(0, int(std::floor(box.minX())));
            const int y0 = std::max(0, int(std::floor(box.minY())));
            const int x1 = std::min(layer.width, int(std::ceil(box.maxX())));
            const int y1 = std::min(layer.height, int(std::ceil(box.maxY())));
            int blank = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    blank += alphaOf(pixel(layer, {float(x), float(y)})) == 0;
            EXPECT_EQ(blank, 0) << step << ": beneath the layer, " << child->kind() << " at "
                                << box.minX() << ", " << box.minY();
        }
        for (engine::Vec2 corner : kCorners)
            EXPECT_EQ(pixel(layer, corner), 0u) << step << ": at " << corner.x << ", " << corner.y;
    }

    // The layering of a cream being painted, with no stroke: the brush stays parked.
    static void paintingLayering(BathTool cream) {
        press(cream);
        bath().drawTexture();
    }
};

TEST_P(PaintLayerBox, HidesWhatLiesBeneathItAndLeavesTheRestBlankForEachSnapshot) {
    expectBeneathHidden("at the start");
    press(BathTool::Towel);
    expectBeneathHidden("after the towel");
    paintingLayering(BathTool::Cream1);
    expectBeneathHidden("painting cream 1");
    paintingLayering(BathTool::Cream2);
    expectBeneathHidden("painting cream 2 after cream 1");
    press(BathTool::Cream1);
    expectBeneathHidden("both creams painted");
    press(BathTool::Shampoo);
    paintingLayering(BathTool::Cream2);
    press(BathTool::Cream1);
    expectBeneathHidden("cream 2 alone painted");
}

INSTANTIATE_TEST_SUITE_P(Characters, PaintLayerBox, ::testing::Values(kGirl, kMan), characterName);

}  // namespace
