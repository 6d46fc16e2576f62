/*
 * Launches the whole game in the test's own process and records what it does. SetUp resets the
 * process state and hooks recorders into the engine's singletons; launch then installs a host
 * table and a headless surface and runs the first frame, so a test launches before it sends input.
 * Input goes in through the core entries at design points, and what comes out gathers in the
 * fixture's vectors, which the checks read. TearDown shuts the game down before it takes the
 * surface and the hooks away.
 */
#include "GameFixture.h"

#include <cmath>

#include "TestPaths.h"
#include "app/CoreEntries.h"
#include "app/GameState.h"
#include "bridge/GoogleAnalytics.h"
#include "bridge/HostMethods.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"
#include "hostmsg/HostMessages.h"

namespace testing_support {
namespace {

constexpr int kSurfaceWidth = 1024, kSurfaceHeight = 768;

// A value of another type gives an empty text, so its call is recorded with nothing after the
// space.
std::string valueText(const engine::JniValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    return {};
}

// Design points to the pixels of the surface the game was launched on.
void touch(engine::TouchPhase phase, float x, float y) {
    // The scale comes from the director's present surface, so the same design point serves a 1024
    // x 768 launch and a smaller one.
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 pixel = core::designToSurface({x, y}, float(director.surfaceWidth()),
                                                     float(director.surfaceHeight()));
    core::touch(phase, 0, pixel.x, pixel.y);
}

}  // namespace

void GameTest::SetUp() {
    core::resetProcessState();
    dataDir = makeTempDir("game");
    ASSERT_TRUE(core::setPaths(dataDir, assetsDir()));
    engine::SettingsStore::instance().setObserver(
        [this](const engine::SettingsEvent& e) { store.push_back(e); });
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingAudioBackend>(
        [this](const engine::AudioEvent& e) { audio.push_back(e); }));
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    engine::setPlatformLogSink([this](const std::string& tag, const std::string& text) {
        logLines.push_back(tag + ": " + text);
    });
    engine::NotificationCenter::instance().setPostHook(
        [this](const std::string& name) { notifications.push_back(name); });
}

void GameTest::launch(const std::vector<std::string>& without) {
    launchOnSurface(kSurfaceWidth, kSurfaceHeight, without);
}

void GameTest::launchOnSurface(int width, int height, const std::vector<std::string>& without) {
    host = std::make_shared<engine::JniTableBackend>();
    for (const engine::JniMethod& method : bridge::allHostMethods()) {
        // A method left out never enters the table, so the game meets a host that lacks it.
        if (std::find(without.begin(), without.end(), method.name) != without.end()) continue;
        // The name is captured by value, so the closure does not lean on the loop's variable. A
        // call with the one argument true is recorded as the name, a space and "true".
        host->add(method, [this, name = method.name](const std::vector<engine::JniValue>& args) {
            std::string call = name;
            for (const engine::JniValue& arg : args)
                call += " " + valueText(arg);
            hostCalls.push_back(call);
            return engine::JniValue{};
        });
    }
    // The table is filled and installed before onLoad, so the game's load entry already runs
    // against this host.
    engine::JniServices::instance().setBackend(host);
    ASSERT_EQ(core::onLoad(nullptr), core::kJniVersion);
    gl = engine::HeadlessGL::create(width, height);
    ASSERT_TRUE(gl) << "no headless GL context";
    engine::Director::instance().setScreenFramebuffer(gl->framebuffer());
    ASSERT_TRUE(core::nativeInit(width, height));
    frames(1);
}

void GameTest::TearDown() {
    core::shutdown();
    engine::Director::instance().loseContext();
    gl.reset();
    engine::JniServices::instance().setBackend(nullptr);
    // The hooks from SetUp hold this, and the singletons outlive the fixture: a hook left in place
    // would write into destroyed vectors.
    engine::SettingsStore::instance().setObserver({});
    engine::NotificationCenter::instance().setPostHook({});
    engine::AudioEngine::instance().reset();
    engine::setLogSink({});
    engine::setPlatformLogSink({});
}

void GameTest::recreateSurface(int width, int height) {
    // The context is already gone when the director is told of the loss, the reverse of TearDown's
    // order. No frame runs here, unlike in a launch, so the caller runs the next one.
    gl.reset();
    engine::Director::instance().loseContext();
    gl = engine::HeadlessGL::create(width, height);
    ASSERT_TRUE(gl);
    engine::Director::instance().setScreenFramebuffer(gl->framebuffer());
    ASSERT_TRUE(core::nativeInit(width, height));
}

void GameTest::frames(int n) {
    for (int i = 0; i < n; ++i)
        core::frame();
}

void GameTest::seconds(float s) {
    // Sixty frames make a second, rounded to the nearest frame: 0.5 gives 30, 0.01 gives 1 and
    // 0.008 gives none.
    frames(int(std::lround(s * 60)));
}

void GameTest::down(float x, float y) {
    touch(engine::TouchPhase::Began, x, y);
}
void GameTest::move(float x, float y) {
    touch(engine::TouchPhase::Moved, x, y);
}
void GameTest::up(float x, float y) {
    touch(engine::TouchPhase::Ended, x, y);
}
void GameTest::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

void GameTest::drag(engine::Vec2 from, const std::vector<engine::Vec2>& through) {
    down(from.x, from.y);
    // With no points to pass through, the touch ends where it began.
    engine::Vec2 last = from;
    for (engine::Vec2 p : through) {
        move(p.x, p.y);
        last = p;
    }
    up(last.x, last.y);
}

std::vector<std::string> GameTest::effectsPlayed() const {
    std::vector<std::string> files;
    for (const engine::AudioEvent& e : audio)
        if (e.kind == engine::AudioEvent::Kind::PlayEffect) files.push_back(e.fileName);
    return files;
}

std::vector<engine::EffectHandle> GameTest::effectsStopped() const {
    std::vector<engine::EffectHandle> handles;
    // The scan covers what audio holds now, so a test that clears audio starts this list afresh.
    for (const engine::AudioEvent& e : audio)
        if (e.kind == engine::AudioEvent::Kind::StopEffect) handles.push_back(e.handle);
    return handles;
}

void GameTest::takeWayOut(WayOut way, engine::Vec2 button) {
    switch (way) {
        case WayOut::Button:
            tap(button.x, button.y);
            break;
        case WayOut::BackKey:
            core::backKey();
            break;
        case WayOut::Message:
            core::message(kChangeLabelMessage);
            break;
    }
}

const WayOutCase kWaysToCharacterSelect[3] = {
    {"HomeButton", WayOut::Button, 1, {}},
    {"BackKey", WayOut::BackKey, 1, {"Open Web View......", "Back Key Click"}},
    {"Message", WayOut::Message, 2, {}},
};

void GameTest::expectWayToCharacterSelect(const WayOutCase& way, engine::Vec2 homeButton) {
    // A known value set before leaving, so the last check shows whether the way out changed it.
    Level_Maintain = 1;
    logLines.clear();
    takeWayOut(way.way, homeButton);
    // Character select's creation reports itself; the end of the tap logs where it was.
    std::erase_if(logLines, [](const std::string& line) {
        // These lines go before the comparison, and the frames run after it, so way.logs covers
        // only what taking the way out logs itself.
        return line.starts_with(kAnalyticsLogTag) || line.starts_with("Ended");
    });
    EXPECT_EQ(logLines, way.logs);
    frames(way.frames);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(runningLayer(), "level_sel");
    EXPECT_EQ(Level_Maintain, 1);
}

std::string GameTest::runningLayer() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->isTransition()) return "";
    engine::Layer* layer = scene->mainLayer();
    return layer ? layer->className() : "";
}

}  // namespace testing_support
