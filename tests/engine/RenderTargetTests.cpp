/*
 * Exercises an off-screen drawing surface by painting solid sprites into it and comparing single
 * pixels, read back as an image, from the screen or from a saved PNG. The fixture makes a fresh 64
 * x 64 target for each test, and drawing goes between begin() or beginWithClear() and end(), after
 * which the content is read. The colour mask and the active target belong to the one shared
 * Renderer, so a test that changes the mask by hand puts it back. Sprites are placed with y
 * upwards while image rows count downwards, so the checks convert between the two.
 */
#include "engine/RenderTarget.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <iterator>

#include "OffscreenFixture.h"
#include "TestPaths.h"

using namespace engine;
using namespace offscreen_test;

namespace {

constexpr int kSide = 64;
constexpr int kBrushSide = 16;
// The result is the old value times (1 - source alpha), with nothing added from the brush. An
// opaque white brush therefore gives old * (1 - 1) = 0 in each channel that the mask lets through,
// and the brush's colour never shows.
constexpr BlendFunc kEraseBlend{gl::kZero, gl::kOneMinusSrcAlpha};

class RenderTargetTest : public OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // The base SetUp has to run first because the target needs the GL context. A failed
        // assertion here makes GoogleTest skip the test body, so the tests use target_ without
        // checking it for null.
        target_ = RenderTarget::create(kSide, kSide);
        ASSERT_TRUE(target_);
    }

    // Draws straight through the renderer into whatever target is current, so it belongs between
    // begin and end. The identity transform makes the node's own position count as target points.
    // Unlike drawNode() it takes no colour mask and leaves the current one in force.
    void stamp(Node& node) { node.visit(Renderer::instance(), Affine{}); }

    std::shared_ptr<RenderTarget> target_;
};

TEST_F(RenderTargetTest, IsARenderTargetNodeShowingItsTextureThroughItsSprite) {
    EXPECT_STREQ(target_->kind(), "render-target");
    ASSERT_NE(target_->getSprite(), nullptr);
    EXPECT_EQ(target_->getSprite()->getTexture(), target_->getTexture());
    EXPECT_EQ(target_->getContentSize(), (Size{kSide, kSide}));
}

TEST_F(RenderTargetTest, StartsTransparent) {
    Image image = target_->newImage();
    ASSERT_EQ(image.width, kSide);
    ASSERT_EQ(image.height, kSide);
    EXPECT_EQ(pixelAt(image, 0, 0), Rgba{});
    // The opposite corner is read too, so a clear that reached only part of the surface would
    // show.
    EXPECT_EQ(pixelAt(image, kSide - 1, kSide - 1), Rgba{});
}

TEST_F(RenderTargetTest, UnusableSizesGiveNoTarget) {
    // Zero and negative sides are refused, and so is a side of 1 << 20 = 1048576 pixels. With 4
    // rows that last one has only about 4.2 million pixels in total, so a limit on area alone
    // could miss it.
    for (auto [w, h] : {std::pair{0, 10}, {10, -5}, {1 << 20, 4}})
        EXPECT_EQ(RenderTarget::create(w, h), nullptr) << w << "x" << h;
}

struct EraseCase {
    const char* name;
    ColorMask mask;
    Rgba stamped;  // the pixel under the brush afterwards
};

class BrushEraseTest : public RenderTargetTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(BrushEraseTest, BrushStampChangesOnlyTheMaskedChannels) {
    const EraseCase& c = GetParam();
    // A 16 x 16 brush centred on (32, 32) covers 24 to 40 on both axes. The centre pixel is well
    // inside it, and (2, 2) well outside.
    auto brush = solidSprite(kBrushSide, kBrushSide, kWhite, {kSide / 2, kSide / 2});
    brush->setBlendFunc(kEraseBlend);
    target_->beginWithClear(1, 0, 0, 1);
    target_->drawNode(*brush, c.mask);
    // Checked before end(), so it is drawNode() itself that must restore the mask, not the closing
    // of the target.
    EXPECT_EQ(Renderer::instance().colorMask(), ColorMask::all()) << "the mask is put back";
    target_->end();

    Image image = target_->newImage();
    EXPECT_EQ(pixelAt(image, kSide / 2, kSide / 2), c.stamped);
    EXPECT_EQ(pixelAt(image, 2, 2), kRed) << "outside the brush";
}

// Both cases start from opaque red, 255, 0, 0, 255. With alpha alone writable only the last value
// drops to 0 and the red stays under it; with all channels writable the pixel becomes all zeros.
INSTANTIATE_TEST_SUITE_P(Masks, BrushEraseTest,
                         ::testing::Values(EraseCase{"AlphaOnly", ColorMask::alphaOnly(),
                                                     Rgba{255, 0, 0, 0}},
                                           EraseCase{"AllChannels", ColorMask::all(), Rgba{}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderTargetTest, BeginWithoutClearKeepsTheContent) {
    // The sprites cover x from 8 to 24 and from 40 to 56, so neither can paint over the other.
    // Green can be missing at the end only if the second begin() lost it.
    auto left = solidSprite(kBrushSide, kBrushSide, kGreen, {kBrushSide, kSide / 2});
    auto right = solidSprite(kBrushSide, kBrushSide, kBlue, {kSide - kBrushSide, kSide / 2});
    target_->beginWithClear(1, 0, 0, 1);
    stamp(*left);
    target_->end();
    target_->begin();
    stamp(*right);
    target_->end();

    Image image = target_->newImage();
    EXPECT_EQ(pixelAt(image, kBrushSide, kSide / 2), kGreen);
    EXPECT_EQ(pixelAt(image, kSide - kBrushSide, kSide / 2), kBlue);
    // Row 2 is above both sprites, so it shows whether the red of the first clear also outlived
    // the second begin().
    EXPECT_EQ(pixelAt(image, kSide / 2, 2), kRed);
}

TEST_F(RenderTargetTest, DrawsANodeWithItsTransformOpacityAndVisibility) {
    auto scaled = solidSprite(8, 8, kGreen, {16, 48});
    scaled->setScale(2);  // 16 x 16 points around (16, 48)
    auto faded = solidSprite(8, 8, kWhite, {48, 16});
    // The hidden and the faded sprite are white on blue, so either one drawn by mistake would
    // change the pixel at its centre.
    faded->setOpacity(0);
    auto hidden = solidSprite(8, 8, kWhite, {48, 48});
    hidden->setVisible(false);
    target_->beginWithClear(0, 0, 1, 1);
    for (auto* node : {scaled.get(), faded.get(), hidden.get()})
        stamp(*node);
    target_->end();

    // Rows of the image count from the top: point y maps to row kSide - 1 - y.
    Image image = target_->newImage();
    // The scaled sprite spans x 8 to 24 and y 40 to 56. Point (9, 55) is just inside its top left
    // corner and lands in row 64 - 1 - 55 = 8. Unscaled it would span only 12 to 20 and 44 to 52,
    // and this pixel would stay blue.
    EXPECT_EQ(pixelAt(image, 9, kSide - 1 - 55), kGreen);
    EXPECT_EQ(pixelAt(image, 6, kSide - 1 - 58), kBlue) << "just outside the scaled sprite";
    EXPECT_EQ(pixelAt(image, 48, kSide - 1 - 16), kBlue) << "fully transparent";
    EXPECT_EQ(pixelAt(image, 48, kSide - 1 - 48), kBlue) << "invisible";
}

TEST_F(RenderTargetTest, ImageAndSpriteShowTheContentUpright) {
    // 64 x 32 points centred on (32, 48) fill y from 32 to 64, the upper half. Green must then be
    // in image row 0 and red in row 63; a flipped read-back would swap them.
    auto topHalf = solidSprite(kSide, kSide / 2, kGreen, {kSide / 2, kSide * 3 / 4});
    target_->beginWithClear(1, 0, 0, 1);
    stamp(*topHalf);
    target_->end();

    Image image = target_->newImage();
    EXPECT_EQ(pixelAt(image, kSide / 2, 0), kGreen);
    EXPECT_EQ(pixelAt(image, kSide / 2, kSide - 1), kRed);

    // Shown on screen, scaled to cover it.
    auto scene = Scene::create();
    Size design = Director::kDesignSize;
    target_->setPosition(design.width / 2, design.height / 2);
    target_->setScale(design.width / kSide, design.height / kSide);
    scene->addChild(target_);
    Director::instance().runWithScene(scene);
    frames(1);
    Image shown = screen();
    // One eighth and seven eighths of the way down lie in the upper and the lower half, clear of
    // the seam where scaling could mix the colours.
    EXPECT_EQ(pixelAt(shown, kSurfaceWidth / 2, kSurfaceHeight / 8), kGreen);
    EXPECT_EQ(pixelAt(shown, kSurfaceWidth / 2, kSurfaceHeight * 7 / 8), kRed);
}

TEST_F(RenderTargetTest, SpriteBlendsWithItsOwnBlendFunction) {
    target_->beginWithClear(0, 1, 0, 0.5f);  // half-transparent content
    target_->end();
    auto scene = filledScene(kRed);
    scene->addChild(target_);
    target_->setPosition(Director::kDesignSize.width / 2, Director::kDesignSize.height / 2);
    Director::instance().runWithScene(scene);
    frames(1);
    Vec2 centre{kSurfaceWidth / 2, kSurfaceHeight / 2};

    // Copying ignores what lies beneath, so the red scene vanishes although the content is only
    // half opaque.
    target_->getSprite()->setBlendFunc(BlendFunc::copy());
    Rgba copied = pixelAt(screen(), int(centre.x), int(centre.y));
    EXPECT_EQ(copied.g, 255);
    EXPECT_EQ(copied.r, 0);

    target_->getSprite()->setBlendFunc(BlendFunc::premultiplied());
    Rgba blended = pixelAt(screen(), int(centre.x), int(centre.y));
    EXPECT_EQ(blended.g, 255);
    // Premultiplied blending adds the source colour unscaled and keeps (1 - 0.5) of the red below:
    // 255 * 0.5 = 127.5. The tolerance of 1 allows for rounding of both the stored alpha and the
    // result.
    EXPECT_NEAR(blended.r, 128, 1);
}

// A saved file as libpng reads it: whether it kept an alpha channel, and its RGBA pixels.
struct SavedPng {
    bool ok = false;
    bool hasAlpha = false;
    Image image;
};

SavedPng readWithLibpng(const std::string& path) {
    SavedPng saved;
    png_image png{};
    // libpng rejects the structure unless its version is set before reading begins. On failure the
    // caller gets ok == false and an empty image.
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return saved;
    // Must be read before the next line overwrites the format with the one wanted for output. A
    // file without alpha then decodes with alpha 255.
    saved.hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    png.format = PNG_FORMAT_RGBA;
    saved.image.width = int(png.width);
    saved.image.height = int(png.height);
    // PNG_IMAGE_SIZE depends on the format, so it gives four bytes per pixel only once RGBA has
    // been set. The stride of 0 below means tightly packed rows, top row first.
    saved.image.rgba.resize(PNG_IMAGE_SIZE(png));
    saved.ok = png_image_finish_read(&png, nullptr, saved.image.rgba.data(), 0, nullptr) != 0;
    return saved;
}

struct SaveCase {
    const char* name;
    bool keepAlpha;
    Rgba erased;  // the pixel under the erasing brush, as saved
};

class SaveTest : public RenderTargetTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, SavesAPngTopRowFirstWithOrWithoutAlpha) {
    const SaveCase& c = GetParam();
    auto topHalf = solidSprite(kSide, kSide / 2, kGreen, {kSide / 2, kSide * 3 / 4});
    // The brush covers y from 8 to 24 in the red lower half. The pixel checked for it in row 48 is
    // point y = 64 - 1 - 48 = 15, inside the brush.
    auto brush = solidSprite(kBrushSide, kBrushSide, kWhite, {kSide / 2, kSide / 4});
    brush->setBlendFunc(kEraseBlend);
    target_->beginWithClear(1, 0, 0, 1);
    stamp(*topHalf);
    // stamp() takes no mask, so it is set on the renderer by hand, after the green half was drawn
    // with all channels. It has to be reset because the renderer outlives this test.
    Renderer::instance().setColorMask(ColorMask::alphaOnly());
    stamp(*brush);
    Renderer::instance().setColorMask(ColorMask::all());
    target_->end();

    std::string path = testing_support::makeTempDir("render-target") + "canvas.png";
    ASSERT_TRUE(target_->saveToFile(path, c.keepAlpha));
    SavedPng saved = readWithLibpng(path);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.hasAlpha, c.keepAlpha);
    ASSERT_EQ(saved.image.width, kSide);
    ASSERT_EQ(saved.image.height, kSide);
    EXPECT_EQ(pixelAt(saved.image, 1, 1), kGreen);
    EXPECT_EQ(pixelAt(saved.image, 1, kSide - 2), kRed);
    EXPECT_EQ(pixelAt(saved.image, kSide / 2, kSide * 3 / 4), c.erased);
}

// The erased pixel keeps its red under zero alpha, so dropping the alpha channel brings back
// opaque red, while keeping it saves 255, 0, 0, 0 unchanged.
INSTANTIATE_TEST_SUITE_P(Alpha, SaveTest,
                         ::testing::Values(SaveCase{"KeepAlpha", true, Rgba{255, 0, 0, 0}},
                                           SaveCase{"DropAlpha", false, kRed}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderTargetTest, FailedSaveLeavesThePreviousFileWhole) {
    std::string folder = testing_support::makeTempDir("render-target");
    std::string path = folder + "canvas.png";
    target_->beginWithClear(0, 0, 1, 1);
    target_->end();
    ASSERT_TRUE(target_->saveToFile(path, true));
    const std::string before = testing_support::readFile(path);

    // The first path has a parent folder that doesn't exist, the second is the folder itself. Both
    // saves must report failure, and the bytes of the good file are compared with those read
    // before them.
    EXPECT_FALSE(target_->saveToFile(folder + "missing/canvas.png", true));
    EXPECT_FALSE(target_->saveToFile(folder, true)) << "a folder, not a file";
    EXPECT_EQ(testing_support::readFile(path), before);
}

}  // namespace
