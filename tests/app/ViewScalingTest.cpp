// The host's view-scale request: the number it reads, the ratio it computes, and what it does to
// the running scene and the settings store.
#include <gtest/gtest.h>

#include <climits>

#include "GameFixture.h"
#include "app/GameState.h"
#include "app/ViewScaling.h"
#include "engine/Director.h"

namespace {

using testing_support::GameTest;

struct NumberCase {
    const char* text;
    int32_t number;
};

// 0.9f plus 0.01 in double precision, back to float: one step below the float nearest 0.91.
constexpr float kRatioFor90 = 0.90999997f;

class LeadingWholeNumber : public ::testing::TestWithParam<NumberCase> {};

// Leading blanks are skipped, one sign is taken, and reading stops at the first character that is
// not a digit: "  -12px" gives -12 and "9 9" gives 9. Text without digits gives 0, and a number
// too large for 32 bits gives the nearest limit.
TEST_P(LeadingWholeNumber, ReadsSignAndDigitsAndSaturates) {
    EXPECT_EQ(leadingWholeNumber(GetParam().text), GetParam().number) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingWholeNumber,
                         ::testing::Values(NumberCase{"90", 90}, NumberCase{"  -12px", -12},
                                           NumberCase{"+7", 7}, NumberCase{"abc", 0},
                                           NumberCase{"", 0}, NumberCase{"-", 0},
                                           NumberCase{"9 9", 9},
                                           NumberCase{"2147483647", INT32_MAX},
                                           NumberCase{"-2147483648", INT32_MIN},
                                           NumberCase{"99999999999999999999999", INT32_MAX},
                                           NumberCase{"-99999999999999999999999", INT32_MIN}));

class ViewScale : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launch();
        // Drops the store events of the launch, so that storeWrites() counts what the request
        // under test writes.
        store.clear();
    }
    // Asks the director on each call, so after a change of scene it gives the new one. Do not keep
    // the reference across such a change.
    static engine::Scene& running() { return *engine::Director::instance().getRunningScene(); }
    // Counts float writes under any key, so a write to a wrong key is noticed too.
    size_t storeWrites() const {
        return size_t(std::count_if(store.begin(), store.end(), [](const auto& e) {
            return e.kind == engine::SettingsEvent::Kind::SetFloat;
        }));
    }
};

struct RatioCase {
    const char* text;
    float ratio;
    bool scales;  // false when the ratio equals the scene's scale already
};

class ViewScaleRatio : public ViewScale, public ::testing::WithParamInterface<RatioCase> {};

// The ratio is the percent divided by 100, plus 0.01: "90" gives about 0.91, and "99" gives 1,
// which the scene already has. Text without a number counts as 0 and gives 0.01.
TEST_P(ViewScaleRatio, SqueezesTowardsTheTopEdgeWithTheBannerAtTheBottom) {
    ScaleMyView(GetParam().text);
    // The anchor is read before any time passes, so it must be set at once and not by the
    // animation. With y at 1, the top edge stays in place while the height shrinks.
    EXPECT_EQ(running().getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    seconds(0.5f);
    EXPECT_EQ(running().getScaleX(), 1.0f);
    EXPECT_EQ(running().getScaleY(), GetParam().ratio);
    EXPECT_EQ(storeWrites(), GetParam().scales ? 1u : 0u);
    if (GetParam().scales) {
        // The fallback of 0 equals none of the expected ratios, so a missing key cannot pass.
        EXPECT_EQ(engine::SettingsStore::instance().getFloat("Scale_Ratio", 0), GetParam().ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ViewScaleRatio,
    ::testing::Values(RatioCase{"100", 1.01f, true}, RatioCase{"99", 1.0f, false},
                      RatioCase{"90", kRatioFor90, true}, RatioCase{"no number", 0.01f, true},
                      RatioCase{"-5", 0.01f, true}, RatioCase{"2147483647", 1.01f, true}));

struct ClampCase {
    const char* text;
    const char* logLine;
};

class ViewScaleClamp : public ViewScale, public ::testing::WithParamInterface<ClampCase> {};

// Without the clamp, -5 would give -0.05 + 0.01 = -0.04 and turn the scene upside down; clamped to
// 0 it gives 0.01.
TEST_P(ViewScaleClamp, APercentOutOfRangeIsClampedAndSaysSo) {
    ScaleMyView(GetParam().text);
    seconds(0.5f);
    EXPECT_GT(running().getScaleY(), 0.0f) << "upright";
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), GetParam().logLine), logLines.end());
}

INSTANTIATE_TEST_SUITE_P(Requests, ViewScaleClamp,
                         ::testing::Values(ClampCase{"-5", "view scale -5 clamped to 0"},
                                           ClampCase{"2147483647",
                                                     "view scale 2147483647 clamped to 100"}));

TEST_F(ViewScale, SqueezesTowardsTheBottomEdgeWithTheBannerAtTheTop) {
    // Must come before the request, which picks the edge to squeeze towards when it is made.
    engine::SettingsStore::instance().setBool("Ad_Gravity_Bottom", false);
    ScaleMyView("90");
    EXPECT_EQ(running().getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    seconds(0.5f);
    EXPECT_EQ(running().getScaleY(), kRatioFor90);
    EXPECT_EQ(engine::SettingsStore::instance().getFloat("Scale_Ratio", 0), kRatioFor90);
    EXPECT_EQ(logLines, (std::vector<std::string>{"Scale :e 90.000000", "Scale : 0.910000",
                                                  "Scale : 0.910000", "90 View Scale"}));
}

// Stops halfway through the animation, where the scale must lie strictly between its start at 1
// and its end near 0.91. ScalePixels holds the percent asked for, not the ratio.
TEST_F(ViewScale, AnimatesTheScaleInHalfASecondAndLogs) {
    ScaleMyView("90");
    seconds(0.25f);
    EXPECT_GT(running().getScaleY(), kRatioFor90);
    EXPECT_LT(running().getScaleY(), 1.0f);
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_EQ(logLines,
              (std::vector<std::string>{"Scale : 0.910000", "Scale : 0.910000", "90 View Scale"}));
}

TEST_F(ViewScale, ARepeatedRequestDoesNothing) {
    ScaleMyView("90");
    seconds(0.5f);
    // Forgets the write of the first request, so that a single write by the second one would show.
    store.clear();
    ScaleMyView("90");
    // Checked with no time passing, because an action started by the repeated request would still
    // be running here.
    EXPECT_EQ(running().numberOfRunningActions(), 0);
    EXPECT_EQ(storeWrites(), 0u);
}

TEST_F(ViewScale, TheNextSceneShowsAtFullHeight) {
    ScaleMyView("90");
    seconds(0.5f);
    // The play picture's centre at y 203 lies 565 below the top of the 768 high design. Squeezed,
    // that is 565 * 0.91 = 514, so it now answers at 768 - 514 = 254. The x stays 538 because the
    // width is not scaled.
    tap(538, 254);  // the splash's play picture, squeezed towards the top
    frames(1);
    ASSERT_EQ(runningLayer(), "HelloWorld");
    EXPECT_EQ(running().getScaleY(), 1.0f);
    EXPECT_EQ(running().getAnchorPoint(), (engine::Vec2{0.5f, 0.5f})) << "the engine's default";
}

}  // namespace
