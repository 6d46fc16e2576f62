/*
 * Renders small SVG documents in memory and reads single pixels back to see how a look string
 * changes the picture. The helper draw takes the usual path: the look is parsed, turned into a
 * style sheet, and handed to the renderer with the document and the wanted size. Sample points lie
 * well inside flat areas, so most colours can be compared exactly without meeting blended edges.
 * The test of a broken document calls the renderer directly, because draw expects success.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "art/SvgRender.h"
#include "art/TemplateLook.h"

namespace {

using assettools::parseTemplateLook;
using assettools::renderSvg;
using assettools::styleSheetFor;
using Pixel = std::array<int, 4>;

// Rows follow each other without padding, four bytes to a pixel: (30, 5) in an image 40 wide
// starts at byte (5 * 40 + 30) * 4 = 920. The point must lie inside the image.
Pixel pixelAt(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

engine::Image draw(const std::string& svg, const std::string& look, int width, int height) {
    assettools::TemplateLookResult parsed = parseTemplateLook(look);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    assettools::SvgRenderResult drawn =
        renderSvg(svg, "/templates/test.svg", styleSheetFor(parsed.look), width, height);
    EXPECT_TRUE(drawn.ok) << drawn.error;
    return drawn.image;
}

// Four quarters: always shown, two variants of one choice, and one of two choices at once.
const std::string kChoices =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40' viewBox='0 0 40 40'>"
    "<rect x='0' y='0' width='20' height='20' fill='#ffffff'/>"
    "<rect class='glyph glyph-star' x='20' y='0' width='20' height='20' fill='#ff0000'/>"
    "<rect class='glyph glyph-moon' x='20' y='0' width='20' height='20' fill='#0000ff'"
    " style='display:none'/>"
    "<rect class='face face-sad frame frame-2' x='0' y='20' width='20' height='20' "
    "fill='#00ff00'/>"
    "</svg>";

// kClear is what remains where nothing was drawn, so it stands for a hidden variant in the cases
// below.
constexpr Pixel kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kGreen{0, 255, 0, 255}, kClear{0, 0, 0, 0};

struct ChoiceCase {
    const char* look;
    Pixel glyphQuarter, faceQuarter;
};

class TemplateChoices : public ::testing::TestWithParam<ChoiceCase> {};

// The points (5, 5), (30, 5) and (5, 30) fall in the three quarters that have shapes. The first
// has no choice class and must stay white under every look.
TEST_P(TemplateChoices, ShowOnlyTheChosenVariants) {
    engine::Image image = draw(kChoices, GetParam().look, 40, 40);
    EXPECT_EQ(pixelAt(image, 5, 5), kWhite);
    EXPECT_EQ(pixelAt(image, 30, 5), GetParam().glyphQuarter);
    EXPECT_EQ(pixelAt(image, 5, 30), GetParam().faceQuarter);
}

// A choice the look leaves out keeps the document's own display settings. A named one shows its
// variant even over an inline display:none, as with the moon, and hides the others, so "sun",
// which has no shape here, leaves the quarter clear. A shape belonging to two choices is hidden as
// soon as one of them names another value, and the order in the look makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateChoices,
    ::testing::Values(ChoiceCase{"t", kRed, kGreen},  // the template as an editor shows it
                      ChoiceCase{"t glyph=moon", kBlue, kGreen},
                      ChoiceCase{"t glyph=sun", kClear, kGreen},
                      ChoiceCase{"t face=sad frame=2", kRed, kGreen},
                      ChoiceCase{"t frame=2 face=sad", kRed, kGreen},
                      ChoiceCase{"t face=happy frame=2", kRed, kClear},
                      ChoiceCase{"t frame=1 face=sad", kRed, kClear}));

TEST(TemplateColours, SetTheFillAndItsShadesAndTheOutline) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='10' viewBox='0 0 40 10'>"
        "<rect class='fill' x='0' width='10' height='10' fill='#000'/>"
        "<rect class='fill-shade' x='10' width='10' height='10' fill='#000'/>"
        "<rect class='fill-light' x='20' width='10' height='10' fill='#000'/>"
        "<rect class='fill-line' x='32' y='2' width='6' height='6' fill='none' stroke='#000'"
        " stroke-width='4'/></svg>";
    engine::Image image = draw(svg, "t fill=#c86440", 40, 10);
    // The fill is 200, 100, 64 in decimal, from which the three shades below are worked out.
    EXPECT_EQ(pixelAt(image, 5, 5), (Pixel{0xc8, 0x64, 0x40, 255}));
    EXPECT_EQ(pixelAt(image, 15, 5), (Pixel{150, 75, 48, 255}));    // 75 percent
    // Each channel moves 35 percent of its distance to 255, and fractions are cut off: 64 + 0.35 *
    // 191 is 130.85, giving 130.
    EXPECT_EQ(pixelAt(image, 25, 5), (Pixel{219, 154, 130, 255}));  // 35 percent towards white
    // The stroke is 4 wide and centred on the edge at x = 32, so it covers 30 to 34. Column 31
    // lies outside the rectangle proper and can only show the outline's colour.
    EXPECT_EQ(pixelAt(image, 31, 5), (Pixel{110, 55, 35, 255}));    // 55 percent
}

TEST(TemplateColours, AnAlphaByteMakesTheFillSeeThrough) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
        "<rect class='fill' width='10' height='10'/></svg>";
    Pixel p = pixelAt(draw(svg, "t fill=#ffffff80", 10, 10), 5, 5);
    // Hex 80 is 128. One step either way is allowed for rounding when the alpha is turned into an
    // opacity and back.
    EXPECT_NEAR(p[3], 128, 1);
    // Colour is stored independently of alpha; premultiplied pixels would have about 128 here.
    EXPECT_EQ(p[0], 255);
}

TEST(TemplateFitting, AnotherSizeKeepsTheProportionsCentred) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
        "<rect width='40' height='20' fill='#ff0000'/></svg>";
    // Fitting 40 x 20 into 20 x 20 halves it to 20 x 10, which leaves five clear rows above and
    // five below. Stretching would have made rows 2 and 17 red.
    engine::Image image = draw(svg, "t", 20, 20);
    EXPECT_EQ(pixelAt(image, 10, 2), kClear);
    EXPECT_EQ(pixelAt(image, 10, 10), kRed);
    EXPECT_EQ(pixelAt(image, 10, 17), kClear);
}

TEST(SvgRender, ABrokenDocumentIsAnErrorNamingItsFile) {
    // The text ends in the middle of a tag. The path serves as the label that must open the
    // message.
    assettools::SvgRenderResult drawn = renderSvg("<svg><g", "/templates/broken.svg", "", 10, 10);
    EXPECT_FALSE(drawn.ok);
    EXPECT_NE(drawn.error.find("/templates/broken.svg: "), std::string::npos) << drawn.error;
}

TEST(SvgRender, TheSameInputGivesTheSamePixels) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30' viewBox='0 0 30 30'>"
        "<circle cx='15' cy='15' r='11.3' fill='#336699' stroke='#112233' stroke-width='3'/>"
        "</svg>";
    // The radius of 11.3 puts the circle's edge between pixels, so blended edge pixels are
    // compared along with the flat ones.
    EXPECT_EQ(draw(svg, "t", 30, 30).rgba, draw(svg, "t", 30, 30).rgba);
}

}  // namespace
