#pragma once
// The game launched through the native entries on a 1024 x 768 headless context, as a host
// does, for the benchmarks of whole screens; frames, taps and a timed frame loop.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestPaths.h"
#include "app/CoreEntries.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HeadlessGL.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace bench_game {

constexpr int kWidth = 1024, kHeight = 768;

inline void frames(int n) {
    for (int i = 0; i < n; ++i)
        core::frame();
}

inline void touch(engine::TouchPhase phase, float x, float y) {
    const engine::Vec2 at = core::designToSurface({x, y}, float(kWidth), float(kHeight));
    core::touch(phase, 0, at.x, at.y);
}

inline void tap(const float (&design)[2]) {
    touch(engine::TouchPhase::Began, design[0], design[1]);
    touch(engine::TouchPhase::Ended, design[0], design[1]);
}

class Game {
  public:
    Game() : dataDir_(testing_support::makeTempDir("bench-game")) {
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

// Whole frames of the running scene, the GPU's (llvmpipe's) work included.
inline void runFrames(benchmark::State& state) {
    auto& renderer = engine::Renderer::instance();
    int drawCalls = 0;
    for (auto _ : state) {
        renderer.resetDrawCalls();
        engine::Director::instance().mainLoop();
        glFinish();
        drawCalls = renderer.drawCalls();
    }
    state.counters["draw_calls"] = drawCalls;
}

}  // namespace bench_game
