// The geometry of drawing less under opaque pixels: a rectangle less its holes, and a picture's
// boxes that are opaque through and through.
#include <gtest/gtest.h>

#include <random>

#include "OpaqueBoxes.h"
#include "RectCut.h"

using engine::AxisRect;
using engine::cutRect;
using engine::findOpaqueBoxes;
using engine::PixelBox;

namespace {

struct CutCase {
    const char* name;
    AxisRect rect;
    std::vector<AxisRect> holes;
    size_t mostPieces;
    std::vector<AxisRect> pieces;
};

std::vector<CutCase> cutCases() {
    const AxisRect r{0, 0, 100, 80};
    return {
        {"AHoleBesideIsNoCut", r, {{100, 0, 150, 80}}, 12, {r}},
        {"AHoleOverAllLeavesNothing", r, {{-5, -5, 105, 85}}, 12, {}},
        {"AHoleInsideLeavesFour",
         r,
         {{20, 30, 60, 50}},
         12,
         {{0, 0, 100, 30}, {0, 50, 100, 80}, {0, 30, 20, 50}, {60, 30, 100, 50}}},
        {"AHoleAcrossAnEdgeLeavesOne", r, {{-10, -10, 110, 40}}, 12, {{0, 40, 100, 80}}},
        {"AHoleInACornerLeavesTwo", r, {{50, 40, 120, 90}}, 12, {{0, 0, 100, 40}, {0, 40, 50, 80}}},
        {"TwoHolesCutInTurn", r, {{0, 0, 50, 80}, {50, 0, 100, 40}}, 12, {{50, 40, 100, 80}}},
        // Four pieces would pass the limit: the hole is left, and the rectangle drawn whole.
        {"AHoleNeedingTooManyPiecesIsLeft", r, {{20, 30, 60, 50}}, 3, {r}},
        {"AnEmptyRectangleHasNoPiece", {10, 10, 10, 50}, {}, 12, {}},
    };
}

class RectCutCase : public ::testing::TestWithParam<CutCase> {};

TEST_P(RectCutCase, LeavesThePiecesOutsideTheHoles) {
    const CutCase& c = GetParam();
    EXPECT_EQ(cutRect(c.rect, c.holes, c.mostPieces), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Rects, RectCutCase, ::testing::ValuesIn(cutCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Random holes over a grid of whole points: every point of the rectangle is in exactly one piece
// unless a hole that was cut holds it; the pieces stay within the rectangle.
TEST(RectCut, PiecesCoverWhatTheHolesLeaveExactlyOnce) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const AxisRect rect{0, 0, 40, 30};
        std::vector<AxisRect> holes;
        for (int h = 0; h < 4; ++h) {
            const float x = float(random() % 50) - 5, y = float(random() % 40) - 5;
            holes.push_back({x, y, x + float(random() % 20 + 1), y + float(random() % 20 + 1)});
        }
        const std::vector<AxisRect> pieces = cutRect(rect, holes, 40);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const auto inside = [&](const AxisRect& r) {
                    return px > r.x0 && px < r.x1 && py > r.y0 && py < r.y1;
                };
                const bool hidden = std::any_of(holes.begin(), holes.end(), inside);
                const auto count = std::count_if(pieces.begin(), pieces.end(), inside);
                ASSERT_EQ(count, hidden ? 0 : 1) << "round " << round << " at " << x << "," << y;
            }
    }
}

engine::Image filled(int width, int height, uint8_t alpha) {
    return {width, height, std::vector<uint8_t>(size_t(width) * height * 4, alpha)};
}

void setAlpha(engine::Image& image, int x0, int y0, int x1, int y1, uint8_t alpha) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            image.rgba[(size_t(y) * image.width + x) * 4 + 3] = alpha;
}

struct OpaqueCase {
    const char* name;
    engine::Image image;
    std::vector<PixelBox> boxes;
};

std::vector<OpaqueCase> opaqueCases() {
    engine::Image square = filled(120, 100, 0);
    setAlpha(square, 20, 10, 90, 80, 255);
    engine::Image nearlyOpaque = filled(120, 100, 255);
    setAlpha(nearlyOpaque, 60, 50, 61, 51, 254);
    engine::Image small = filled(120, 100, 0);
    setAlpha(small, 10, 10, 40, 40, 255);
    return {
        // Filtering at the edge reads beyond it: the ring of edge pixels is left out.
        {"AnOpaquePictureLessItsEdge", filled(120, 100, 255), {{1, 1, 118, 98}}},
        {"ATransparentPictureHasNone", filled(120, 100, 0), {}},
        {"ATranslucentPictureHasNone", filled(120, 100, 254), {}},
        {"AnOpaqueSquareLessItsEdge", square, {{21, 11, 68, 68}}},
        // One pixel of alpha 254 keeps the ring around it out of every box; the bands above
        // and below it are too narrow to count.
        {"ATranslucentPixelSplitsTheBox", nearlyOpaque, {{1, 1, 58, 98}, {62, 1, 57, 98}}},
        {"TooSmallAnOpaqueAreaHasNone", small, {}},
    };
}

class OpaqueBoxCase : public ::testing::TestWithParam<OpaqueCase> {};

TEST_P(OpaqueBoxCase, FindsItsOpaqueBoxes) {
    EXPECT_EQ(findOpaqueBoxes(GetParam().image), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Pictures, OpaqueBoxCase, ::testing::ValuesIn(opaqueCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// Opaque pictures with translucent specks: every pixel of every box, and every pixel next to
// one, has alpha 255, and no box is smaller than the least.
TEST(OpaqueBoxes, HoldOnlyPixelsWhoseNeighboursAreOpaque) {
    std::mt19937 random(11);
    for (int round = 0; round < 24; ++round) {
        const int w = 60 + int(random() % 150), h = 60 + int(random() % 150);
        engine::Image image = filled(w, h, 255);
        for (int speck = 0; speck < 6; ++speck) {
            const int x = int(random() % unsigned(w)), y = int(random() % unsigned(h));
            setAlpha(image, x, y, x + 1, y + 1, uint8_t(random() % 255));
        }
        for (const PixelBox& box : findOpaqueBoxes(image)) {
            EXPECT_GE(box.area(), engine::kLeastOpaqueArea);
            for (int y = box.y - 1; y <= box.y + box.height; ++y)
                for (int x = box.x - 1; x <= box.x + box.width; ++x) {
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h) << "round " << round;
                    ASSERT_EQ(image.rgba[(size_t(y) * w + x) * 4 + 3], 255)
                        << "round " << round << " at " << x << "," << y;
                }
        }
    }
}

}  // namespace
