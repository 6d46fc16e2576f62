// `shot` writes the current frame at the surface's size; `surface` brings the picture back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ReplayFixture.h"
#include "TestLayer.h"
#include "TestPaths.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "replay/ScreenShot.h"

namespace {

using testing_support::readFile;

// The pixel in the middle of a picture, as {r, g, b, a}.
std::vector<uint8_t> middlePixel(const engine::Image& image) {
    size_t at = (size_t(image.height / 2) * size_t(image.width) + size_t(image.width / 2)) * 4;
    return {image.rgba.begin() + long(at), image.rgba.begin() + long(at + 4)};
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
    auto out = replay_testing::runInProcess("frames 1\nshot first\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;
    engine::ImageResult shot = engine::loadPng(options.shots + "first.png");
    ASSERT_TRUE(shot.ok) << shot.error;
    EXPECT_EQ(shot.image.width, 640);
    EXPECT_EQ(shot.image.height, 360);
    // The placeholder's magenta and white both have full red and blue; the background is black.
    std::vector<uint8_t> middle = middlePixel(shot.image);
    EXPECT_EQ(middle[0], 255);
    EXPECT_EQ(middle[2], 255);
}

TEST_F(Shot, TheLongestNameAllowedIsWritten) {
    const std::string name(replay::kLongestShotName, 'n');
    auto out = replay_testing::runInProcess("frames 1\nshot " + name + "\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_TRUE(engine::loadPng(options.shots + name + ".png").ok);
}

TEST_F(Shot, ANewSurfaceShowsTheSamePicture) {
    auto out = replay_testing::runInProcess(
        "frames 1\nshot before\nsurface\nframes 1\nshot after\n", app, options);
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
