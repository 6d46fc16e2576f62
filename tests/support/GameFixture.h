#pragma once
// The whole game launched in this process through the native entries, on a headless GL context,
// with a host that records every call, the audio and the settings store observed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Geometry.h"
#include "engine/HeadlessGL.h"
#include "engine/JniServices.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SettingsStore.h"

namespace testing_support {

// The host's message that sends every screen but the splash and the main menu to its parent.
inline constexpr const char* kChangeLabelMessage =
    R"({"calling_method_name":"ChangeLabelSelector"})";

// The ways out of a screen to its parent: its own button, the back key, the host's message.
enum class WayOut { Button, BackKey, Message };

// A way from a play screen (bath, salon, dress-up room) to character select: the frames until
// character select runs and the log lines on the way.
struct WayOutCase {
    const char* name;
    WayOut way;
    int frames;
    std::vector<std::string> logs;
};
extern const WayOutCase kWaysToCharacterSelect[3];

// Effects played in a long game: the audio engine's handles are past a thousand by then.
inline constexpr int kLongGamePlays = 1010;

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Host methods left out of the host before launch (by name), and the launch itself.
    void launch(const std::vector<std::string>& without = {});
    // The same on a drawing surface of that size in pixels (1024 x 768 above).
    void launchOnSurface(int width, int height, const std::vector<std::string>& without = {});

    // The host destroys its context and makes a new one of that size, as after a return from
    // the background, and starts the renderer again.
    void recreateSurface(int width, int height);

    static void frames(int n);
    static void seconds(float s);
    // Touches at design points, as a phone delivers them (pixels of the launched surface).
    static void down(float x, float y);
    static void move(float x, float y);
    static void up(float x, float y);
    static void tap(float x, float y);
    // Down at `from`, one move to each point, up at the last.
    static void drag(engine::Vec2 from, const std::vector<engine::Vec2>& through);
    // The way out taken; `button` is where the screen's own button is.
    static void takeWayOut(WayOut way, engine::Vec2 button);
    // That way taken from a play screen leads to character select at once, logging only its
    // own lines, and keeps the saved hairstyle.
    void expectWayToCharacterSelect(const WayOutCase& way, engine::Vec2 homeButton);

    // The class of the running scene's layer ("" when none or during a transition).
    static std::string runningLayer();
    // The effects played so far, by file name, in order.
    std::vector<std::string> effectsPlayed() const;
    // The handles of the effects stopped so far, in order.
    std::vector<engine::EffectHandle> effectsStopped() const;

    // Host calls as "name" or "name argument", in order.
    std::vector<std::string> hostCalls;
    std::vector<engine::AudioEvent> audio;
    std::vector<engine::SettingsEvent> store;
    std::vector<std::string> logLines;
    std::vector<std::string> notifications;
    std::string dataDir;
    std::unique_ptr<engine::HeadlessGL> gl;
    std::shared_ptr<engine::JniTableBackend> host;
};

}  // namespace testing_support
