#include <gtest/gtest.h>

#include <string>

#include "Label.h"
#include "PlaceholderArt.h"
#include "ShapeMask.h"

using assettools::Look;
using assettools::Rgba;
using assettools::Shape;

namespace {

// Pixels are stored row by row, 4 bytes each: in a picture 100 wide, (50, 8) starts at byte (8 *
// 100 + 50) * 4 = 3400. The position must lie inside the picture, as nothing here checks it.
Rgba pixelAt(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool same(const Rgba& a, const Rgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

constexpr Rgba kBlue{0x33, 0x66, 0x99, 0xff};

// cornerAlpha is 255 where the shape covers the picture's corners and 0 where it leaves them
// clear.
struct ShapeCase {
    const char* name;
    Shape shape;
    int width, height;
    uint8_t cornerAlpha;
};

class PlaceholderShapes : public ::testing::TestWithParam<ShapeCase> {};

// The top corners: a strand fills the whole width at its root, the bottom edge.
TEST_P(PlaceholderShapes, HaveThePictureSizeAndAreTransparentOutsideTheShape) {
    // The size checks come first and stop the test, since pixelAt indexes the buffer on the
    // strength of them.
    const ShapeCase& c = GetParam();
    engine::Image image = drawPlaceholder("item.png", c.width, c.height, Look{c.shape, kBlue});
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(c.width) * c.height * 4);
    EXPECT_EQ(pixelAt(image, 0, 0).a, c.cornerAlpha);
    EXPECT_EQ(pixelAt(image, c.width - 1, 0).a, c.cornerAlpha);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceholderShapes,
                         ::testing::Values(ShapeCase{"Rect", Shape::Rect, 120, 80, 255},
                                           ShapeCase{"Round", Shape::Round, 120, 80, 0},
                                           ShapeCase{"Circle", Shape::Circle, 100, 100, 0},
                                           ShapeCase{"Strand", Shape::Strand, 16, 240, 0},
                                           ShapeCase{"Curl", Shape::Curl, 16, 240, 0},
                                           ShapeCase{"Star", Shape::Star, 60, 60, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlaceholderArt, FillsTheShapeWithItsColourInsideADarkerRim) {
    engine::Image image = drawPlaceholder("ball.png", 100, 100, Look{Shape::Circle, kBlue});
    // Column 50 passes through the top of the circle: row 0 falls in the rim, while row 8 is
    // already plain fill and still above the name.
    EXPECT_TRUE(same(pixelAt(image, 50, 8), kBlue));
    Rgba rim = pixelAt(image, 50, 0);
    EXPECT_EQ(rim.a, 255);
    EXPECT_LT(rim.r + rim.g + rim.b, kBlue.r + kBlue.g + kBlue.b);
}

// Samples the same spot as the circle test above, clear of rim and label, so the fill's own alpha
// is what is read.
TEST(PlaceholderArt, KeepsTheAlphaOfATranslucentLook) {
    engine::Image image =
        drawPlaceholder("bubble.png", 100, 100, Look{Shape::Circle, {255, 255, 255, 0x80}});
    EXPECT_EQ(pixelAt(image, 50, 8).a, 0x80);
}

TEST(PlaceholderArt, WritesTheNameInsideTheLabelBoxOnly) {
    const Rgba white{255, 255, 255, 255};
    const std::string name = "Play.png";
    engine::Image image = drawPlaceholder(name, 200, 60, Look{Shape::Rect, white});
    // Works out the label again from the same name, shape and size, to learn where the drawing
    // should have put it.
    assettools::Label label =
        assettools::fitLabel(name, assettools::labelArea(Shape::Rect, 200, 60));
    // Text pixels are recognised by exact colour, so neither the fill nor the rim may share it;
    // otherwise they would count as text outside the box.
    Rgba text = assettools::labelColour(white);
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!same(pixelAt(image, x, y), text)) continue;
            // The box is half open: its right and bottom edges are the first pixels past it.
            bool inBox = x >= label.box.x && x < label.box.x + label.box.width &&
                         y >= label.box.y && y < label.box.y + label.box.height;
            (inBox ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// Compares whole buffers: repeating a call must change nothing, while another name of equal length
// must change something.
TEST(PlaceholderArt, SameNameSizeAndLookGiveTheSamePixels) {
    Look look{Shape::Dots, {255, 255, 255, 255}};
    EXPECT_EQ(drawPlaceholder("Snow.png", 320, 240, look).rgba,
              drawPlaceholder("Snow.png", 320, 240, look).rgba);
    EXPECT_NE(drawPlaceholder("Snow.png", 320, 240, look).rgba,
              drawPlaceholder("Rain.png", 320, 240, look).rgba);
}

TEST(PlaceholderArt, DotsAreMostlyClearWithTheNameOnAnOpaquePlate) {
    engine::Image image =
        drawPlaceholder("Snow.png", 400, 300, Look{Shape::Dots, {255, 255, 255, 255}});
    size_t clear = 0;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        clear += image.rgba[i] == 0 ? 1 : 0;
    // More than half of the 400 x 300 = 120000 pixels must be fully clear; the centre, where the
    // name's plate sits, must be opaque.
    EXPECT_GT(clear, image.rgba.size() / 4 / 2);
    EXPECT_EQ(pixelAt(image, 200, 150).a, 255);
}

// Six letters of 6 pixels less the last gap make 35, times 4 gives 140, so x is (1024 - 140) / 2 =
// 442. Scale 5 would need only 175 pixels, so the 4 is not set by the width of the area.
TEST(PlaceholderLabel, UsesTheLargestScaleThatFitsAcross) {
    auto label = assettools::fitLabel("Bg.png", {0, 0, 1024, 768});
    EXPECT_EQ(label.lines, (std::vector<std::string>{"Bg.png"}));
    EXPECT_FALSE(label.vertical);
    EXPECT_EQ(label.scale, 4);
    EXPECT_EQ(label.box.width, (6 * 6 - 1) * 4);
    EXPECT_EQ(label.box.x, (1024 - label.box.width) / 2);
}

// Across, 16 pixels hold two letters. Turned upright, the 24 letters take 24 * 6 - 1 = 143 of the
// 240 pixels, and the text's length becomes the box's height.
TEST(PlaceholderLabel, RunsUpAStrandThatIsTooNarrowForTextAcross) {
    const std::string name = "Character_Hair2_ipad.png";
    auto label = assettools::fitLabel(name, assettools::labelArea(Shape::Strand, 16, 240));
    EXPECT_EQ(label.lines, (std::vector<std::string>{name}));
    EXPECT_TRUE(label.vertical);
    EXPECT_EQ(label.box.height, static_cast<int>(name.size()) * 6 - 1);
}

TEST(PlaceholderLabel, BreaksALongNameOverLinesAtSeparators) {
    // 14 letters to a line at scale 1 in 85 pixels.
    auto label = assettools::fitLabel("Lady_santa_hair band (3).png", {0, 0, 85, 54});
    // "Lady_santa_hair" would be 15 letters, one too many, so the line ends after the underscore.
    // "hair band (3)" has 13 and cannot take ".png" as well. An underscore stays on the line it
    // ends, while the dot starts the next.
    EXPECT_EQ(label.lines, (std::vector<std::string>{"Lady_santa_", "hair band (3)", ".png"}));
    EXPECT_EQ(label.scale, 1);
    EXPECT_EQ(label.box.height, 3 * 8 - 1);
}

TEST(PlaceholderLabel, DropsTheExtensionThenCutsTheNameWhenItStillDoesNotFit) {
    using Lines = std::vector<std::string>;
    // 40 pixels hold 6 letters (35) but not 7 (41), and a height of 10 holds one line of 7 but not
    // two (15). So "abcdef" fits once its extension is gone, and "abcdefghij" is cut as well. At a
    // height of 5 not even one line fits, and no lines come back.
    EXPECT_EQ(assettools::fitLabel("abcdef.png", {0, 0, 40, 10}).lines, Lines{"abcdef"});
    EXPECT_EQ(assettools::fitLabel("abcdefghij.png", {0, 0, 40, 10}).lines, Lines{"abcdef"});
    EXPECT_TRUE(assettools::fitLabel("abcdefghij.png", {0, 0, 100, 5}).lines.empty());
}

// Looks at red alone, which is enough to tell dark ink from light.
TEST(PlaceholderLabel, IsDarkOnLightFillsAndLightOnDarkOnes) {
    EXPECT_LT(assettools::labelColour({250, 250, 240, 255}).r, 128);
    EXPECT_GT(assettools::labelColour({20, 30, 60, 255}).r, 128);
}

}  // namespace
