// A long run of random play across every screen: touches (mostly on what reacts), drags, the
// back key, host messages good and bad, view scaling, the host's callbacks, life events and
// surface re-creations, with frames between them. Nothing may crash (the sanitized build runs
// this too), and the screens' bookkeeping with the host must stay whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "MenusFixture.h"
#include "app/CoreEntries.h"
#include "engine/Director.h"
#include "hostmsg/HostMessages.h"

namespace {

using engine::Vec2;

// What reacts on some screen: the splash's and the main menu's play pictures, the settings
// button and where the sound and share buttons come to rest, the back button.
const Vec2 kHotSpots[] = {
    menus_testing::kSplashPlay,
    menus_testing::kPlay,
    menus_testing::kSettings,
    {162, 690},
    {243, 690},
    menus_testing::kBack,
};

const char* const kMessages[] = {
    menus_testing::kChangeLabelMessage,
    R"({"calling_method_name":"NoSuchSelector"})",
    R"({"calling_method_name":42})",
    "not json",
    "",
    R"({"calling_method_name":"ChangeLabelSelector","extra":"Santa \u00e9"})",
};

const char* const kScaleTexts[] = {"100", "90", "50", "", "abc", "-50", "99999999999", " 75"};

enum class Step {
    Tap,
    Drag,
    BackKey,
    Message,
    Scale,
    AdAvailable,
    VideoShown,
    ShareDone,
    Pause,
    Surface
};

// How often each step comes, against the others: mostly touches, the rest of the host's ways
// now and then (a squeezed view makes the pictures hard to hit until the next request).
const std::pair<Step, double> kStepWeights[] = {
    {Step::Tap, 60},  {Step::Drag, 12},       {Step::BackKey, 6},    {Step::Message, 6},
    {Step::Scale, 2}, {Step::AdAvailable, 2}, {Step::VideoShown, 2}, {Step::ShareDone, 2},
    {Step::Pause, 3}, {Step::Surface, 2},
};

// A small surface: the run is about the game's logic, and pixels cost time.
constexpr int kSurfaceWidth = 256, kSurfaceHeight = 192;

class RandomPlay : public testing_support::GameTest,
                   public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        launchOnSurface(kSurfaceWidth, kSurfaceHeight);
    }
    int count(const std::string& call) const {
        return int(std::count(hostCalls.begin(), hostCalls.end(), call));
    }

    Vec2 somePoint() {
        if (chance(0.7)) return kHotSpots[pick(std::size(kHotSpots))];
        return {float(pick(1025)), float(pick(769))};
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    void step(Step s) {
        switch (s) {
            case Step::Tap: {
                Vec2 p = somePoint();
                tap(p.x, p.y);
                break;
            }
            case Step::Drag: {
                Vec2 from = somePoint(), to = somePoint();
                down(from.x, from.y);
                frames(1);
                move((from.x + to.x) / 2, (from.y + to.y) / 2);
                frames(1);
                up(to.x, to.y);
                break;
            }
            case Step::BackKey:
                core::backKey();
                break;
            case Step::Message:
                core::message(kMessages[pick(std::size(kMessages))]);
                break;
            case Step::Scale:
                core::scale(kScaleTexts[pick(std::size(kScaleTexts))]);
                break;
            case Step::AdAvailable:
                core::adAvailable();
                break;
            case Step::VideoShown:
                core::videoShown();
                break;
            case Step::ShareDone:
                core::shareDone();
                break;
            case Step::Pause: {
                core::pause();
                frames(int(pick(3)));
                core::resume();
                break;
            }
            case Step::Surface:
                ASSERT_TRUE(core::nativeInit(kSurfaceWidth, kSurfaceHeight));
                break;
        }
    }

    Step someStep() { return kStepWeights[chooseStep_(random_)].first; }

    static std::discrete_distribution<size_t> stepChoice() {
        std::vector<double> weights;
        for (const auto& [step, weight] : kStepWeights)
            weights.push_back(weight);
        return {weights.begin(), weights.end()};
    }

    std::mt19937 random_{GetParam()};
    std::discrete_distribution<size_t> chooseStep_ = stepChoice();
};

TEST_P(RandomPlay, NeverLosesTheGameOrItsBookkeeping) {
    constexpr int kSteps = 400;
    for (int i = 0; i < kSteps && !HasFatalFailure(); ++i) {
        step(someStep());
        // Mostly within a page turn, now and then long enough for one to end or a panel to open.
        frames(chance(0.85) ? int(pick(8)) : int(pick(90)));
        ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr) << "step " << i;
    }
    frames(60);  // every page turn and message settles

    // The run went everywhere there is to go.
    EXPECT_GT(count("sendScreen Velmora_level_sel"), 1);
    EXPECT_GT(count("SaveImageAndroidJNI Image_Save.png"), 0);

    const std::string screen = runningLayer();
    EXPECT_TRUE(screen == "SplashActivity" || screen == "HelloWorld" || screen == "level_sel")
        << screen;
    EXPECT_EQ(hostmsg::registrationCount(), screen == "level_sel" ? 1u : 0u);
    // The screens come in turn, each once per visit: main menu, character select, main menu...
    std::vector<std::string> reports;
    for (const std::string& call : hostCalls)
        if (call.starts_with("sendScreen ")) reports.push_back(call);
    for (size_t i = 0; i < reports.size(); ++i)
        ASSERT_EQ(reports[i],
                  i % 2 == 0 ? "sendScreen Velmora_HelloWorld" : "sendScreen Velmora_level_sel")
            << "report " << i;
    // Each visit asks for its things once.
    EXPECT_EQ(count("showInterstitialAd"), count("sendScreen Velmora_level_sel"));
    EXPECT_EQ(count("mainScreenFalse"), count("sendScreen Velmora_level_sel"));
    EXPECT_EQ(count("mainScreenTrue"), count("sendScreen Velmora_HelloWorld"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u));

}  // namespace
