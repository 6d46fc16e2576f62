// The main menu's settings panel: opening and closing, the sound switch, the click sound, and
// the share button with the picture it saves.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <sstream>

#include "HeldFileCalls.h"
#include "MenusFixture.h"
#include "ReplayFixture.h"
#include "SlowFileCalls.h"
#include "TestPaths.h"
#include "app/GameState.h"
#include "bridge/HostMethods.h"
#include "engine/BackgroundWrites.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "picture/ScreenSnapshot.h"

namespace {

using engine::AudioEvent;
using engine::MenuItemImage;
using menus_testing::kPlay;
using menus_testing::kSettings;
using menus_testing::kSettingsTag;
using menus_testing::kShareTag;
using menus_testing::kSoundTag;
using menus_testing::MenusTest;

// 66 frames, a little more than the 60 the panel needs, so the buttons are at rest and enabled
// afterwards.
constexpr float kOpenSeconds = 1.1f;   // the slide and the re-enable take 1.0 s
constexpr int kShareLockFrames = 120;  // 2.0 s without the panel's buttons and the menu's touches
constexpr int kMoreReturnFrames = 30;  // 0.5 s
constexpr float kButtonGap = 15;
// How much taller the background is in the saved picture than on the screen.
constexpr float kBackgroundStretch = 1.3f;

class SettingPanel : public MenusTest {
  protected:
    // The flag has to be set before MenusTest::SetUp, which reads it when it picks the surface.
    void SetUp() override {
        fullSizeSurface = true;  // the saved picture is compared with the screen
        MenusTest::SetUp();
        openMainMenu();
    }
    // The settings button is a toggle, so this opens the panel only when it is closed; on an open
    // panel it would close it.
    void openPanel() {
        tap(kSettings);
        seconds(kOpenSeconds);
    }
    static MenuItemImage& sound() { return panelButton(kSoundTag); }
    static MenuItemImage& share() { return panelButton(kShareTag); }
    static MenuItemImage& settings() { return panelButton(kSettingsTag); }
    // Taps where the button stands at this moment, so the slide should be over: closed, all three
    // buttons share one place with the settings button on top.
    static void press(const MenuItemImage& button) { tap(centreOf(button)); }

    // Handles of the click sounds in the order they were played, so that a stop event can be
    // matched to the very click it cut off.
    std::vector<engine::EffectHandle> clickHandles() const {
        std::vector<engine::EffectHandle> handles;
        for (const AudioEvent& e : audioOf(AudioEvent::Kind::PlayEffect))
            if (e.fileName == "other button.mp3") handles.push_back(e.handle);
        return handles;
    }
    std::vector<engine::EffectHandle> stoppedHandles() const {
        std::vector<engine::EffectHandle> handles;
        for (const AudioEvent& e : audioOf(AudioEvent::Kind::StopEffect))
            handles.push_back(e.handle);
        return handles;
    }
};

// The closed panel, in drawing order: the settings button on top of the other two.
struct ClosedButton {
    int tag;
    const char* picture;
    bool enabled;
};

const ClosedButton kClosedPanel[] = {
    {kSoundTag, "Soundon.png", false},
    {kShareTag, "share.png", false},
    {kSettingsTag, "setting.png", true},
};

TEST_F(SettingPanel, StartsClosedWithAllThreeButtonsInTheUpperLeftCorner) {
    EXPECT_EQ(panelMenu().getPosition(), (engine::Vec2{0, 202.5f}));
    // The drawing order matters here because the three buttons lie on one spot: the settings
    // button must come last to cover the other two.
    const auto& drawn = panelMenu().sortedChildren();
    ASSERT_EQ(drawn.size(), std::size(kClosedPanel));
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(kClosedPanel[i].picture);
        const auto* button = dynamic_cast<const MenuItemImage*>(drawn[i].get());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), kClosedPanel[i].tag);
        EXPECT_EQ(button->imageName(), kClosedPanel[i].picture);
        EXPECT_EQ(button->isEnabled(), kClosedPanel[i].enabled);
        EXPECT_FLOAT_EQ(button->getScaleX(), 2.0f / 3);
        EXPECT_FLOAT_EQ(button->getScaleY(), 0.75f);
        // All three share one position, so the closed panel looks like a single button.
        EXPECT_EQ(button->getPosition(), settings().getPosition());
    }
}

TEST_F(SettingPanel, OpensSideBySideAtTheSettingsButtonsHeightAndEnablesAfterOneSecond) {
    tap(kSettings);
    // One frame short of the full second: the buttons must still be disabled here and enabled by
    // the very next frame.
    frames(59);
    EXPECT_FALSE(sound().isEnabled());
    EXPECT_FALSE(share().isEnabled());
    frames(1);
    EXPECT_TRUE(sound().isEnabled());
    EXPECT_TRUE(share().isEnabled());
    const engine::Rect left = settings().boundingBox(), middle = sound().boundingBox(),
                       right = share().boundingBox();
    // Measured between the edges of the scaled boxes and not between centres, so it holds whatever
    // the width of the pictures.
    EXPECT_NEAR(middle.minX() - left.maxX(), kButtonGap, 1e-3);
    EXPECT_NEAR(right.minX() - middle.maxX(), kButtonGap, 1e-3);
    EXPECT_FLOAT_EQ(sound().getPosition().y, settings().getPosition().y);
    EXPECT_FLOAT_EQ(share().getPosition().y, settings().getPosition().y);
    EXPECT_EQ(centreOf(settings()), kSettings);
}

TEST_F(SettingPanel, ASecondQuickTapClosesAtOnceAndTheButtonsStayDisabled) {
    tap(kSettings);
    frames(10);
    tap(kSettings);
    // Runs well past the moment at which the first tap would have enabled the buttons, so an
    // enabling step left over from the opening would show here.
    seconds(2.5f);
    for (const MenuItemImage* button : {&sound(), &share()}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->getPosition(), settings().getPosition()) << "back under the settings";
    }
}

TEST_F(SettingPanel, SlidesOutWithAnOvershootAndBackLinearly) {
    const float closedX = settings().getPosition().x;
    // The sound button's place when open: one scaled button width plus the gap to the right of
    // where it starts.
    const float openX = closedX + sound().boundingBox().size.width + kButtonGap;
    tap(kSettings);
    // Half of the 60 frames. The button is already past its goal, by more than one point, which a
    // linear move could not do.
    frames(30);
    EXPECT_GT(sound().getPosition().x, openX + 1) << "a back-out ease overshoots halfway";
    frames(30);
    EXPECT_FLOAT_EQ(sound().getPosition().x, openX);
    tap(kSettings);
    frames(30);
    // On the way back half of the frames gives exactly half of the distance, which shows that
    // closing has no ease.
    EXPECT_NEAR(sound().getPosition().x, (closedX + openX) / 2, 1e-2);
    frames(30);
    EXPECT_FLOAT_EQ(sound().getPosition().x, closedX);
}

TEST_F(SettingPanel, ClosedDuringTheShareLockStaysDisabledUntilOpenedAgain) {
    openPanel();
    press(share());
    // Only 30 of the lock's 120 frames have passed, so the panel is closed while the lock is still
    // running.
    frames(kMoreReturnFrames);
    tap(kSettings);  // the settings button is usable throughout the lock
    // Goes past the end of the lock, whose unlocking step must not enable the buttons of a panel
    // that has been closed in the meantime.
    seconds(3);
    for (const MenuItemImage* button : {&sound(), &share()}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->getPosition(), settings().getPosition());
    }
    openPanel();
    EXPECT_TRUE(sound().isEnabled());
    EXPECT_TRUE(share().isEnabled());
}

// The panel remembers one click handle and stops it before it plays the next. Share plays its
// click without stopping or replacing that handle, so the last press stops click 2 and click 3 is
// never stopped. The sound is switched off on the way, but the clicks are still played, since the
// switch only sets the volumes.
TEST_F(SettingPanel, ClickSoundsCutOffOnlyTheOneThePanelRecorded) {
    openPanel();     // click 1
    press(sound());  // stops 1, click 2
    press(share());  // click 3, not recorded
    // Lets the two-second share lock run out before the panel is closed.
    seconds(2.1f);
    press(settings());  // stops 2, click 4
    const std::vector<engine::EffectHandle> clicks = clickHandles();
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_EQ(stoppedHandles(), (std::vector<engine::EffectHandle>{clicks[0], clicks[1]}));
}

struct SwitchCase {
    const char* name;
    // The switch when the menu is created and after one press of the sound button.
    int32_t atCreation, after;
    float volume;
    const char* picture;
};

// Built on MenusTest, so the switch can be set before the menu is created and picks the button's
// first picture.
class SoundSwitch : public MenusTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundSwitch, SetsBothVolumesAndThePictureButStartsNoMusic) {
    const SwitchCase& c = GetParam();
    sound_On_Off = c.atCreation;
    openMainMenu();
    tap(kSettings);
    seconds(kOpenSeconds);
    // Drops what the creation of the menu and the opening of the panel caused, so that the events
    // below come from the press alone.
    audio.clear();
    tap(centreOf(panelButton(kSoundTag)));
    EXPECT_EQ(sound_On_Off, c.after);
    for (auto kind : {AudioEvent::Kind::MusicVolume, AudioEvent::Kind::EffectsVolume}) {
        const std::vector<AudioEvent> set = audioOf(kind);
        // Exactly one event for each volume; the ASSERT also guards the access to the first
        // element below.
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ(set[0].gameVolume, c.volume);
    }
    for (auto kind : {AudioEvent::Kind::PlayMusic, AudioEvent::Kind::ResumeMusic})
        EXPECT_TRUE(audioOf(kind).empty());
    const MenuItemImage& button = panelButton(kSoundTag);
    // Both states have to change, or the button would show the old picture while it is held down.
    EXPECT_EQ(button.normalSprite()->imageName(), c.picture);
    EXPECT_EQ(button.selectedSprite()->imageName(), c.picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundSwitch,
                         ::testing::Values(SwitchCase{"Off", 1, 0, 0, "soundoff.png"},
                                           SwitchCase{"OnAfterCreatedOff", 0, 1, 10,
                                                      "Soundon.png"}),
                         [](const auto& param) { return param.param.name; });

TEST_F(SettingPanel, SoundSwitchedOffStaysOffThroughLaterScenesWhileTheMusicPlaysOn) {
    openPanel();
    press(sound());
    // The music started with the menu; from here on nothing may start, resume, stop or pause it.
    audio.clear();
    openCharacterSelect();
    engine::Director::instance().handleBackKey();
    // One frame is enough, as the back key returns to the main menu without a page turn.
    frames(1);
    ASSERT_EQ(runningLayer(), "HelloWorld");
    EXPECT_EQ(sound_On_Off, 0);
    // The panel was created anew with this menu, so its picture comes from the switch that
    // outlived the scene.
    EXPECT_EQ(sound().normalSprite()->imageName(), "soundoff.png");
    for (auto kind : {AudioEvent::Kind::PlayMusic, AudioEvent::Kind::ResumeMusic,
                      AudioEvent::Kind::StopMusic, AudioEvent::Kind::PauseMusic})
        EXPECT_TRUE(audioOf(kind).empty());
    // Off means volume 0 and not a stopped track: the music is silent but still playing.
    EXPECT_EQ(engine::AudioEngine::instance().getBackgroundMusicVolume(), 0);
    EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicPlaying());
}

// The frames are counted from each press: the picture is handed over in frame 1, the more button
// is still hidden after frame 29 and returns in frame 30, the tap on play is ignored up to frame
// 31, and 89 more frames reach 120, where the lock ends. The second pass starts right there, so it
// also shows that a lock leaves nothing behind.
TEST_F(SettingPanel, SharingTwiceReplacesThePictureAndLocksTheMenuForTwoSeconds) {
    openPanel();
    for (int pressNumber = 1; pressNumber <= 2; ++pressNumber) {
        SCOPED_TRACE(pressNumber);
        { std::ofstream(snapshotPath()) << "an older picture"; }
        const size_t callsBefore = hostCalls.size();
        const int moreBefore = hostCallCount("showMore");
        press(share());
        // No frame has run since the press, so the host has been asked to hide its button but has
        // not been given the picture.
        EXPECT_EQ(std::vector<std::string>(hostCalls.begin() + long(callsBefore), hostCalls.end()),
                  (std::vector<std::string>{"hideMore"}));
        engine::BackgroundWrites::instance().waitForAll();
        frames(1);  // handed over once written
        // The old file held plain text, so a PNG that loads proves that it was replaced.
        const engine::ImageResult saved = engine::loadPng(snapshotPath());
        ASSERT_TRUE(saved.ok) << saved.error;
        EXPECT_EQ(saved.image.width, 1024);
        EXPECT_EQ(saved.image.height, 768);
        EXPECT_EQ(std::vector<std::string>(hostCalls.begin() + long(callsBefore), hostCalls.end()),
                  (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI Image_Save.png"}));
        frames(kMoreReturnFrames - 2);
        EXPECT_EQ(hostCallCount("showMore"), moreBefore);
        frames(1);
        EXPECT_EQ(hostCallCount("showMore"), moreBefore + 1);
        // A tap here would start the page turn if the menu still took touches.
        tap(kPlay);
        frames(1);
        EXPECT_FALSE(engine::Director::instance().isInTransition()) << "touches are off";
        EXPECT_FALSE(share().isEnabled());
        frames(kShareLockFrames - kMoreReturnFrames - 1);
        EXPECT_TRUE(share().isEnabled());
    }
    tap(kPlay);
    frames(1);
    EXPECT_TRUE(engine::Director::instance().isInTransition()) << "touches are back";
}

// What the host, the audio, the texture cache and the log see of one share press, in order:
// the press draws and reads the picture; the next frame, once it is written, hands it over.
TEST(SharePress, RunsItsStepsInOrderAndHandsThePictureOverAtTheNextFrame) {
    // The script's last two steps are the share press and a single frame, so the press is traced
    // under the last frame but one and the handover under the last. The checks below rely on that.
    const replay_testing::RunOutput out = replay_testing::runCommand(
        "frames 1\n"
        "tap 538 203\n"  // the splash's play picture
        "frames 1\n"
        "tap 80 690\n"  // the settings button
        "wait 1.1\n"
        "tap 243 690\n"  // share, the rightmost of the three
        "frames 1\n");
    ASSERT_EQ(out.status, 0) << out.errors;
    std::vector<std::string> lines;
    std::istringstream trace(out.trace);
    for (std::string line; std::getline(trace, line);)
        lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // Each line starts with its frame number, and stol stops reading at the space after it.
    const long lastFrame = std::stol(lines.back());
    const auto linesOfFrame = [&](long frame) {
        // The space belongs to the prefix: without it frame 12 would also match the lines of frame
        // 120.
        const std::string prefix = std::to_string(frame) + " ";
        std::vector<std::string> of;
        for (const std::string& line : lines)
            if (line.starts_with(prefix)) of.push_back(line.substr(prefix.size()));
        return of;
    };
    EXPECT_EQ(
        linesOfFrame(lastFrame - 1),
        (std::vector<std::string>{"host hideMore", "effect play other button.mp3 loop=0 handle=2",
                                  "textures remove-all"}));
    EXPECT_EQ(linesOfFrame(lastFrame),
              (std::vector<std::string>{"snapshot Image_Save.png 1024x768 alpha=1 ok",
                                        "log Image Captured Successfully",
                                        "host SaveImageAndroidJNI Image_Save.png"}));
}

// The share sheet reads the file as soon as it is called: by then the whole new picture is
// there, however long its write took, and it shows the screen of the press.
TEST_F(SettingPanel, TheShareSheetIsCalledOnlyOnceTheNewPictureIsWhole) {
    openPanel();
    { std::ofstream(snapshotPath()) << "an older picture"; }
    std::vector<engine::ImageResult> seenByTheHost;  // at each call
    // Reads the file at the moment the host is called, so a picture that was still being written
    // would be caught half done and fail to decode.
    host->add(bridge::saveImageMethod(), [&](const std::vector<engine::JniValue>&) {
        const std::string bytes = testing_support::readFile(snapshotPath());
        seenByTheHost.push_back(engine::decodePng({bytes.begin(), bytes.end()}));
        return engine::JniValue{};
    });
    {
        // The slow calls stay in place until the handover, so the whole write runs through them.
        engine::ScopedFileCalls slow(testing_support::slowFileCalls());
        press(share());
        engine::BackgroundWrites::instance().waitForAll();
        frames(1);
    }
    // The ASSERT comes first because the checks below read the first element.
    ASSERT_EQ(seenByTheHost.size(), 1u) << "the share sheet is called once";
    ASSERT_TRUE(seenByTheHost[0].ok) << seenByTheHost[0].error;
    EXPECT_EQ(seenByTheHost[0].image.width, 1024);
    EXPECT_EQ(seenByTheHost[0].image.height, 768);
    const engine::ImageResult saved = engine::loadPng(snapshotPath());
    ASSERT_TRUE(saved.ok) << saved.error;
    // The same pixels at the call and afterwards: nothing wrote to the picture once the host had
    // been told of it.
    EXPECT_EQ(seenByTheHost[0].image.rgba, saved.image.rgba);
}

using testing_support::heldFileCalls;
using testing_support::writesHeld;

TEST_F(SettingPanel, ThePressNeverWaitsForTheFileAndHandsItOverInTheFirstFrameAfter) {
    openPanel();
    const std::string handedOver = "SaveImageAndroidJNI Image_Save.png";
    {
        // Set before the press, so that the write it starts is held from the beginning.
        writesHeld = true;
        engine::ScopedFileCalls held(heldFileCalls());
        press(share());
        // Frames go on while the write is held. If the press or a frame waited for the file, the
        // test would hang here, as the release comes only below.
        frames(3);
        EXPECT_EQ(hostCallCount(handedOver), 0) << "not while the file is written";
        // Has to come before waitForAll, which could not return while the write is held.
        writesHeld = false;
        engine::BackgroundWrites::instance().waitForAll();
    }
    // The write is finished, yet the host is called only from a frame, not from the thread or the
    // wait that completed it.
    EXPECT_EQ(hostCallCount(handedOver), 0) << "not before the next frame";
    frames(1);
    EXPECT_EQ(hostCallCount(handedOver), 1);
}

TEST_F(SettingPanel, APictureThatCannotBeWrittenIsNeitherCalledCapturedNorShared) {
    // A folder in the picture's place: no rename can replace it, whoever runs the test.
    std::filesystem::create_directories(snapshotPath() + "/kept");
    openPanel();
    // Cleared after the panel is open, so that the counts below belong to the press alone.
    hostCalls.clear();
    logLines.clear();
    press(share());
    engine::BackgroundWrites::instance().waitForAll();
    frames(1);
    // The log may claim success only once the file is in place; here it has to name the path that
    // was not written.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "Image Captured Successfully"), 0);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(),
                        "Image capture failed: " + snapshotPath() + " was not written"),
              logLines.end());
    EXPECT_EQ(hostCallCount("SaveImageAndroidJNI Image_Save.png"), 0);
    EXPECT_EQ(hostCallCount("hideMore"), 1) << "the rest of the press is as ever";
}

TEST_F(SettingPanel, TheSavedPictureHasNoPlayPictureNorPanelAndAStretchedBackground) {
    openPanel();
    press(share());
    const engine::ImageResult saved = engine::loadPng(snapshotPath());
    ASSERT_TRUE(saved.ok) << saved.error;
    // Draws the scene as it stands without advancing it. No frame runs in this test after the
    // press, so snow and wires are where they were when the picture was taken and the pixels can
    // be compared exactly.
    const auto frameShot = [] {
        engine::Director::instance().drawScene();
        const engine::Size window = engine::Director::kDesignSize;
        return engine::Renderer::instance().readPixels(0, 0, int(window.width), int(window.height));
    };
    // Shows that the press put the scene back after drawing the picture. It also keeps the last
    // check from passing for a picture that was just the plain screen.
    EXPECT_FALSE(frameShot().rgba == saved.image.rgba) << "the screen itself shows more";

    engine::Sprite& background = sprite("Bg.png");
    // Makes by hand the changes the saved picture should show. If the two are then equal pixel for
    // pixel, the picture differs from the screen in these ways and no others.
    background.setScaleY(background.getScaleY() * kBackgroundStretch);
    sprite("Play.png").setVisible(false);
    for (MenuItemImage* button : {&sound(), &share(), &settings()})
        button->setVisible(false);
    EXPECT_TRUE(frameShot().rgba == saved.image.rgba);
}

}  // namespace
