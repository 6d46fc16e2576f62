// A whole frame of each menu screen (actions, timers, drawing of every layer) at 1024 x 768 on
// the headless context, the game launched through the native entries as a host does.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include "BenchGame.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace {

using namespace bench_game;

constexpr int kPageTurnFrames = 30;

// Design points the walk taps.
constexpr float kSplashPlay[] = {538, 203};
constexpr float kMenuPlay[] = {508, 280};

void openMainMenu() {
    tap(kSplashPlay);
    frames(2);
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
