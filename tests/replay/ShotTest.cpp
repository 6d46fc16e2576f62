// `shot` writes the current frame at the surface's size; `surface` brings the picture back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ReplayFixture.h"
#include "TestLayer.h"
#include "TestPaths.h"
#include "engine/Sprite.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Width and height from a PNG's header chunk, or {0, 0} when it is no PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::string& bytes) {
    constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    if (bytes.size() < kHeightAt + 4 || bytes.compare(0, 8, kSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto bigEndian = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = v << 8 | uint8_t(bytes[at + i]);
        return v;
    };
    return {bigEndian(kWidthAt), bigEndian(kHeightAt)};
}

class Shot : public testing::Test {
  protected:
    void SetUp() override {
        // A placeholder picture (the file is missing) scaled up in the middle of the screen.
        app.build = [](replay_testing::TestLayer& layer) {
            auto sprite = engine::Sprite::create("missing-picture.png");
            sprite->setPosition(512, 384);
            sprite->setScale(8);
            layer.addChild(sprite);
        };
        options.shots = testing_support::makeTempDir("replay-shot");
        options.surfaceWidth = 640;
        options.surfaceHeight = 360;
    }
    replay_testing::TestApp app;
    replay::ReplayOptions options;
};

TEST_F(Shot, WritesAPngOfTheSurfaceSize) {
    auto out = replay_testing::runInProcess("shot first\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(pngSize(readFile(options.shots + "first.png")), std::make_pair(640u, 360u));
}

TEST_F(Shot, ANewSurfaceShowsTheSamePicture) {
    auto out =
        replay_testing::runInProcess("shot before\nsurface\nframes 1\nshot after\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;
    const std::string before = readFile(options.shots + "before.png");
    EXPECT_FALSE(before.empty());
    // Compared whole; printing two pictures' bytes would say nothing.
    EXPECT_TRUE(before == readFile(options.shots + "after.png"));
}

TEST_F(Shot, IntoAFolderThatCannotBeMadeFailsTheRun) {
    options.shots = "/proc/no-such-folder";
    auto out = replay_testing::runInProcess("shot first\n", app, options);
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.errors.find("shots folder"), std::string::npos) << out.errors;
}

}  // namespace
