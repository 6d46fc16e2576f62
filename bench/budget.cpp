// The frame budget of every screen: the game thread's CPU per frame (actions, timers, the visit
// and the batches with their GL calls, as thread CPU time) and the whole frame by the clock
// until the GL driver has finished it (glFinish), against a 60 Hz frame, with the frame's draw
// calls. Medians over many frames of each screen, reached by the tour's walk. Run with
// LP_NUM_THREADS=1: the software rasteriser on one thread stands in for a small machine's GPU.
//
// Not a Google Benchmark: the screens come one after another on one walk, so the program walks
// once and prints one table, each line marked for ./dev bench's summary.
#include <GLES2/gl2.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "SceneWalk.h"
#include "dressup/DressUpScene.h"
#include "engine/Director.h"
#include "engine/Renderer.h"

namespace {

constexpr int kMeasuredFrames = 240;
constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr int kWornBands = 20;

// Design point of the dress-up room's first item.
constexpr const char* kNewBand = "tap 955 455\n";

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct FrameCost {
    double cpuMs;  // the game thread's work in the frame
    // The frame by the clock up to glFinish after it: also the waits inside it, where the
    // driver must finish drawing into a texture before the frame can draw with it (page turns,
    // paint layers), which thread CPU time does not see.
    double wallMs;
    int drawCalls;
};

FrameCost measureFrame() {
    engine::Renderer& renderer = engine::Renderer::instance();
    renderer.resetDrawCalls();
    const double wallStart = wallMs();
    const double cpuStart = threadCpuMs();
    engine::Director::instance().mainLoop();
    const double cpu = threadCpuMs() - cpuStart;
    glFinish();
    return {cpu, wallMs() - wallStart, renderer.drawCalls()};
}

// One line of the table.
struct Row {
    std::string screen;
    size_t frames;
    double cpuMs, wallMs, drawCalls;
};

Row summarise(const std::string& screen, const std::vector<FrameCost>& costs) {
    std::vector<double> cpu, wall, draws;
    for (const FrameCost& c : costs) {
        cpu.push_back(c.cpuMs);
        wall.push_back(c.wallMs);
        draws.push_back(c.drawCalls);
    }
    using scene_walk::median;
    return {screen, costs.size(), median(cpu), median(wall), median(draws)};
}

Row measureScreen(const std::string& screen) {
    scene_walk::runFrames(scene_walk::kWarmUpFrames);
    std::vector<FrameCost> costs;
    for (int i = 0; i < kMeasuredFrames; ++i)
        costs.push_back(measureFrame());
    return summarise(screen, costs);
}

// Every frame of the page turns.
bool measurePageTurns(scene_walk::SceneWalk& walk, std::vector<Row>& rows) {
    std::vector<FrameCost> costs;
    if (!scene_walk::playPageTurns(walk, measureFrame,
                                   [&](FrameCost cost, int) { costs.push_back(cost); }))
        return false;
    rows.push_back(summarise("page turn, menu <-> character select", costs));
    return true;
}

DressUpScene* runningRoom() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? dynamic_cast<DressUpScene*>(scene->mainLayer()) : nullptr;
}

bool wearBands(scene_walk::SceneWalk& walk) {
    DressUpScene* room = runningRoom();
    if (!room) return walk.fail("no dress-up room to wear bands in");
    while (room->Hat_Count < kWornBands) {
        const int worn = room->Hat_Count;
        if (!walk.play(kNewBand)) return false;
        if (room->Hat_Count == worn) return walk.fail("a touch on the first item added no band");
    }
    return true;
}

bool atStop(scene_walk::SceneWalk& walk, const tour::TourStop& stop, std::vector<Row>& rows) {
    const scene_walk::MeasuredStop* measured = scene_walk::measuredStop(stop.stem);
    if (!measured) return true;
    rows.push_back(measureScreen(measured->screen));
    if (stop.stem == "main-menu") return measurePageTurns(walk, rows);
    if (stop.stem == "man-dressup") {
        if (!wearBands(walk)) return false;
        rows.push_back(
            measureScreen("man dress-up room, " + std::to_string(kWornBands) + " worn bands"));
    }
    return true;
}

void report(const char* line) {
    std::printf("%s%s\n", kReportMarker, line);
}

void printTable(const std::vector<Row>& rows) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "frame budget at 1024 x 768, LP_NUM_THREADS=1, median of %d frames a screen "
                  "(page turn: every frame of %d turns each way)",
                  kMeasuredFrames, scene_walk::kPageTurns);
    report(line);
    report(
        "cpu: the game thread's CPU; gl: the rest of the frame, the driver drawing (inside the "
        "frame where it must finish a texture first, and glFinish after it); frame: both");
    char share[32];
    std::snprintf(share, sizeof share, "of %.1f ms", kFrameBudgetMs);
    std::snprintf(line, sizeof line, "%-38s %7s %7s %9s %11s %6s", "screen", "cpu ms", "gl ms",
                  "frame ms", share, "draws");
    report(line);
    for (const Row& r : rows) {
        std::snprintf(line, sizeof line, "%-38s %7.2f %7.2f %9.2f %10.0f%% %6.0f", r.screen.c_str(),
                      r.cpuMs, r.wallMs - r.cpuMs, r.wallMs, 100 * r.wallMs / kFrameBudgetMs,
                      r.drawCalls);
        report(line);
    }
}

}  // namespace

int main() {
    scene_walk::SceneWalk walk;
    std::vector<Row> rows;
    const bool walked =
        walk.walk([&](const tour::TourStop& stop) { return atStop(walk, stop, rows); });
    printTable(rows);
    if (walked) return 0;
    std::fprintf(stderr, "bench_budget: %s\n", walk.problem().c_str());
    return 1;
}
