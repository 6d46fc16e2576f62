// Touches reach the core in design points wherever the surface's size, and menus take theirs.
#include <gtest/gtest.h>

#include <sstream>

#include "ReplayFixture.h"
#include "TestLayer.h"
#include "engine/Log.h"
#include "engine/Menu.h"

namespace {

using replay_testing::linesOfKind;
using replay_testing::runInProcess;
using replay_testing::TestApp;

struct Surface {
    int width, height;
};

class TouchPositions : public testing::TestWithParam<Surface> {};

// "log touch began 100 700" -> {100, 700}
std::pair<float, float> touchPoint(const std::string& line) {
    // Coordinates missing from the line stay at -1, which is none of the expected points, so a
    // short line fails the comparison.
    std::istringstream fields(line);
    std::string log, touch, phase;
    float x = -1, y = -1;
    fields >> log >> touch >> phase >> x >> y;
    return {x, y};
}

TEST_P(TouchPositions, ArriveInDesignPointsOriginBottomLeft) {
    replay::ReplayOptions options;
    options.surfaceWidth = GetParam().width;
    options.surfaceHeight = GetParam().height;
    TestApp app;
    // The first frame has to run before the touch, because input sent before it is lost.
    auto out =
        runInProcess("frames 1\ndown 100 700\nmove 512.5 384.25\nup 1000 10\n", app, options);
    ASSERT_EQ(out.status, 0) << out.errors;

    auto lines = linesOfKind(out.trace, "log");
    // Must be an assert: the loop below indexes three lines and would read past the end of a
    // shorter list.
    ASSERT_EQ(lines.size(), 3u) << out.trace;
    const std::pair<float, float> expected[] = {{100, 700}, {512.5f, 384.25f}, {1000, 10}};
    const char* phases[] = {"began", "moved", "ended"};
    // Pixels and back lose a little precision on sizes that do not divide evenly.
    constexpr float kTolerance = 0.01f;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(lines[i].find(phases[i]), std::string::npos) << lines[i];
        auto [x, y] = touchPoint(lines[i]);
        EXPECT_NEAR(x, expected[i].first, kTolerance) << lines[i];
        EXPECT_NEAR(y, expected[i].second, kTolerance) << lines[i];
    }
}

// The first size equals the 1024x768 design, the second only scales it, and the last two are wider
// and taller in shape, so scale and offset both come into play.
INSTANTIATE_TEST_SUITE_P(Replay, TouchPositions,
                         testing::Values(Surface{1024, 768}, Surface{800, 600}, Surface{1366, 768},
                                         Surface{600, 1024}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

// A menu at the window centre with one item 200 right and 100 up of it.
class MenuTap : public testing::Test {
  protected:
    // In design points this is (712, 484), the spot the tests must touch to hit the item.
    static constexpr float kItemX = 512 + 200, kItemY = 384 + 100;

    void SetUp() override {
        app.build = [](replay_testing::TestLayer& layer) {
            auto item = engine::MenuItemImage::create(
                "missing-button.png", "", [](engine::MenuItemImage*) { engine::log("fired"); });
            // Relative to the menu, which is why the item's screen position adds the window
            // centre.
            item->setPosition(200, 100);
            layer.addChild(engine::Menu::create(item));
        };
        // A shape unlike the design's, so hitting the item depends on the conversion between
        // pixels and design points.
        options.surfaceWidth = 800;
        options.surfaceHeight = 1000;
    }
    // Runs the script after one frame and keeps just the log lines about the item firing or the
    // layer being touched, in order; other logging cannot upset the comparison.
    std::vector<std::string> firedOrTouched(const std::string& script) {
        auto out = runInProcess("frames 1\n" + script, app, options);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks return without a value and this
        // method returns one.
        EXPECT_EQ(out.status, 0) << out.errors;
        std::vector<std::string> seen;
        for (const std::string& line : linesOfKind(out.trace, "log"))
            if (line == "log fired" || line.starts_with("log touch")) seen.push_back(line);
        return seen;
    }

    TestApp app;
    replay::ReplayOptions options;
};

TEST_F(MenuTap, OnTheItemFiresItAndTheLayerNeverSeesTheTouch) {
    std::ostringstream script;
    script << "tap " << kItemX << " " << kItemY << "\n";
    EXPECT_EQ(firedOrTouched(script.str()), std::vector<std::string>{"log fired"});
}

// The point (100, 100) is far from the item at (712, 484), so the menu lets the touch through to
// the layer.
TEST_F(MenuTap, OffTheItemReachesTheLayerAndFiresNothing) {
    EXPECT_EQ(firedOrTouched("tap 100 100\n"),
              (std::vector<std::string>{"log touch began 100 100", "log touch ended 100 100"}));
}

// The two moves go to (406, 292) and then (100, 100). The list is empty, not just free of "fired":
// the menu took the touch when it began, so the layer hears nothing of the later moves or the end.
TEST_F(MenuTap, DraggedOffTheItemBeforeTheEndDoesNotFire) {
    std::ostringstream script;
    script << "drag " << kItemX << " " << kItemY << " 100 100 2\n";
    EXPECT_EQ(firedOrTouched(script.str()), std::vector<std::string>{});
}

}  // namespace
