// The Santa girl's dress-up room at 1024 x 768 on the headless context: a whole frame with
// worn bands (compare its draw calls with BM_MainMenuFrame's), and a frame while a turn is held,
// at its start and after ten seconds of turning.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "dressup/GirlDressUp.h"
#include "engine/Director.h"

namespace {

using namespace bench_game;

constexpr float kBandIcon1[] = {955, 455};
constexpr float kNewBand[] = {512, 500};
constexpr float kTurnButton[] = {455, 710};
constexpr int kTenSeconds = 600;  // frames

bool enterGirlRoom() {
    engine::Director::instance().replaceScene(Level3_Dog_DressUp::scene());
    frames(2);
    return dynamic_cast<DressUpScene*>(engine::Director::instance().getRunningScene()->mainLayer());
}

void BM_DressUpFrame(benchmark::State& state) {
    Game game;
    if (!game.ok() || !enterGirlRoom()) return state.SkipWithError("no dress-up room");
    for (int64_t i = 0; i < state.range(0); ++i)
        tap(kBandIcon1);
    runFrames(state);
}
BENCHMARK(BM_DressUpFrame)->ArgName("bands")->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_DressUpTurnFrame(benchmark::State& state) {
    Game game;
    if (!game.ok() || !enterGirlRoom()) return state.SkipWithError("no dress-up room");
    tap(kBandIcon1);
    tap(kNewBand);
    touch(engine::TouchPhase::Began, kTurnButton[0], kTurnButton[1]);
    frames(int(state.range(0)));
    runFrames(state);
    touch(engine::TouchPhase::Ended, kTurnButton[0], kTurnButton[1]);
}
BENCHMARK(BM_DressUpTurnFrame)
    ->ArgName("held_frames")
    ->Arg(0)
    ->Arg(kTenSeconds)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
