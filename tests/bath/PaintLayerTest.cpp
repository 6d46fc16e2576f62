// The paint layer: strokes stamp the brush every 7 points and only uncover; the layering while
// painting and after a tool; the dark overlays' fade; snapshots; a new GL context.
#include <gtest/gtest.h>

#include <algorithm>

#include "BathFixture.h"

namespace {

using namespace bath_testing;

// Across both characters, where the paint layer holds the snapshot.
constexpr engine::Vec2 kStrokeFrom{520, 300}, kStrokeTo{620, 300};
constexpr engine::Vec2 kOnStroke{570, 300}, kBesideStroke{570, 400};
// Inside both dark overlays and the character, clear of the hair and the labels.
constexpr int kFadeFrames = 36;  // 0.5 s and a little more

// The sum of every pixel's red, green and blue: whatever the art, darker with more dirt.
uint64_t brightness(const engine::Image& image) {
    uint64_t sum = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        sum += uint64_t(image.rgba[i]) + image.rgba[i + 1] + image.rgba[i + 2];
    return sum;
}

uint8_t alphaOf(uint32_t rgba) {
    return uint8_t(rgba & 0xff);
}

TEST_P(BathTest, ASegmentOfOnePointOrLessIsNotPaintedAndKeepsItsStart) {
    press(BathTool::Cream1);
    BathScene& scene = bath();
    const size_t stamps = scene.paintLayer->loggedQuadCount();
    down(kStrokeFrom.x, kStrokeFrom.y);
    move(kStrokeFrom.x + 1, kStrokeFrom.y);
    EXPECT_EQ(scene.paintLayer->loggedQuadCount(), stamps);
    EXPECT_EQ(scene.Prev_Point, kStrokeFrom);
    EXPECT_FALSE(scene.Cream1_Applied);
    move(kStrokeFrom.x + 20, kStrokeFrom.y);
    EXPECT_EQ(scene.paintLayer->loggedQuadCount(), stamps + 3) << "at 0, 7 and 14 points";
    EXPECT_EQ(scene.Prev_Point, (engine::Vec2{kStrokeFrom.x + 20, kStrokeFrom.y}));
    EXPECT_TRUE(scene.Cream1_Applied);
    up(kStrokeFrom.x + 20, kStrokeFrom.y);
}

// Another size, as when the window is resized: the paint layer keeps the design size.
constexpr int kResizedWidth = 320, kResizedHeight = 240;

TEST_P(BathTest, ACreamStrokeUncoversAlongItsPathOnlyAndSurvivesANewContextOfAnotherSize) {
    press(BathTool::Cream1);
    const engine::Image before = paintPicture();
    drag(kStrokeFrom, {kStrokeTo});
    const engine::Image after = paintPicture();
    EXPECT_GT(alphaOf(pixel(before, kOnStroke)), 0);
    EXPECT_EQ(alphaOf(pixel(after, kOnStroke)), 0);
    EXPECT_EQ(pixel(after, kBesideStroke), pixel(before, kBesideStroke));

    recreateSurface(kResizedWidth, kResizedHeight);
    frames(1);
    const engine::Image restored = paintPicture();
    EXPECT_EQ(pixel(restored, kOnStroke), pixel(after, kOnStroke));
    EXPECT_EQ(pixel(restored, kBesideStroke), pixel(after, kBesideStroke));

    drag(kBesideStroke, {kBesideStroke + engine::Vec2{40, 0}});
    EXPECT_EQ(alphaOf(pixel(paintPicture(), kBesideStroke + engine::Vec2{20, 0})), 0)
        << "painting goes on in the new context";
}

TEST_P(BathTest, ASnapshotLeavesAnAppliedCreamsOverlayOut) {
    BathScene& scene = bath();
    scene.clearTexture();
    const uint64_t bothOverlays = brightness(paintPicture());
    paintCream(1, kStrokeFrom, kStrokeTo);
    scene.clearTexture();
    EXPECT_GT(brightness(paintPicture()), bothOverlays) << "lighter with one dark overlay less";
}

TEST_P(BathTest, ADarkOverlayFadesAtTheNextToolOnlyAfterItsCreamAndTheShower) {
    BathScene& scene = bath();
    paintCream(1, kStrokeFrom, kStrokeTo);
    press(BathTool::Shower);
    press(BathTool::Shampoo);
    frames(kFadeFrames);
    EXPECT_EQ(scene.darkOverlays[0]->getOpacity(), 0);
    EXPECT_EQ(scene.darkOverlays[1]->getOpacity(), 255);
}

TEST_P(BathTest, ADarkOverlayStaysWhenAnotherToolClearsTheCreamBeforeTheShower) {
    BathScene& scene = bath();
    paintCream(1, kStrokeFrom, kStrokeTo);
    press(BathTool::Shampoo);
    EXPECT_FALSE(scene.Cream1_Applied);
    press(BathTool::Shower);
    press(BathTool::Towel);
    frames(kFadeFrames);
    EXPECT_EQ(scene.darkOverlays[0]->getOpacity(), 255);
}

TEST_P(BathTest, PaintingPutsTheCharacterBeneathThePaintLayerAndAToolPutsItBack) {
    BathScene& scene = bath();
    paintCream(2, kStrokeFrom, kStrokeTo);
    EXPECT_EQ(scene.character->getZOrder(), 1);
    EXPECT_EQ(scene.paintLayer->getZOrder(), 3);
    EXPECT_EQ(scene.hair->getZOrder(), 4);
    EXPECT_TRUE(scene.Cream2_Applied);
    press(BathTool::Tissue);
    EXPECT_EQ(scene.character->getZOrder(), 6);
    EXPECT_EQ(scene.hair->getZOrder(), 6);
    EXPECT_EQ(scene.paintLayer->getZOrder(), 1);
    EXPECT_EQ(scene.darkOverlays[0]->getZOrder(), 2);
}

// The dark overlays while painting: beneath the paint layer for the girl, above it (and the
// hair) for the man.
struct PaintingOverlays {
    Character character;
    int darkZ;
};

class OverlaysWhilePainting : public BathBase,
                              public ::testing::WithParamInterface<PaintingOverlays> {
  protected:
    const Character& who() const override { return GetParam().character; }
};

TEST_P(OverlaysWhilePainting, StandAtTheCharactersZOrder) {
    paintCream(1, kStrokeFrom, kStrokeTo);
    for (auto& overlay : bath().darkOverlays)
        EXPECT_EQ(overlay->getZOrder(), GetParam().darkZ);
}

INSTANTIATE_TEST_SUITE_P(Characters, OverlaysWhilePainting,
                         ::testing::Values(PaintingOverlays{kGirl, 2}, PaintingOverlays{kMan, 7}),
                         [](const auto& param) { return std::string(param.param.character.name); });

// The layering at creation, before any tool: z-orders of the nodes a cream concerns.
struct CreationLayers {
    Character character;
    int characterZ, hairZ, darkZ;
};

class LayersAtCreation : public BathBase, public ::testing::WithParamInterface<CreationLayers> {
  protected:
    const Character& who() const override { return GetParam().character; }
};

TEST_P(LayersAtCreation, PutTheMaskAndThePaintLayerAtZeroAfterTheBackground) {
    BathScene& scene = bath();
    EXPECT_EQ(scene.character->getZOrder(), GetParam().characterZ);
    EXPECT_EQ(scene.hair->getZOrder(), GetParam().hairZ);
    for (auto& overlay : scene.darkOverlays)
        EXPECT_EQ(overlay->getZOrder(), GetParam().darkZ);
    EXPECT_EQ(scene.maskOverlay->getZOrder(), 0);
    EXPECT_EQ(scene.paintLayer->getZOrder(), 0);
    EXPECT_EQ(scene.brush->getZOrder(), -1);
    // Of equal z-order, the paint layer came last.
    const auto& order = scene.sortedChildren();
    const auto at = [&order](const engine::Node* node) {
        return std::find_if(order.begin(), order.end(),
                            [node](const auto& child) { return child.get() == node; }) -
               order.begin();
    };
    EXPECT_LT(at(scene.maskOverlay.get()), at(scene.paintLayer.get()));
    EXPECT_LT(at(scene.background.get()), at(scene.paintLayer.get()));
}

INSTANTIATE_TEST_SUITE_P(Characters, LayersAtCreation,
                         ::testing::Values(CreationLayers{kGirl, 0, 0, 2},
                                           CreationLayers{kMan, 6, 6, 7}),
                         [](const auto& param) { return std::string(param.param.character.name); });

}  // namespace
