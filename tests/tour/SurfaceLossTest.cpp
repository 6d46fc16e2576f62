// Every screen of the tour looks the same after three lost surfaces (one of another size, then
// back) as after none, pixel for pixel: textures, paint layers and the salon's snapshot included.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestPaths.h"
#include "engine/Image.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayRunner.h"
#include "tour/TourWalk.h"

namespace {

// Small: the pictures only need to be compared.
constexpr int kWidth = 128, kHeight = 96;
// The surface in between, of another size.
constexpr const char* kOtherSize = "160 120";
// Frames after each loss, as many in the plain run, so that both shots show the same moment.
constexpr const char* kBetween = "frames 10\n";

std::string lostSurfaces() {
    return std::string("surface\n") + kBetween + "surface " + kOtherSize + "\n" + kBetween +
           "surface " + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n" + kBetween;
}

std::string noLoss() {
    return std::string(kBetween) + kBetween + kBetween;
}

class SurfaceLoss : public ::testing::TestWithParam<size_t> {
  protected:
    // The walk up to this stop, then `after`, then a shot; the shot's pixels.
    engine::Image shotAfter(const std::string& after, const std::string& name) {
        const std::vector<tour::TourStop>& walk = tour::tourWalk();
        std::vector<tour::TourStop> prefix(walk.begin(), walk.begin() + long(GetParam()) + 1);
        const std::string script = tour::tourScript(prefix) + after + "shot " + name + "\n";
        replay::ReplayOptions options;
        options.script = folder_ + name + ".replay";
        std::ofstream(options.script) << script;
        options.assets = TEST_ASSETS_DIR;
        options.shots = folder_;
        options.surfaceWidth = kWidth;
        options.surfaceHeight = kHeight;
        replay::GameReplayApp app;
        std::ostringstream trace, errors;
        EXPECT_EQ(replay::runReplay(options, app, trace, errors), replay::kExitOk) << errors.str();
        engine::ImageResult shot = engine::loadPng(folder_ + name + ".png");
        EXPECT_TRUE(shot.ok) << name;
        return shot.image;
    }
    std::string folder_ = testing_support::makeTempDir("surface-loss");
};

TEST_P(SurfaceLoss, GivesTheSamePictureAsNone) {
    const engine::Image plain = shotAfter(noLoss(), "plain");
    const engine::Image lost = shotAfter(lostSurfaces(), "lost");
    ASSERT_EQ(lost.width, plain.width);
    ASSERT_EQ(lost.height, plain.height);
    size_t differing = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i)
        differing += plain.rgba[i] != lost.rgba[i];
    EXPECT_EQ(differing, 0u) << tour::tourWalk()[GetParam()].caption;
}

INSTANTIATE_TEST_SUITE_P(TourStops, SurfaceLoss,
                         ::testing::Range<size_t>(0, tour::tourWalk().size()),
                         [](const ::testing::TestParamInfo<size_t>& stop) {
                             std::string name = tour::tourWalk()[stop.param].stem;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
