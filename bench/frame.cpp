// A frame of 250 sprites on the headless context, and the CPU cost per sprite per frame.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "SpriteField.h"
#include "engine/HeadlessGL.h"

namespace {

constexpr int kFrameSprites = 250;
constexpr int kRounds = 15;
constexpr int kFramesPerRound = 50;

struct Context {
    std::unique_ptr<engine::HeadlessGL> gl = engine::HeadlessGL::create(1024, 768);
    Context() {
        if (gl)
            engine::Director::instance().initRenderer(gl->width(), gl->height(), gl->framebuffer());
    }
};

Context& context() {
    static Context c;
    return c;
}

void BM_Frame250Sprites(benchmark::State& state) {
    if (!context().gl) {
        state.SkipWithError("no headless GL context");
        return;
    }
    auto& renderer = engine::Renderer::instance();
    auto scene = sprite_field::makeScene(kFrameSprites, sprite_field::makeTexture());
    int drawCalls = 0;
    for (auto _ : state) {
        renderer.resetDrawCalls();
        renderer.beginFrame(engine::Director::kDesignSize);
        sprite_field::buildFrame(*scene);
        renderer.endFrame();
        glFinish();  // count the GPU's (llvmpipe's) work too
        drawCalls = renderer.drawCalls();
    }
    state.counters["draw_calls"] = drawCalls;
    scene->onExit();
}
BENCHMARK(BM_Frame250Sprites)->Unit(benchmark::kMicrosecond);

double secondsForFrames(engine::Scene& scene) {
    auto& renderer = engine::Renderer::instance();
    // The screen bound, so that the quads are counted and queued as in a frame of the game
    // (with no target every quad would be left out as covering nothing).
    renderer.beginFrame(engine::Director::kDesignSize);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerRound; ++i) {
        sprite_field::buildFrame(scene);
        renderer.discardBatch();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    renderer.endFrame();
    return seconds;
}

// (time of 2N sprites - time of N) / N, in alternating rounds, median over rounds.
void BM_CpuPerSpritePerFrame(benchmark::State& state) {
    if (!context().gl) {
        state.SkipWithError("no headless GL context");
        return;
    }
    const int n = int(state.range(0));
    auto texture = sprite_field::makeTexture();
    auto small = sprite_field::makeScene(n, texture);
    auto large = sprite_field::makeScene(2 * n, texture);
    std::vector<double> perSprite;
    for (auto _ : state) {
        perSprite.clear();
        for (int round = 0; round < kRounds; ++round) {
            double a = secondsForFrames(*small);
            double b = secondsForFrames(*large);
            perSprite.push_back((b - a) / n / kFramesPerRound);
        }
    }
    std::sort(perSprite.begin(), perSprite.end());
    state.counters["ns_per_sprite"] = perSprite[perSprite.size() / 2] * 1e9;
    small->onExit();
    large->onExit();
}
BENCHMARK(BM_CpuPerSpritePerFrame)->Arg(250)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
