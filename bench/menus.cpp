// A whole frame of each menu screen (actions, timers, drawing of every layer) at 1024 x 768 on
// the headless context, the game launched through the native entries as a host does.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <filesystem>
#include <memory>

#include "TestPaths.h"
#include "app/CoreEntries.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessGL.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SettingsStore.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kPageTurnFrames = 30;

// Design points the walk taps.
constexpr float kSplashPlay[] = {538, 203};
constexpr float kMenuPlay[] = {508, 280};

void frames(int n) {
    for (int i = 0; i < n; ++i)
        core::frame();
}

void tap(const float (&design)[2]) {
    const engine::Vec2 at =
        core::designToSurface({design[0], design[1]}, float(kWidth), float(kHeight));
    core::touch(engine::TouchPhase::Began, 0, at.x, at.y);
    core::touch(engine::TouchPhase::Ended, 0, at.x, at.y);
}

void openMainMenu() {
    tap(kSplashPlay);
    frames(2);
}

class Game {
  public:
    Game() : dataDir_(testing_support::makeTempDir("bench-menus")) {
        engine::setLogSink([](const std::string&) {});
        engine::setPlatformLogSink([](const std::string&, const std::string&) {});
        core::setPaths(dataDir_, testing_support::assetsDir());
        core::onLoad(nullptr);
        gl_ = engine::HeadlessGL::create(kWidth, kHeight);
        if (!gl_) return;
        engine::Director::instance().setScreenFramebuffer(gl_->framebuffer());
        ok_ = core::nativeInit(kWidth, kHeight);
        frames(1);
    }
    ~Game() {
        core::shutdown();
        std::filesystem::remove_all(dataDir_);
    }
    bool ok() const { return ok_; }

  private:
    std::string dataDir_;
    std::unique_ptr<engine::HeadlessGL> gl_;
    bool ok_ = false;
};

void runFrames(benchmark::State& state) {
    auto& renderer = engine::Renderer::instance();
    int drawCalls = 0;
    for (auto _ : state) {
        renderer.resetDrawCalls();
        engine::Director::instance().mainLoop();
        glFinish();  // count the GPU's (llvmpipe's) work too
        drawCalls = renderer.drawCalls();
    }
    state.counters["draw_calls"] = drawCalls;
}

void BM_MainMenuFrame(benchmark::State& state) {
    Game game;
    if (!game.ok()) return state.SkipWithError("the game did not start");
    openMainMenu();
    runFrames(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_CharacterSelectFrame(benchmark::State& state) {
    Game game;
    if (!game.ok()) return state.SkipWithError("the game did not start");
    openMainMenu();
    tap(kMenuPlay);
    frames(kPageTurnFrames + 1);
    runFrames(state);
}
BENCHMARK(BM_CharacterSelectFrame)->Unit(benchmark::kMicrosecond);

void BM_PageTurnFrame(benchmark::State& state) {
    Game game;
    if (!game.ok()) return state.SkipWithError("the game did not start");
    openMainMenu();
    auto& renderer = engine::Renderer::instance();
    int drawCalls = 0;
    for (auto _ : state) {
        // One iteration is a whole page turn, all its frames; the turn starts anew each time.
        state.PauseTiming();
        tap(kMenuPlay);
        frames(1);
        state.ResumeTiming();
        for (int i = 0; i < kPageTurnFrames; ++i) {
            renderer.resetDrawCalls();
            engine::Director::instance().mainLoop();
            drawCalls = renderer.drawCalls();
        }
        glFinish();
        state.PauseTiming();
        engine::Director::instance().handleBackKey();
        frames(2);
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_PageTurnFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
