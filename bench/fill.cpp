// What each screen's frame costs against the floor: one frame that clears and draws one
// full-screen textured quad, run in the same process and interleaved with the screen's frames,
// so that both see the same machine. With each frame's draw calls and the pixels its draws
// cover, on screen and into targets, in screens of 1024 x 768. Then the frames of a share press
// and of a paint press as the game runs them: the tap and the main loops after it, against a
// normal frame of the same screen. Run with LP_NUM_THREADS=1.
//
// Not a Google Benchmark: the screens come one after another on the tour's walk.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "SceneWalk.h"
#include "engine/Director.h"
#include "engine/PendingSave.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr double kScreenPixels = double(kWidth) * kHeight;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 120;
constexpr int kPageTurns = 4;
constexpr int kMostPageTurnFrames = 120;
// The press's frame and this many after it.
constexpr int kFramesAfterPress = 5;
constexpr int kSharePresses = 3;
// The share press locks the panel and touches for 2 s.
constexpr const char* kShareLockWait = "wait 2.1\n";
constexpr int kMostHandOverFrames = 60;

constexpr const char* kTurnToCharacterSelect = "tap 508 280\n";
constexpr const char* kTurnToMainMenu = "tap 70 90\n";
constexpr const char* kShare = "tap 243 690\n";
constexpr const char* kBackToSalon = "tap 962 714\nframes 1\n";
constexpr const char* kPaint = "tap 262 714\n";

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Cost {
    double ms, screens, drawCalls;
};

// `work` as one frame, timed up to glFinish, with its counts.
template <typename Work>
Cost timed(Work work) {
    engine::Renderer& renderer = engine::Renderer::instance();
    renderer.resetDrawCalls();
    const double start = nowMs();
    work();
    glFinish();
    return {nowMs() - start, (renderer.screenPixels() + renderer.targetPixels()) / kScreenPixels,
            double(renderer.drawCalls())};
}

Cost gameFrame() {
    return timed([] { engine::Director::instance().mainLoop(); });
}

// The floor: a clear and one full-screen quad of a screen-sized opaque picture, blended as a
// sprite's is.
Cost floorFrame() {
    static const std::shared_ptr<engine::Texture> picture = [] {
        engine::Image image{kWidth, kHeight, std::vector<uint8_t>(size_t(kWidth) * kHeight * 4)};
        for (size_t i = 0; i < image.rgba.size(); ++i)
            image.rgba[i] = i % 4 == 3 ? 255 : uint8_t(i * 7 / 4096);
        return engine::Texture::fromImage(image, "floor");
    }();
    return timed([] {
        engine::Renderer& renderer = engine::Renderer::instance();
        renderer.beginFrame(engine::Director::kDesignSize);
        const engine::Size size = engine::Director::kDesignSize;
        renderer.addRect(picture, engine::BlendFunc::premultiplied(), engine::Affine{},
                         {0, 0, size.width, size.height}, engine::kOpaqueWhite);
        renderer.endFrame();
    });
}

struct Row {
    std::string screen;
    double ratio, screens, drawCalls, frameMs, floorMs;
};

// Frames of the game, each followed by a floor frame.
struct Interleaved {
    std::vector<double> game, floor, screens, draws;
    void add(Cost g) {
        game.push_back(g.ms);
        screens.push_back(g.screens);
        draws.push_back(g.drawCalls);
        floor.push_back(floorFrame().ms);
    }
    Row row(const std::string& screen) const {
        const double g = median(game), f = median(floor);
        return {screen, g / f, median(screens), median(draws), g, f};
    }
};

void waitFrames(int n) {
    for (int i = 0; i < n; ++i)
        engine::Director::instance().mainLoop();
    glFinish();
}

Row measureScreen(const std::string& screen) {
    waitFrames(kWarmUpFrames);
    Interleaved frames;
    for (int i = 0; i < kMeasuredFrames; ++i)
        frames.add(gameFrame());
    return frames.row(screen);
}

bool measureTurn(Interleaved& frames, std::vector<double>& worst) {
    for (int i = 0; i < kMostPageTurnFrames; ++i) {
        const Cost cost = gameFrame();
        if (!engine::Director::instance().isInTransition()) return i > 0;
        frames.add(cost);
        worst.push_back(cost.ms / frames.floor.back());
    }
    return false;
}

std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

std::vector<std::string>& notes() {
    static std::vector<std::string> all;
    return all;
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    char text[200];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

bool measurePageTurns(scene_walk::SceneWalk& walk) {
    Interleaved frames;
    std::vector<double> ratios;
    for (int turn = 0; turn < kPageTurns; ++turn) {
        if (!walk.play(kTurnToCharacterSelect) || !measureTurn(frames, ratios))
            return walk.fail("no page turn to character select");
        if (!walk.play(kTurnToMainMenu) || !measureTurn(frames, ratios))
            return walk.fail("no page turn back to the main menu");
    }
    rows().push_back(frames.row("page turn, menu <-> character select"));
    notes().push_back(format("page turn: slowest frame %.2f x the floor, %zu frames in %d turns",
                             *std::max_element(ratios.begin(), ratios.end()), ratios.size(),
                             2 * kPageTurns));
    return true;
}

// The press (the tap and the main loop after it) and the frames after it, against the
// screen's normal frame; `handedOver` tells when the press has reached its end.
// Returns the main loop after the tap that handed over (1 is the press's own), or -1.
template <typename HandedOver>
int measurePress(scene_walk::SceneWalk& walk, const char* tap, double normalMs,
                 std::vector<double>& worst, HandedOver handedOver) {
    int handOver = -1;
    for (int i = 0; i <= kFramesAfterPress || (handOver < 0 && i < kMostHandOverFrames); ++i) {
        const Cost c = timed([&] {
            if (i == 0) walk.play(tap);
            engine::Director::instance().mainLoop();
        });
        if (i <= kFramesAfterPress) worst[size_t(i)] = std::max(worst[size_t(i)], c.ms / normalMs);
        if (handOver < 0 && handedOver()) handOver = i + 1;
    }
    return handOver;
}

void reportPress(const std::string& what, const std::vector<double>& worst) {
    std::string line = what + ": press and next frames / normal frame:";
    for (double w : worst)
        line += format(" %.2f", w);
    notes().push_back(line);
}

bool measureShare(scene_walk::SceneWalk& walk) {
    const double normal = rows().back().frameMs;
    std::vector<double> worst(kFramesAfterPress + 1, 0.0);
    for (int press = 0; press < kSharePresses; ++press) {
        const size_t before = walk.traced("SaveImageAndroidJNI");
        const int handOver = measurePress(walk, kShare, normal, worst, [&] {
            return walk.traced("SaveImageAndroidJNI") > before;
        });
        notes().push_back(
            format("share press %d: the share sheet called in main loop %d after "
                   "the tap",
                   press + 1, handOver));
        if (!walk.play(kShareLockWait)) return false;
    }
    reportPress("share press (worst of " + std::to_string(kSharePresses) + ")", worst);
    return true;
}

bool measurePaint(scene_walk::SceneWalk& walk) {
    if (!walk.play(kBackToSalon)) return false;
    rows().push_back(measureScreen("girl salon, before the paint press"));
    std::vector<double> worst(kFramesAfterPress + 1, 0.0);
    const int handOver = measurePress(walk, kPaint, rows().back().frameMs, worst,
                                      [] { return engine::Director::instance().isInTransition(); });
    notes().push_back(
        format("paint press: the turn to the picture scene under way in main loop "
               "%d after the tap",
               handOver));
    reportPress("paint press", worst);
    while (engine::Director::instance().isInTransition())
        engine::Director::instance().mainLoop();
    rows().push_back(measureScreen("picture scene"));
    return false;  // the walk ends here
}

struct MeasuredStop {
    const char* stem;
    const char* screen;
};
constexpr MeasuredStop kMeasuredStops[] = {
    {"splash", "splash"},
    {"main-menu", "main menu"},
    {"settings", "main menu, settings panel open"},
    {"character-select", "character select"},
    {"girl-bath", "girl bath"},
    {"man-bath", "man bath"},
    {"man-salon", "man salon, 95 strands"},
    {"man-dressup", "man dress-up room"},
    {"girl-salon", "girl salon, 95 strands"},
    {"girl-dressup", "girl dress-up room"},
};

bool atStop(scene_walk::SceneWalk& walk, const tour::TourStop& stop) {
    for (const MeasuredStop& m : kMeasuredStops) {
        if (stop.stem != m.stem) continue;
        rows().push_back(measureScreen(m.screen));
        if (stop.stem == "main-menu") return measurePageTurns(walk);
        if (stop.stem == "settings") return measureShare(walk);
        if (stop.stem == "girl-dressup") return measurePaint(walk);
    }
    return true;
}

void report(const std::string& line) {
    std::printf("%s%s\n", kReportMarker, line.c_str());
}

void printTable() {
    report(
        "fill at 1024 x 768, LP_NUM_THREADS=1: each screen's frame against the floor (a clear "
        "and one full-screen quad), interleaved, medians of " +
        std::to_string(kMeasuredFrames) + " frames");
    report("screens of pixels: what the frame's draws cover, on screen and into targets");
    char line[200];
    std::snprintf(line, sizeof line, "%-38s %12s %10s %6s %9s %9s", "screen", "frame/floor",
                  "screens", "draws", "frame ms", "floor ms");
    report(line);
    for (const Row& r : rows()) {
        std::snprintf(line, sizeof line, "%-38s %12.2f %10.2f %6.0f %9.2f %9.2f", r.screen.c_str(),
                      r.ratio, r.screens, r.drawCalls, r.frameMs, r.floorMs);
        report(line);
    }
    for (const std::string& n : notes())
        report(n);
}

}  // namespace

int main() {
    scene_walk::SceneWalk walk;
    // As a player's game runs: a hand-over looks at the writer and never waits for it.
    engine::PendingSave::setPollsWait(false);

    walk.walk([&](const tour::TourStop& stop) { return atStop(walk, stop); });
    printTable();
    if (walk.ok()) return 0;
    std::fprintf(stderr, "bench_fill: %s\n", walk.problem().c_str());
    return 1;
}
