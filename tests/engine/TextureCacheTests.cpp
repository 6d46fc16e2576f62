/*
 * Checks how the texture cache loads, shares, counts and drops pictures, and what it gives for
 * files it cannot read. Small flat pictures are written to a temporary folder that serves as the
 * asset root, and a hook records the clean-ups the cache reports. Most checks turn on who holds a
 * texture: the cache alone, a sprite or the test. A second fixture draws real frames and replaces
 * the GL context between them to compare the surface before and after. Both fixtures change the
 * process-wide asset root and restore it when a test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "TestPaths.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessGL.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TextureMemory.h"

namespace {

namespace fs = std::filesystem;
using engine::TextureCache;
using testing_support::LogCapture;

constexpr int kSurfaceSize = 64;

// Every byte starts at 255 and only each fourth one is replaced, so red 255 gives opaque white and
// red 0 opaque cyan.
engine::Image flatImage(int width, int height, uint8_t red) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(size_t(width) * size_t(height) * 4, 255);
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        image.rgba[i] = red;
    return image;
}

// The process-wide cache (as sprites use it) over a folder of small pictures.
class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Members are initialised before SetUp, so a context that could not be made shows here,
        // before any texture needs it.
        ASSERT_NE(gl, nullptr);
        savedRoot_ = engine::FileUtils::instance().assetRoot();
        engine::FileUtils::instance().setAssetRoot(folder);
        ASSERT_TRUE(engine::savePng(flatImage(4, 2, 255), folder + "wide.png", true).ok);
        ASSERT_TRUE(engine::savePng(flatImage(3, 5, 0), folder + "tall.png", true).ok);
        cache.setHook([this](const std::string& what) { hooks.push_back(what); });
    }
    // The hook captures this fixture and removeAllTextures would call it, so it is cleared first.
    // The textures go while the GL context still exists, as members are destroyed only after
    // TearDown.
    void TearDown() override {
        cache.setHook({});
        cache.removeAllTextures();
        engine::FileUtils::instance().setAssetRoot(savedRoot_);
        fs::remove_all(folder);
    }

    std::unique_ptr<engine::HeadlessGL> gl = engine::HeadlessGL::create(kSurfaceSize, kSurfaceSize);
    std::string folder = testing_support::makeTempDir("textures");
    TextureCache& cache = TextureCache::instance();
    std::vector<std::string> hooks;

  private:
    std::string savedRoot_;
};

TEST_F(TextureCacheTest, LoadsAFileOnceAndKeepsIt) {
    // Both results stay held, so their equality means one shared object, and the size of 1 shows
    // that the second request added no entry.
    auto first = cache.addImage("wide.png");
    auto again = cache.addImage("wide.png");
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->width(), 4);
    EXPECT_EQ(first->height(), 2);
    EXPECT_EQ(first->source(), "wide.png");
    EXPECT_EQ(first->filePath(), folder + "wide.png");
    EXPECT_NE(first->glName(), 0u);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsWhatASpriteHoldsAndDropsTheRest) {
    auto sprite = engine::Sprite::create("wide.png");
    // The result is dropped at once, which leaves the cache as the only holder of this picture.
    cache.addImage("tall.png");
    cache.removeUnusedTextures();
    EXPECT_TRUE(cache.contains("wide.png"));
    EXPECT_FALSE(cache.contains("tall.png"));
    EXPECT_EQ(cache.addImage("wide.png"), sprite->getTexture()) << "still the one the sprite shows";
    EXPECT_EQ(hooks, std::vector<std::string>{"remove-unused"});

    // With the sprite gone nothing outside the cache holds the texture, so the same call that
    // spared it before now removes it.
    sprite.reset();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, CountsTheTexturesThatOnlyItHolds) {
    auto sprite = engine::Sprite::create("wide.png");
    cache.addImage("tall.png");
    // Only tall.png counts, since the sprite holds the other. Releasing the sprite raises the
    // count to 2 without any call to the cache.
    EXPECT_EQ(cache.unusedCount(), 1u);
    sprite.reset();
    EXPECT_EQ(cache.unusedCount(), 2u);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.unusedCount(), 0u);
}

TEST_F(TextureCacheTest, TextureMemoryCountsEveryLiveTextureAndItsPixels) {
    const engine::TextureMemory before = engine::textureMemory();
    // Textures of their own: the cache's pictures share atlas pages (see TextureAtlasTests).
    auto wide = engine::Texture::fromImage(flatImage(4, 2, 255), "wide");
    auto tall = engine::Texture::fromImage(flatImage(3, 5, 0), "tall");
    // Shares the storage of the wide texture, so it must add neither to the number of textures nor
    // to the bytes.
    auto part = engine::Texture::region(wide, 0, 0, 2, 2, "part");
    const engine::TextureMemory held = engine::textureMemory();
    EXPECT_EQ(held.textures, before.textures + 2) << "a region owns no storage";
    // 8 and 15 pixels at 4 bytes each: 92 bytes above the first reading.
    EXPECT_EQ(held.bytes, before.bytes + (4 * 2 + 3 * 5) * 4);
    part.reset();
    wide.reset();
    tall.reset();
    cache.removeAllTextures();
    EXPECT_EQ(engine::textureMemory().textures, before.textures);
    EXPECT_EQ(engine::textureMemory().bytes, before.bytes);
}

TEST_F(TextureCacheTest, RemoveAllDropsEvenHeldTexturesWhichStayUsable) {
    auto sprite = engine::Sprite::create("wide.png");
    // Keeps the old object alive, so the later comparison with a fresh load cannot be fooled by a
    // reused address.
    auto held = sprite->getTexture();
    cache.removeAllTextures();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(held->width(), 4) << "the sprite's texture outlives the cache entry";
    EXPECT_NE(cache.addImage("wide.png"), held) << "a fresh load after the clean-up";
    EXPECT_EQ(hooks, std::vector<std::string>{"remove-all"});
}

struct BadFileCase {
    const char* name;
    const char* contents;  // null: no such file
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class TextureCacheBadFile : public TextureCacheTest,
                            public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(TextureCacheBadFile, GivesAPlaceholderAndOneLogLine) {
    const BadFileCase c = GetParam();
    // Null skips the file altogether, while an empty string still creates one of zero bytes; the
    // two are separate cases.
    if (c.contents) std::ofstream(folder + c.name, std::ios::binary) << c.contents;
    const engine::Image placeholder = engine::placeholderImage();
    // A cache of its own: the process-wide one remembers names other tests already reported.
    TextureCache fresh;
    LogCapture logs;
    auto texture = fresh.addImage(c.name);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), placeholder.width);
    EXPECT_EQ(texture->height(), placeholder.height);
    EXPECT_NE(texture->glName(), 0u);
    EXPECT_EQ(fresh.addImage(c.name), texture);
    // Dropped and asked for again, as when a scene comes back: still the one line.
    texture.reset();
    fresh.removeUnusedTextures();
    fresh.addImage(c.name);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(c.name), std::string::npos) << logs.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Files, TextureCacheBadFile,
                         ::testing::Values(BadFileCase{"absent.png", nullptr},
                                           BadFileCase{"garbage.png", "not a picture"},
                                           BadFileCase{"empty.png", ""}),
                         [](const auto& param) {
                             // Test names may not contain a dot, so "absent.png" becomes "absent".
                             std::string name = param.param.name;
                             return name.substr(0, name.find('.'));
                         });

// The renderer's surface after the host made a new GL context: every texture was uploaded again.
class TextureCacheContextLoss : public testing_support::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        savedRoot_ = engine::FileUtils::instance().assetRoot();
        engine::FileUtils::instance().setAssetRoot(folder);
    }
    // The base tears down first, while the asset root and folder are still in place; only then is
    // the root restored and the folder deleted.
    void TearDown() override {
        GLTest::TearDown();
        engine::FileUtils::instance().setAssetRoot(savedRoot_);
        fs::remove_all(folder);
    }
    // The new surface has a framebuffer of its own, so the renderer has to be set up again before
    // the next frame is drawn.
    void recreateContext() {
        engine::Director::instance().loseContext();
        gl_.reset();
        gl_ = engine::HeadlessGL::create(kWidth, kHeight);
        ASSERT_TRUE(gl_);
        ASSERT_TRUE(engine::Director::instance().initRenderer(kWidth, kHeight, gl_->framebuffer()));
    }
    // Red of the surface pixel at design point (x, y); the surface matches the design size.
    int redAt(const engine::Image& image, int x, int y) const {
        // Design y counts up from the bottom but rows are stored from the top. For (300, 400) the
        // row is 767 - 400 = 367, and red is at byte (367 * 1024 + 300) * 4 = 1504432.
        return image.rgba[(size_t(kHeight - 1 - y) * size_t(kWidth) + size_t(x)) * 4];
    }

    static constexpr int kWidth = 1024, kHeight = 768;
    std::string folder = testing_support::makeTempDir("reload");

  private:
    std::string savedRoot_;
};

TEST_F(TextureCacheContextLoss, FilesAndPlaceholdersLookAsTheyDid) {
    constexpr int kSide = 64;
    constexpr int kFileX = 300, kPlaceholderX = 700, kY = 400;
    ASSERT_TRUE(engine::savePng(flatImage(kSide, kSide, 255), folder + "red.png", true).ok);
    auto layer = std::make_shared<engine::Layer>();
    auto fromFile = engine::Sprite::create("red.png");
    fromFile->setPosition(kFileX, kY);
    // No such file is written, so this sprite shows the placeholder, which has no file to be read
    // from after the loss.
    auto placeholder = engine::Sprite::create("absent.png");
    placeholder->setPosition(kPlaceholderX, kY);
    layer->addChild(fromFile);
    layer->addChild(placeholder);
    runLayer(layer);
    const engine::Image before = drawAndRead();
    // Both pictures have to be visible before the loss, or two frames that lack them could compare
    // equal at the end.
    ASSERT_EQ(redAt(before, kFileX, kY), 255);
    ASSERT_EQ(redAt(before, kPlaceholderX, kY), 255);

    recreateContext();
    const engine::Image after = drawAndRead();
    EXPECT_EQ(redAt(after, kFileX, kY), 255);
    EXPECT_EQ(redAt(after, kPlaceholderX, kY), 255);
    // Covers the whole surface, where the two readings above look at one pixel of each picture.
    EXPECT_EQ(after.rgba, before.rgba);
}

TEST(PlaceholderImage, IsAnOpaqueCheckerboardOfTwoColours) {
    const engine::Image image = engine::placeholderImage();
    ASSERT_GT(image.width, 0);
    // An ASSERT, because the lines below index the pixels and rely on four bytes for each.
    ASSERT_EQ(image.rgba.size(), size_t(image.width) * size_t(image.height) * 4);
    const uint8_t* first = &image.rgba[0];
    bool twoColours = false;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        EXPECT_EQ(image.rgba[i + 3], 255);
        // Set by any pixel that differs from the top-left one in at least one byte; alpha is
        // checked separately for each pixel.
        if (!std::equal(first, first + 4, &image.rgba[i])) twoColours = true;
    }
    EXPECT_TRUE(twoColours);
}

}  // namespace
