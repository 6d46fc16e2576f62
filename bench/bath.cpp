// The bath at 1024 x 768 on the headless context: a whole frame, a snapshot of the paint layer
// and a stroke of cream across the character.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "bath/GirlBath.h"
#include "engine/Director.h"

namespace {

using namespace bench_game;

constexpr float kCream1[] = {982, 584};
// 100 points: 15 stamps, one every 7 points.
constexpr float kStrokeY = 420, kStrokeFromX = 540, kStrokeToX = 640;

BathScene* enterGirlBath() {
    engine::Director::instance().replaceScene(Level3_Dog_Bath::scene());
    frames(2);
    return dynamic_cast<BathScene*>(engine::Director::instance().getRunningScene()->mainLayer());
}

void BM_BathFrame(benchmark::State& state) {
    Game game;
    if (!game.ok() || !enterGirlBath()) return state.SkipWithError("no bath");
    runFrames(state);
}
BENCHMARK(BM_BathFrame)->Unit(benchmark::kMicrosecond);

void BM_BathSnapshot(benchmark::State& state) {
    Game game;
    BathScene* bath = game.ok() ? enterGirlBath() : nullptr;
    if (!bath) return state.SkipWithError("no bath");
    for (auto _ : state) {
        bath->clearTexture();
        glFinish();
    }
}
BENCHMARK(BM_BathSnapshot)->Unit(benchmark::kMicrosecond);

void BM_BathStroke(benchmark::State& state) {
    Game game;
    if (!game.ok() || !enterGirlBath()) return state.SkipWithError("no bath");
    tap(kCream1);
    touch(engine::TouchPhase::Began, kStrokeFromX, kStrokeY);
    bool there = false;
    for (auto _ : state) {
        // Back and forth: one segment, stamped every 7 points, each stamp one draw.
        touch(engine::TouchPhase::Moved, there ? kStrokeFromX : kStrokeToX, kStrokeY);
        there = !there;
        glFinish();
    }
    touch(engine::TouchPhase::Ended, kStrokeFromX, kStrokeY);
}
BENCHMARK(BM_BathStroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
