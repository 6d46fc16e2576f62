// The salon at 1024 x 768 on the headless context: a touch move with each tool with every strand
// under the probe and with none, a whole frame (draw calls against the main menu's), and the
// nodes a ten-second scissor stroke leaves.
#include <benchmark/benchmark.h>

#include <functional>

#include "BenchGame.h"
#include "engine/Director.h"
#include "hair/ManSalon.h"
#include "menus/HelloWorld.h"

namespace {

using namespace bench_game;

// Comb, dryer, scissors, oil, roller, straightener at their home points, then colour 4.
constexpr float kEntries[][2] = {{86, 630}, {71, 540}, {86, 414}, {81, 300},
                                 {86, 180}, {86, 93},  {900, 540}};
const char* const kEntryNames[] = {"comb",   "dryer",        "scissors", "oil",
                                   "roller", "straightener", "colour"};
constexpr float kOverHair[] = {512, 480}, kClearOfHair[] = {200, 120};
// A probe this much larger covers every strand of the head.
constexpr float kCoveringProbeScale = 80;
constexpr int kMovesMeasured = 300;

SalonScene* enterSalon() {
    engine::Director::instance().replaceScene(Level4_Cat_HairCut::scene());
    frames(2);
    return dynamic_cast<SalonScene*>(engine::Director::instance().getRunningScene()->mainLayer());
}

void BM_SalonMove(benchmark::State& state) {
    Game game;
    SalonScene* salon = game.ok() ? enterSalon() : nullptr;
    if (!salon) return state.SkipWithError("no salon");
    const auto entry = size_t(state.range(0));
    const bool allUnder = state.range(1) == 1;
    state.SetLabel(std::string(kEntryNames[entry]) + (allUnder ? ", 95 under" : ", none under"));
    if (entry != 0) tap(kEntries[entry]);
    const float* at = allUnder ? kOverHair : kClearOfHair;
    if (allUnder) {
        salon->toolProbe->setScale(kCoveringProbeScale);
        salon->dryerProbe->setScale(kCoveringProbeScale);
    }
    touch(engine::TouchPhase::Began, at[0], at[1]);
    float dx = 1;
    for (auto _ : state) {
        touch(engine::TouchPhase::Moved, at[0] + dx, at[1]);
        dx = -dx;
    }
    touch(engine::TouchPhase::Ended, at[0], at[1]);
}
BENCHMARK(BM_SalonMove)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Iterations(kMovesMeasured)
    ->Unit(benchmark::kMicrosecond);

void BM_SalonFrame(benchmark::State& state) {
    Game game;
    if (!game.ok() || !enterSalon()) return state.SkipWithError("no salon");
    runFrames(state);
}
BENCHMARK(BM_SalonFrame)->Unit(benchmark::kMicrosecond);

void BM_MainMenuFrame(benchmark::State& state) {
    Game game;
    if (!game.ok()) return state.SkipWithError("no game");
    engine::Director::instance().replaceScene(HelloWorld::scene());
    frames(2);
    runFrames(state);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

int countNodes(const engine::Node& node) {
    int count = 1;
    for (const auto& child : node.getChildren())
        count += countNodes(*child);
    return count;
}

// Ten seconds of one scissor stroke back and forth over the top of the head, a move a frame,
// then the time the last bursts need to end.
void BM_ScissorStrokeNodes(benchmark::State& state) {
    Game game;
    SalonScene* salon = game.ok() ? enterSalon() : nullptr;
    if (!salon) return state.SkipWithError("no salon");
    tap(kEntries[2]);
    const int before = countNodes(*salon);
    int during = 0, after = 0;
    for (auto _ : state) {
        touch(engine::TouchPhase::Began, 400, 520);
        for (int frame = 0; frame < 600; ++frame) {
            touch(engine::TouchPhase::Moved, float(400 + (frame % 120) * 2), 520);
            frames(1);
            during = std::max(during, countNodes(*salon));
        }
        touch(engine::TouchPhase::Ended, 400, 520);
        frames(15 * 60);
        after = countNodes(*salon);
    }
    state.counters["nodes_before"] = before;
    state.counters["nodes_most"] = during;
    state.counters["nodes_after"] = after;
}
BENCHMARK(BM_ScissorStrokeNodes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
