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
constexpr int kMeasuredFrames = 120;
// The press's frame and this many after it.
constexpr int kFramesAfterPress = 5;
constexpr int kSharePresses = 5;
constexpr int kNormalFramesBeforePress = 20;
// The share press locks the panel and touches for 2 s.
constexpr const char* kShareLockWait = "wait 2.1\n";
constexpr int kMostHandOverFrames = 60;

constexpr const char* kShare = "tap 243 690\n";
constexpr const char* kBackToSalon = "tap 962 714\nframes 1\n";
constexpr const char* kPaint = "tap 262 714\n";
// The band picker's first item: each tap puts on one more.
constexpr const char* kWearOneMore = "tap 955 455\nframes 1\n";
constexpr int kWornItems = 20;

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

using scene_walk::median;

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

Row measureScreen(const std::string& screen) {
    scene_walk::runFrames(scene_walk::kWarmUpFrames);
    Interleaved frames;
    for (int i = 0; i < kMeasuredFrames; ++i)
        frames.add(gameFrame());
    return frames.row(screen);
}

std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

std::vector<std::string>& notes() {
    static std::vector<std::string> all;
    return all;
}

// Every frame of the turns; the first frame of each, which makes the pages, apart.
bool measurePageTurns(scene_walk::SceneWalk& walk) {
    Interleaved frames;
    std::vector<double> first, firstScreens, others;
    // Each frame of the turns by its place in the turn (0 is the first), to tell a frame that
    // costs in every turn from a spike of the machine.
    std::vector<std::vector<double>> byFrame;
    const bool turned = scene_walk::playPageTurns(walk, gameFrame, [&](Cost cost, int n) {
        frames.add(cost);
        const double ratio = cost.ms / frames.floor.back();
        if (byFrame.size() <= size_t(n)) byFrame.resize(size_t(n) + 1);
        byFrame[size_t(n)].push_back(ratio);
        if (n > 0) return others.push_back(ratio);
        first.push_back(ratio);
        firstScreens.push_back(cost.screens);
    });
    if (!turned) return false;
    size_t dearest = 0;
    for (size_t n = 0; n < byFrame.size(); ++n)
        if (median(byFrame[n]) > median(byFrame[dearest])) dearest = n;
    rows().push_back(frames.row("page turn, menu <-> character select"));
    notes().push_back(reportText(
        "page turn, %zu frames in %d turns: first frame %.2f (worst %.2f) x the floor, %.2f "
        "(worst %.2f) screens; the others at worst %.2f x the floor; the dearest frame of a turn "
        "frame %zu, %.2f x the floor as a median; %.2f screens at worst",
        frames.game.size(), 2 * scene_walk::kPageTurns, median(first),
        *std::max_element(first.begin(), first.end()), median(firstScreens),
        *std::max_element(firstScreens.begin(), firstScreens.end()),
        *std::max_element(others.begin(), others.end()), dearest, median(byFrame[dearest]),
        *std::max_element(frames.screens.begin(), frames.screens.end())));
    return true;
}

// Each frame of a press (0: the tap and the main loop after it), each press's against the
// normal frame just before it (a median of a few, so that both meet the same machine).
using PressRatios = std::vector<std::vector<double>>;

double normalFrameMs() {
    std::vector<double> ms;
    for (int i = 0; i < kNormalFramesBeforePress; ++i)
        ms.push_back(gameFrame().ms);
    return median(ms);
}

// The press and the frames after it; `handedOver` tells when the press has reached its end.
// Returns the main loop after the tap that handed over (1 is the press's own), or -1.
template <typename HandedOver>
int measurePress(scene_walk::SceneWalk& walk, const char* tap, PressRatios& ratios,
                 HandedOver handedOver) {
    const double normalMs = normalFrameMs();
    int handOver = -1;
    for (int i = 0; i <= kFramesAfterPress || (handOver < 0 && i < kMostHandOverFrames); ++i) {
        const Cost c = timed([&] {
            if (i == 0) walk.play(tap);
            engine::Director::instance().mainLoop();
        });
        if (i <= kFramesAfterPress) ratios[size_t(i)].push_back(c.ms / normalMs);
        if (handOver < 0 && handedOver()) handOver = i + 1;
    }
    return handOver;
}

void reportPress(const std::string& what, const PressRatios& ratios) {
    std::string line = what + ": press and next frames / normal frame, median (worst):";
    for (const std::vector<double>& r : ratios)
        line += reportText(" %.2f (%.2f)", median(r), *std::max_element(r.begin(), r.end()));
    notes().push_back(line);
}

bool measureShare(scene_walk::SceneWalk& walk) {
    PressRatios ratios(kFramesAfterPress + 1);
    std::string handOvers;
    for (int press = 0; press < kSharePresses; ++press) {
        const size_t before = walk.traced("SaveImageAndroidJNI");
        const int handOver = measurePress(
            walk, kShare, ratios, [&] { return walk.traced("SaveImageAndroidJNI") > before; });
        handOvers += reportText(" %d", handOver);
        if (!walk.play(kShareLockWait)) return false;
    }
    notes().push_back("share press: the share sheet called in main loop" + handOvers +
                      " after the tap");
    reportPress("share press (" + std::to_string(kSharePresses) + " presses)", ratios);
    return true;
}

bool measurePaint(scene_walk::SceneWalk& walk) {
    if (!walk.play(kBackToSalon)) return false;
    rows().push_back(measureScreen("girl salon, before the paint press"));
    PressRatios ratios(kFramesAfterPress + 1);
    const int handOver = measurePress(walk, kPaint, ratios,
                                      [] { return engine::Director::instance().isInTransition(); });
    notes().push_back(
        reportText("paint press: the turn to the picture scene under way in main loop "
                   "%d after the tap",
                   handOver));
    reportPress("paint press", ratios);
    while (engine::Director::instance().isInTransition())
        engine::Director::instance().mainLoop();
    rows().push_back(measureScreen("picture scene"));
    return false;  // the walk ends here
}

// The room as a player leaves it after dressing up a lot.
bool measureWornItems(scene_walk::SceneWalk& walk) {
    for (int i = 0; i < kWornItems; ++i)
        if (!walk.play(kWearOneMore)) return false;
    rows().push_back(
        measureScreen("man dress-up room, " + std::to_string(kWornItems) + " worn clips"));
    return true;
}

bool atStop(scene_walk::SceneWalk& walk, const tour::TourStop& stop) {
    // The tour's stroke of cream 1 done: the layering of painting, the layer's stroke kept.
    if (stop.stem == "girl-bath-cream")
        rows().push_back(measureScreen("girl bath, cream 1 painted"));
    const scene_walk::MeasuredStop* measured = scene_walk::measuredStop(stop.stem);
    if (!measured) return true;
    rows().push_back(measureScreen(measured->screen));
    if (stop.stem == "main-menu") return measurePageTurns(walk);
    if (stop.stem == "settings") return measureShare(walk);
    if (stop.stem == "man-dressup") return measureWornItems(walk);
    if (stop.stem == "girl-dressup") return measurePaint(walk);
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
