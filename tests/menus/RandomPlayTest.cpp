// A long run of random play across every screen: touches (mostly on what reacts), drags, the
// back key, host messages good and bad, view scaling, the host's callbacks, life events and
// surface re-creations, with frames between them. Nothing may crash (the sanitized build runs
// this too), and the screens' bookkeeping with the host must stay whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "MenusFixture.h"
#include "app/CoreEntries.h"
#include "engine/Director.h"
#include "hostmsg/HostMessages.h"
#include "monkey/SeededDraws.h"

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
// The two characters, and in the baths the home button, a few tools, the valve and the hair.
const Vec2 kBathSpots[] = {
    {255, 392}, {761, 392}, {57, 704}, {42, 534}, {42, 334}, {982, 584}, {160, 481}, {592, 650},
};

// Which screen may follow which, by their screen reports: the menus, and each character's
// bath, salon and dress-up room (the man's are Level4_Cat_*, the girl's Level3_Dog_* and
// santa_female), each of which leads home to character select and to the other two; the salons'
// paint leads to the picture.
const std::pair<const char*, const char*> kScreenSteps[] = {
    {"Velmora_HelloWorld", "Velmora_level_sel"},
    {"Velmora_level_sel", "Velmora_HelloWorld"},
    {"Velmora_level_sel", "Velmora_Level3_Dog_Bath"},
    {"Velmora_level_sel", "Velmora_Level4_Cat_Bath"},
    {"Velmora_Level4_Cat_Bath", "Velmora_level_sel"},
    {"Velmora_Level4_Cat_Bath", "Velmora_Level4_Cat_HairCut"},
    {"Velmora_Level4_Cat_Bath", "Velmora_Level4_Cat_DressUp"},
    {"Velmora_Level4_Cat_HairCut", "Velmora_level_sel"},
    {"Velmora_Level4_Cat_HairCut", "Velmora_Level4_Cat_Bath"},
    {"Velmora_Level4_Cat_HairCut", "Velmora_Level4_Cat_DressUp"},
    {"Velmora_Level4_Cat_HairCut", "GameName_Design"},
    {"Velmora_Level4_Cat_DressUp", "Velmora_level_sel"},
    {"Velmora_Level4_Cat_DressUp", "Velmora_Level4_Cat_Bath"},
    {"Velmora_Level4_Cat_DressUp", "Velmora_Level4_Cat_HairCut"},
    {"Velmora_Level3_Dog_Bath", "Velmora_level_sel"},
    {"Velmora_Level3_Dog_Bath", "Velmora_santa_female"},
    {"Velmora_Level3_Dog_Bath", "Velmora_Level3_Dog_DressUp"},
    {"Velmora_santa_female", "Velmora_level_sel"},
    {"Velmora_santa_female", "Velmora_Level3_Dog_Bath"},
    {"Velmora_santa_female", "Velmora_Level3_Dog_DressUp"},
    {"Velmora_santa_female", "GameName_Design"},
    {"Velmora_Level3_Dog_DressUp", "Velmora_level_sel"},
    {"Velmora_Level3_Dog_DressUp", "Velmora_Level3_Dog_Bath"},
    {"Velmora_Level3_Dog_DressUp", "Velmora_santa_female"},
    {"GameName_Design", "Velmora_level_sel"},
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

bool mayFollow(const std::string& before, const std::string& after) {
    return std::any_of(std::begin(kScreenSteps), std::end(kScreenSteps), [&](const auto& step) {
        return before == step.first && after == step.second;
    });
}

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
        if (chance(0.6)) return kHotSpots[pick(std::size(kHotSpots))];
        if (chance(0.25)) return kBathSpots[pick(std::size(kBathSpots))];
        return {float(pick(1025)), float(pick(769))};
    }
    bool chance(double p) { return random_.chance(p); }
    size_t pick(size_t n) { return random_.below(uint32_t(n)); }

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

    Step someStep() { return kStepWeights[random_.weighted(stepWeights_)].first; }

    static std::vector<double> stepWeights() {
        std::vector<double> weights;
        for (const auto& [step, weight] : kStepWeights)
            weights.push_back(weight);
        return weights;
    }

    // The same walk for a seed with every C++ library and on every processor.
    monkey::SeededDraws random_{GetParam()};
    std::vector<double> stepWeights_ = stepWeights();
};

TEST_P(RandomPlay, NeverLosesTheGameOrItsBookkeeping) {
    constexpr int kSteps = 600;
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

    // Every screen but the splash and the main menu listens for the host's message.
    const std::string screen = runningLayer();
    const bool registers = screen != "SplashActivity" && screen != "HelloWorld";
    EXPECT_EQ(hostmsg::registrationCount(), registers ? 1u : 0u) << screen;
    // The screens come in turn, each once per visit, the main menu first.
    std::vector<std::string> reports;
    for (const std::string& call : hostCalls)
        if (call.starts_with("sendScreen ")) reports.push_back(call.substr(11));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0], "Velmora_HelloWorld");
    for (size_t i = 1; i < reports.size(); ++i)
        ASSERT_TRUE(mayFollow(reports[i - 1], reports[i]))
            << "report " << i << ": " << reports[i - 1] << " then " << reports[i];
    EXPECT_TRUE(reports.back().ends_with("_" + screen))
        << screen << " shows after " << reports.back();
    // Each visit asks for its things once: character select and the picture for an
    // advertisement, every screen but the main menu for the host's home popup to go.
    const int mainMenus = count("sendScreen Velmora_HelloWorld");
    EXPECT_EQ(count("showInterstitialAd"),
              count("sendScreen Velmora_level_sel") + count("sendScreen GameName_Design"));
    EXPECT_EQ(count("mainScreenFalse"), int(reports.size()) - mainMenus);
    EXPECT_EQ(count("mainScreenTrue"), mainMenus);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u));

}  // namespace
