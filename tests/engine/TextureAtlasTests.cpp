// Pictures from the texture cache wait as pending textures of their header's size and are
// committed together onto atlas pages: on the first frame or the first use of a GL name or
// texture coordinates; they draw exactly as textures of their own would; pages come back after
// a context loss, go when no picture of theirs is held and are laid out again, smaller, when
// they lost most of their pictures.
#include <gtest/gtest.h>

#include <fstream>

#include "AtlasCompaction.h"
#include "AtlasPages.h"
#include "EngineFixture.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TextureMemory.h"

namespace {

using engine::TextureCache;

// recreateContext builds the new surface at this size. Frames read before and after a context loss
// are compared whole, so it has to match the surface the fixture starts with.
constexpr int kSurfaceWidth = 1024, kSurfaceHeight = 768;
constexpr size_t kBytesPerPixel = 4;
// 8 bytes of signature, then 4 of length, 4 of type, 13 of data and 4 of checksum: 33.
constexpr size_t kPngHeaderBytes = 33;  // signature and the whole IHDR chunk

// Every pixel different from its neighbours, so a misplaced texture coordinate shows.
engine::Image patterned(int width, int height, int seed) {
    // With seed 1 the pixel at (2, 3) gets red 2 * 7 + 31 = 45, green 3 * 11 + 17 = 50 and blue (2
    // ^ 3) * 13 + 1 = 14. The seed shifts all three, so pictures also differ from one another at
    // the same place.
    engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * kBytesPerPixel);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.rgba[(size_t(y) * size_t(width) + size_t(x)) * kBytesPerPixel];
            // The cast keeps the low eight bits: at x = 36 with seed 1 the sum is 283 and 27 is
            // stored.
            p[0] = uint8_t(x * 7 + seed * 31);
            p[1] = uint8_t(y * 11 + seed * 17);
            p[2] = uint8_t((x ^ y) * 13 + seed);
            p[3] = 255;
        }
    return image;
}

class TextureAtlas : public testing_support::GLTest {
  protected:
    // The base fixture goes first, then the asset root is remembered before it is replaced.
    // Pictures can be named without a path from here on, because the root is the folder they are
    // written to.
    void SetUp() override {
        GLTest::SetUp();
        savedRoot_ = engine::FileUtils::instance().assetRoot();
        engine::FileUtils::instance().setAssetRoot(folder);
        ASSERT_TRUE(engine::savePng(first, folder + "first.png", true).ok);
        ASSERT_TRUE(engine::savePng(second, folder + "second.png", true).ok);
    }
    // FileUtils is shared by the whole process, so the former root is put back or later tests
    // would look for their files in this folder.
    void TearDown() override {
        GLTest::TearDown();
        engine::FileUtils::instance().setAssetRoot(savedRoot_);
    }
    // The anchor at (0, 0) makes x and y the sprite's bottom-left corner, so scaling extends it up
    // and to the right from a fixed point.
    std::shared_ptr<engine::Sprite> placed(std::shared_ptr<engine::Texture> texture, float x,
                                           float y, float scale, bool flipX) {
        auto sprite = engine::Sprite::createWithTexture(std::move(texture));
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        sprite->setFlipX(flipX);
        return sprite;
    }
    // The order matters: the director is told of the loss while the old context still exists, the
    // old one is destroyed before its successor is made, and the renderer is then bound to the new
    // framebuffer. A failed ASSERT here leaves only this helper, not the calling test.
    void recreateContext() {
        engine::Director::instance().loseContext();
        gl_.reset();
        gl_ = engine::HeadlessGL::create(kSurfaceWidth, kSurfaceHeight);
        ASSERT_TRUE(gl_);
        ASSERT_TRUE(engine::Director::instance().initRenderer(kSurfaceWidth, kSurfaceHeight,
                                                              gl_->framebuffer()));
    }

    std::string folder = testing_support::makeTempDir("atlas");
    // The sizes differ in both directions, so width and height checks cannot pass with the two
    // pictures mixed up.
    const engine::Image first = patterned(37, 23, 1), second = patterned(20, 31, 2);
    // The process-wide cache, which may already hold textures from before the test. Tests
    // therefore compare memory counts with an earlier reading and not with fixed totals.
    TextureCache& cache = TextureCache::instance();

  private:
    std::string savedRoot_;
};

enum class Trigger { FirstFrame, GLName, TextureCoordinates };

// The fixture's files and cache, combined with a parameter that picks what sets off the commit.
class TextureAtlasCommit : public TextureAtlas, public ::testing::WithParamInterface<Trigger> {};

TEST_P(TextureAtlasCommit, PendingPicturesGoOntoOnePageTogether) {
    auto a = cache.addImage("first.png");
    auto b = cache.addImage("second.png");
    ASSERT_TRUE(a->isPending());
    EXPECT_EQ(a->width(), first.width) << "the header's size, before any decode";
    EXPECT_EQ(b->height(), second.height);
    // Each branch touches only the first picture. That the second stops pending as well shows that
    // a commit takes the whole waiting batch.
    switch (GetParam()) {
        case Trigger::FirstFrame: {
            auto layer = std::make_shared<engine::Layer>();
            layer->addChild(engine::Sprite::createWithTexture(a));
            runLayer(layer);
            break;
        }
        case Trigger::GLName:
            EXPECT_NE(a->glName(), 0u);
            break;
        case Trigger::TextureCoordinates:
            // Reading a coordinate is the trigger here. The comparison also shows that the region
            // has some width on its page.
            EXPECT_LT(a->u0(), a->u1());
            break;
    }
    EXPECT_FALSE(a->isPending());
    EXPECT_FALSE(b->isPending()) << "committed with the other";
    EXPECT_TRUE(a->isRegion());
    EXPECT_NE(a->glName(), 0u);
    EXPECT_EQ(a->glName(), b->glName()) << "one page";
}

std::string triggerName(const ::testing::TestParamInfo<Trigger>& trigger) {
    switch (trigger.param) {
        case Trigger::FirstFrame:
            return "FirstFrame";
        case Trigger::GLName:
            return "GLName";
        // Leaves the switch for the return below it, so control cannot run off the end of the
        // function for a value outside the enum.
        case Trigger::TextureCoordinates:
            break;
    }
    return "TextureCoordinates";
}

INSTANTIATE_TEST_SUITE_P(Triggers, TextureAtlasCommit,
                         ::testing::Values(Trigger::FirstFrame, Trigger::GLName,
                                           Trigger::TextureCoordinates),
                         triggerName);

struct DrawCase {
    const char* name;
    float scale;
    bool flipX;
};

void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class TextureAtlasDrawing : public TextureAtlas, public ::testing::WithParamInterface<DrawCase> {
  protected:
    // Both calls in the test use the same places, so their frames can be compared byte for byte.
    // At scale 4 the first picture covers 100 to 248 by 100 to 192 and the second 400 to 480 by
    // 300 to 424: they neither overlap nor leave the surface.
    engine::Image drawBoth(std::shared_ptr<engine::Texture> a, std::shared_ptr<engine::Texture> b) {
        const DrawCase& c = GetParam();
        auto layer = std::make_shared<engine::Layer>();
        layer->addChild(placed(std::move(a), 100, 100, c.scale, c.flipX));
        layer->addChild(placed(std::move(b), 400, 300, c.scale, c.flipX));
        runLayer(layer);
        return drawAndRead();
    }
};

TEST_P(TextureAtlasDrawing, RegionsLookAsTexturesOfTheirOwn) {
    const engine::Image fromAtlas =
        drawBoth(cache.addImage("first.png"), cache.addImage("second.png"));
    // The reference frame: the same pixels uploaded straight from memory, with no file, cache or
    // page involved.
    const engine::Image alone = drawBoth(engine::Texture::fromImage(first, "first alone"),
                                         engine::Texture::fromImage(second, "second alone"));
    // A count keeps a failure readable: comparing the vectors directly would have over three
    // million bytes to print.
    size_t differing = 0;
    for (size_t i = 0; i < alone.rgba.size(); ++i)
        differing += fromAtlas.rgba[i] != alone.rgba[i];
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, TextureAtlasDrawing,
                         ::testing::Values(DrawCase{"AsTheyAre", 1, false},
                                           DrawCase{"Flipped", 1, true},
                                           DrawCase{"Magnified", 4, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TextureAtlas, APictureThatFailsAfterItsHeaderShowsTheSmallPlaceholderLoggedOnce) {
    // The first picture's header, then no pixels that decode.
    std::ifstream in(folder + "first.png", std::ios::binary);
    // Sized in advance because read() fills existing characters. The string may hold zero bytes,
    // and streaming it writes them too, since its length is kept separately.
    std::string header(kPngHeaderBytes, '\0');
    in.read(header.data(), std::streamsize(header.size()));
    std::ofstream(folder + "broken.png", std::ios::binary) << header << "not the pixels";
    // Starts before addImage, so a line logged while only the header is read would be caught by
    // the check that follows.
    testing_support::LogCapture logs;
    auto broken = cache.addImage("broken.png");
    EXPECT_TRUE(broken->isPending()) << "its header reads";
    EXPECT_TRUE(logs.lines.empty()) << "nothing known to be wrong before the commit";

    auto layer = std::make_shared<engine::Layer>();
    layer->addChild(placed(broken, 0, 0, 1, false));
    runLayer(layer);
    const engine::Image placeholder = engine::placeholderImage();
    EXPECT_EQ(broken->width(), placeholder.width) << "not a placeholder of the header's size";
    EXPECT_EQ(broken->height(), placeholder.height);
    EXPECT_FALSE(broken->isRegion());
    const engine::Image shown = drawAndRead();
    // The sprite keeps the header's size: the surface's bottom-left corner holds the
    // placeholder's bottom-left pixel.
    const size_t onSurface = (size_t(kSurfaceHeight - 1) * kSurfaceWidth) * kBytesPerPixel;
    // Rows are stored from the top, so the bottom-left pixel is the first of the last row. On the
    // surface that is byte 767 * 1024 * 4 = 3141632.
    const size_t inPicture =
        (size_t(placeholder.height - 1) * size_t(placeholder.width)) * kBytesPerPixel;
    EXPECT_TRUE(std::equal(&shown.rgba[onSurface], &shown.rgba[onSurface] + kBytesPerPixel,
                           &placeholder.rgba[inPicture]));
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("broken.png"), std::string::npos) << logs.lines[0];

    // A surface loss reloads every picture: the placeholder comes back, with no second line.
    recreateContext();
    EXPECT_EQ(drawAndRead().rgba, shown.rgba);
    EXPECT_EQ(logs.lines.size(), 1u);

    // Asked for again after a clean-up: the same placeholder, no second line.
    layer.reset();
    broken.reset();
    // The layer, the local pointer and the director's scene all have to let go first, since
    // removeUnusedTextures keeps a texture that something else still holds.
    engine::Director::instance().reset();
    cache.removeUnusedTextures();
    auto again = cache.addImage("broken.png");
    // Asking for the GL name commits the picture. The width has to be read after it: while
    // pending, the texture would still report the 37 pixels of the copied header.
    EXPECT_NE(again->glName(), 0u);
    EXPECT_EQ(again->width(), placeholder.width);
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST_F(TextureAtlas, PagesComeBackAfterAContextLoss) {
    auto layer = std::make_shared<engine::Layer>();
    layer->addChild(placed(cache.addImage("first.png"), 100, 100, 3, false));
    layer->addChild(placed(cache.addImage("second.png"), 500, 300, 1, true));
    runLayer(layer);
    const engine::Image before = drawAndRead();
    // Read before the loss. Equal figures afterwards mean that the lost storage is no longer
    // counted and that the page came back at the same size.
    const engine::TextureMemory held = engine::textureMemory();

    recreateContext();
    EXPECT_EQ(drawAndRead().rgba, before.rgba);
    EXPECT_EQ(engine::textureMemory().textures, held.textures);
    EXPECT_EQ(engine::textureMemory().bytes, held.bytes);
}

TEST_F(TextureAtlas, APageGoesOnlyWhenNoPictureOfItIsHeld) {
    const engine::TextureMemory before = engine::textureMemory();
    auto a = engine::Sprite::create("first.png");
    auto b = engine::Sprite::create("second.png");
    // No frame is drawn in this test, so the commit is asked for directly. Until then the two
    // sprites hold pending textures and there is no page to count.
    cache.commitPending();
    const engine::TextureMemory held = engine::textureMemory();
    EXPECT_EQ(held.textures, before.textures + 1) << "one page";
    // The page has to hold at least the pixels of both pictures: (37 * 23 + 20 * 31) * 4 = 5884
    // bytes. It is a lower bound because a page may have room to spare.
    EXPECT_GE(held.bytes - before.bytes, (size_t(first.width) * size_t(first.height) +
                                          size_t(second.width) * size_t(second.height)) *
                                             kBytesPerPixel);

    // The sprite was the only holder besides the cache, so its texture now counts as unused while
    // the other does not.
    a.reset();
    EXPECT_EQ(cache.unusedCount(), 1u);
    cache.removeUnusedTextures();
    EXPECT_FALSE(cache.contains("first.png"));
    EXPECT_EQ(engine::textureMemory().textures, held.textures) << "the page holds the other";
    // Storage belongs to the page as a whole, so dropping one of its pictures does not change the
    // bytes by itself.
    EXPECT_EQ(engine::textureMemory().bytes, held.bytes);

    b.reset();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.unusedCount(), 0u);
    EXPECT_EQ(engine::textureMemory().textures, before.textures);
    EXPECT_EQ(engine::textureMemory().bytes, before.bytes);
}

// A scene built while the cache holds an earlier scene's pictures: the ones they share move
// onto the new scene's page, so that it draws from one page.
class TextureAtlasSharing : public TextureAtlas {
  protected:
    // The baseline is read after the files are written but before any of them is loaded, so what
    // the tests count above it comes from their own pictures and pages.
    void SetUp() override {
        TextureAtlas::SetUp();
        ASSERT_TRUE(engine::savePng(third, folder + "third.png", true).ok);
        ASSERT_TRUE(engine::savePng(fourth, folder + "fourth.png", true).ok);
        baseline = engine::textureMemory();
    }
    // first, fourth (its own), second: on one page.
    void buildEarlier() {
        // The layer stays in a member, which keeps its sprites and their textures held after
        // another layer runs. The frame read at the end is the reference for showEarlierAgain.
        earlier = std::make_shared<engine::Layer>();
        earlier->addChild(placed(cache.addImage("first.png"), 50, 50, 2, false));
        earlier->addChild(placed(cache.addImage("fourth.png"), 300, 50, 2, false));
        earlier->addChild(placed(cache.addImage("second.png"), 500, 50, 2, true));
        runLayer(earlier);
        earlierShown = drawAndRead();
    }
    // first and second again, third new between them: drawn in that order.
    engine::Image drawLater(std::shared_ptr<engine::Texture> a, std::shared_ptr<engine::Texture> b,
                            std::shared_ptr<engine::Texture> c) {
        auto layer = std::make_shared<engine::Layer>();
        layer->addChild(placed(std::move(a), 100, 400, 3, false));
        layer->addChild(placed(std::move(b), 400, 400, 3, false));
        layer->addChild(placed(std::move(c), 700, 400, 3, true));
        runLayer(layer);
        // Reset after runLayer and just before the frame that is read, so drawCalls() then tells
        // the cost of that frame alone.
        engine::Renderer::instance().resetDrawCalls();
        return drawAndRead();
    }
    // C++ leaves the order of these three addImage calls open. The drawing order does not depend
    // on it, because drawLater adds its parameters in a fixed order.
    engine::Image drawLaterFromCache() {
        return drawLater(cache.addImage("first.png"), cache.addImage("third.png"),
                         cache.addImage("second.png"));
    }
    engine::Image drawLaterAlone() {
        return drawLater(engine::Texture::fromImage(first, "first alone"),
                         engine::Texture::fromImage(third, "third alone"),
                         engine::Texture::fromImage(second, "second alone"));
    }
    // Runs the very sprites built earlier, not new ones, so it shows whether existing sprites
    // follow their textures to another page.
    void showEarlierAgain() { runLayer(earlier); }

    const engine::Image third = patterned(25, 17, 4), fourth = patterned(15, 15, 5);
    engine::TextureMemory baseline;
    std::shared_ptr<engine::Layer> earlier;
    engine::Image earlierShown;
};

TEST_F(TextureAtlasSharing, TheSharedPicturesMoveOntoTheNewPageAndLookTheSame) {
    buildEarlier();
    // The cache hands back the object the earlier sprites use, so a move can be watched on it
    // through page(), pageX() and pageY().
    auto shared = cache.addImage("first.png");
    // Holding the old page keeps it valid for the membership check after the move, and its address
    // cannot be reused by the new page. It is released before pages are counted.
    std::shared_ptr<engine::Texture> earlierPage = shared->page();
    const int earlierX = shared->pageX(), earlierY = shared->pageY();

    const engine::Image later = drawLaterFromCache();
    // The sprites are drawn as first, third, second. Had first and second stayed behind, the
    // texture would change twice, which makes three runs.
    EXPECT_EQ(engine::Renderer::instance().drawCalls(), 1) << "one page, not three runs";
    EXPECT_NE(shared->page(), earlierPage);
    EXPECT_EQ(shared->glName(), cache.addImage("third.png")->glName());
    // Both sides of the move are checked: the old page no longer lists the picture at its former
    // place, and the new page lists it where the texture now says it is.
    EXPECT_FALSE(engine::isAtlasMember(*earlierPage, shared->filePath(), earlierX, earlierY));
    EXPECT_TRUE(engine::isAtlasMember(*shared->page(), shared->filePath(), shared->pageX(),
                                      shared->pageY()));
    earlierPage.reset();
    EXPECT_EQ(later.rgba, drawLaterAlone().rgba);
    // This also takes the place of the layer from drawLaterAlone, whose three separate textures
    // would otherwise add to the count below.
    showEarlierAgain();
    EXPECT_EQ(drawAndRead().rgba, earlierShown.rgba) << "the earlier scene's sprites moved too";

    // The earlier page holds only what the earlier scene alone shows.
    EXPECT_EQ(engine::textureMemory().textures, baseline.textures + 2);
    // An empty layer replaces the earlier one, so dropping the pointer and running a frame release
    // its sprites. The local pointer to first.png remains, and it keeps the new page in use.
    runLayer(std::make_shared<engine::Layer>());
    earlier.reset();
    frames(1);
    cache.removeUnusedTextures();
    EXPECT_FALSE(cache.contains("fourth.png"));
    cache.commitPending();
    EXPECT_EQ(engine::textureMemory().textures, baseline.textures + 1) << "the new page only";
}

TEST_F(TextureAtlasSharing, MovedPicturesComeBackInTheirNewPlaceAfterAContextLoss) {
    buildEarlier();
    const engine::Image later = drawLaterFromCache();
    // Covers both pages: the later scene's, and the earlier one that fourth.png still occupies
    // because the earlier layer holds it.
    const engine::TextureMemory held = engine::textureMemory();

    recreateContext();
    EXPECT_EQ(drawAndRead().rgba, later.rgba);
    // The later scene was checked first since it is the one running. This second check covers
    // fourth.png, which did not move, next to two pictures that did.
    showEarlierAgain();
    EXPECT_EQ(drawAndRead().rgba, earlierShown.rgba);
    EXPECT_EQ(engine::textureMemory().textures, held.textures);
    EXPECT_EQ(engine::textureMemory().bytes, held.bytes);
}

TEST_F(TextureAtlasSharing, APictureAddedAsTheSceneIsPlayedJoinsItsPage) {
    buildEarlier();
    const engine::TextureMemory held = engine::textureMemory();
    auto added = cache.addImage("third.png");
    // The sprite joins a layer that is already running while its texture is pending, so the next
    // frame has to commit it before drawing.
    earlier->addChild(placed(added, 700, 300, 2, false));
    engine::Renderer::instance().resetDrawCalls();
    const engine::Image shown = drawAndRead();
    // Four sprites in a single call mean that the three already on a page now share one with the
    // newcomer.
    EXPECT_EQ(engine::Renderer::instance().drawCalls(), 1);
    EXPECT_EQ(added->glName(), cache.addImage("fourth.png")->glName());
    cache.commitPending();
    EXPECT_EQ(engine::textureMemory().textures, held.textures) << "the page it replaced went";

    // As drawn with textures of their own.
    auto alone = std::make_shared<engine::Layer>();
    // Positions, scales and flips repeat buildEarlier and the sprite added above. The whole
    // surface is compared, so a change there has to be made here too.
    alone->addChild(placed(engine::Texture::fromImage(first, "first"), 50, 50, 2, false));
    alone->addChild(placed(engine::Texture::fromImage(fourth, "fourth"), 300, 50, 2, false));
    alone->addChild(placed(engine::Texture::fromImage(second, "second"), 500, 50, 2, true));
    alone->addChild(placed(engine::Texture::fromImage(third, "third"), 700, 300, 2, false));
    runLayer(alone);
    EXPECT_EQ(drawAndRead().rgba, shown.rgba);
}

TEST_F(TextureAtlasSharing, AWarmSceneWithNothingNewMovesNothing) {
    buildEarlier();
    auto shared = cache.addImage("first.png");
    // A strong pointer, so that an equal address later means the same page and not a new one in
    // the same memory.
    const std::shared_ptr<engine::Texture> page = shared->page();
    const engine::TextureMemory held = engine::textureMemory();
    auto again = std::make_shared<engine::Layer>();
    // Both pictures are asked for again with nothing pending, which by itself must not lead to a
    // new page. Their overlap at (0, 0) is harmless, as no pixels are compared.
    again->addChild(placed(cache.addImage("second.png"), 0, 0, 1, false));
    again->addChild(placed(cache.addImage("first.png"), 0, 0, 1, false));
    runLayer(again);
    EXPECT_EQ(shared->page(), page);
    EXPECT_EQ(engine::textureMemory().textures, held.textures);

    // Nor does a later commit move what was asked for before the last one.
    cache.addImage("third.png");
    cache.commitPending();
    EXPECT_EQ(shared->page(), page);
}

TEST_F(TextureAtlas, APictureTooBigForAPageGetsATextureOfItsOwn) {
    // One pixel above the smaller of two limits. If the GL's own limit is the smaller or they are
    // equal, no texture could be that wide and the test is skipped; otherwise the picture exceeds
    // a page but still fits a texture.
    const int tooWide = std::min(engine::Texture::maxEdge(), engine::kAtlasPageEdge) + 1;
    const engine::Image wide = patterned(tooWide, 2, 3);
    if (tooWide > engine::Texture::maxEdge()) GTEST_SKIP() << "the GL takes no wider texture";
    ASSERT_TRUE(engine::savePng(wide, folder + "wide.png", true).ok);
    const engine::TextureMemory before = engine::textureMemory();
    auto texture = cache.addImage("wide.png");
    auto small = cache.addImage("first.png");
    // Asking one picture for its name commits both, so the count at the end finds the separate
    // texture and the page for the small picture.
    EXPECT_NE(texture->glName(), 0u);
    EXPECT_FALSE(texture->isRegion());
    EXPECT_NE(texture->glName(), small->glName());
    EXPECT_EQ(engine::textureMemory().textures, before.textures + 2) << "itself and a page";
}

// A page of a big picture and two small ones, whose big one is let go.
class TextureAtlasCompaction : public TextureAtlas {
  protected:
    // One frame commits the four pictures together. The page and the memory figures are read after
    // it, so they describe the layout before anything is let go.
    void SetUp() override {
        TextureAtlas::SetUp();
        ASSERT_TRUE(engine::savePng(big, folder + "big.png", true).ok);
        ASSERT_TRUE(engine::savePng(small, folder + "small.png", true).ok);
        baseline = engine::textureMemory();
        layer = std::make_shared<engine::Layer>();
        for (const char* name : {"big.png", "first.png", "second.png", "small.png"})
            sprites.push_back(placed(cache.addImage(name), 0, 0, 1, false));
        sprites[1]->setPosition(100, 100);
        sprites[2]->setPosition(400, 300);
        sprites[2]->setFlipX(true);
        sprites[3]->setPosition(700, 500);
        for (const auto& sprite : sprites)
            layer->addChild(sprite);
        runLayer(layer);
        // Stored as a weak pointer: the temporary texture pointer ends with the statement, and the
        // test itself does not keep the page alive.
        page = cache.addImage("first.png")->page();
        laidOut = engine::textureMemory();
    }
    // Drawn as the two small pictures and the smallest would be from textures of their own.
    engine::Image drawnAlone() {
        auto alone = std::make_shared<engine::Layer>();
        alone->addChild(placed(engine::Texture::fromImage(first, "first"), 100, 100, 1, false));
        alone->addChild(placed(engine::Texture::fromImage(second, "second"), 400, 300, 1, true));
        alone->addChild(placed(engine::Texture::fromImage(small, "small"), 700, 500, 1, false));
        runLayer(alone);
        return drawAndRead();
    }
    // The layer and the vector both hold the sprite, so both have to release it before the
    // clean-up can find its texture unused. The vector keeps an empty slot, which leaves the other
    // indices as they were.
    void letGo(size_t sprite) {
        layer->removeChild(sprites[sprite].get());
        sprites[sprite].reset();
        cache.removeUnusedTextures();
    }
    // Pixels only, without borders: 43200 bytes for the big picture, 3404 and 2480 for the first
    // two and 80 for the small one.
    static size_t bytesOf(const engine::Image& image) {
        return size_t(image.width) * size_t(image.height) * kBytesPerPixel;
    }

    const engine::Image big = patterned(120, 90, 6), small = patterned(5, 4, 7);
    engine::TextureMemory baseline, laidOut;
    std::shared_ptr<engine::Layer> layer;
    // In loading order: 0 big, 1 first, 2 second, 3 small. letGo takes these indices.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::weak_ptr<engine::Texture> page;
};

TEST_F(TextureAtlasCompaction, HeldBytesCountEachHeldPictureOnceAndNotThePageAroundIt) {
    // 43200 + 3404 + 2480 + 80 = 49164 bytes, which heldBytes must match exactly while the page's
    // own bytes exceed it.
    const size_t pictures = bytesOf(big) + bytesOf(first) + bytesOf(second) + bytesOf(small);
    EXPECT_EQ(laidOut.heldBytes - baseline.heldBytes, pictures);
    EXPECT_GT(laidOut.bytes - baseline.bytes, pictures) << "borders and room between them";
    auto again = cache.addImage("first.png");
    EXPECT_EQ(engine::textureMemory().heldBytes, laidOut.heldBytes) << "asked for again";
}

TEST_F(TextureAtlasCompaction, APageThatLostMostOfItIsLaidOutAgainSmallerAndLooksTheSame) {
    // Leaves 5964 of 49164 picture bytes, about an eighth, on a page laid out for all of them.
    letGo(0);
    EXPECT_EQ(engine::textureMemory().heldBytes, laidOut.heldBytes - bytesOf(big))
        << "a picture let go is no longer held";
    // Held bytes have already dropped by now, but the new layout is expected only once this frame
    // has been drawn.
    const engine::Image shown = drawAndRead();
    EXPECT_TRUE(page.expired()) << "the old page went";
    const engine::TextureMemory compacted = engine::textureMemory();
    // One page replaced another, so the number of textures is unchanged and only the bytes shrink.
    EXPECT_EQ(compacted.textures, laidOut.textures);
    EXPECT_LE(double(compacted.bytes - baseline.bytes),
              engine::kCompactedPageShare * double(laidOut.bytes - baseline.bytes));
    auto a = cache.addImage("first.png");
    EXPECT_TRUE(engine::isAtlasMember(*a->page(), a->filePath(), a->pageX(), a->pageY()));
    EXPECT_EQ(a->glName(), cache.addImage("second.png")->glName()) << "still one page";

    // The same after a context loss: the new page is made again from the held pictures.
    recreateContext();
    EXPECT_EQ(drawAndRead().rgba, shown.rgba);
    EXPECT_EQ(engine::textureMemory().bytes, compacted.bytes);
    // Comes last because it runs another layer and adds three separate textures, which would upset
    // the byte comparison above.
    EXPECT_EQ(drawnAlone().rgba, shown.rgba);
}

TEST_F(TextureAtlasCompaction, APageThatWouldSaveLittleStaysAsItIs) {
    // Frees 80 of 49164 picture bytes, too few to be worth a new layout.
    letGo(3);
    // Gives the page the same chance to be laid out again as in the test before; without a frame
    // the checks below would prove nothing.
    drawAndRead();
    EXPECT_FALSE(page.expired());
    // The weak pointer can be compared through lock() because the page was just found alive.
    EXPECT_EQ(cache.addImage("first.png")->page(), page.lock());
    EXPECT_EQ(engine::textureMemory().bytes, laidOut.bytes);
    EXPECT_EQ(engine::textureMemory().heldBytes, laidOut.heldBytes - bytesOf(small));
}

}  // namespace
