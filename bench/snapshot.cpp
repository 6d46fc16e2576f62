// What an in-game snapshot costs. (a) Our PNG encoder against libpng at its default settings on
// the same pixels, timed in alternating rounds, on two made-up frames and on the game's own
// (GameFrames.h: the tour's shots, a share and a paint snapshot, made at start). (c) Its CPU over
// all its threads against one thread's, and its file against libpng's at the same level. (b) The
// whole snapshot on the headless GL context: draw the frame full screen, read it back, encode,
// write atomically, either all in the call (as before saves went to the background) or with the
// encode and the write handed to the background writer; the game thread's hold is timed either way.
// Run with LP_NUM_THREADS=1 so the software rasteriser stays on one thread.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../engine/src/png/PngWriter.h"
#include "BenchReport.h"
#include "GameFrames.h"
#include "SnapshotFrames.h"
#include "TestPaths.h"
#include "engine/AtomicFile.h"
#include "engine/BackgroundWrites.h"
#include "engine/HeadlessGL.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace {

constexpr int kEncodeRounds = 15;
constexpr int kSnapshotRounds = 30;
// Against libpng's default settings, on every frame, made-up or the game's.
constexpr double kMaxTimeRatio = 0.3;
constexpr double kMaxSizeRatio = 1.05;
constexpr double kFrameBudgetMs = 16.7;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const engine::Image& frame(int index) {
    static const engine::Image frames[] = {snapshot_frames::flatCartoonFrame(),
                                           snapshot_frames::noisyCartoonFrame()};
    return frames[index];
}

const char* frameName(int index) {
    return index == 0 ? "flat" : "noisy";
}

// libpng as an application would call it with no tuning: png_write_png, default compression
// level, default (adaptive) filtering. RGB drops the alpha with libpng's own transform.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

bool writeDefault(png_structp png, png_infop info, const engine::Image& image, bool keepAlpha,
                  png_bytepp rows, int level) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (level != Z_DEFAULT_COMPRESSION) png_set_compression_level(png, level);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, keepAlpha ? PNG_TRANSFORM_IDENTITY : PNG_TRANSFORM_STRIP_FILLER_AFTER,
                  nullptr);
    return true;
}

std::string libpngEncode(const engine::Image& image, bool keepAlpha,
                         int level = Z_DEFAULT_COMPRESSION) {
    std::string out;
    std::vector<png_bytep> rows(size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(&image.rgba[size_t(y) * size_t(image.width) * 4]);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    bool ok = writeDefault(png, info, image, keepAlpha, rows.data(), level);
    png_destroy_write_struct(&png, &info);
    return ok ? out : std::string();
}

// One line of the summary printed after the benchmarks.
struct Outcome {
    std::string what;
    std::string measured;
    bool pass;
};
std::vector<Outcome>& outcomes() {
    static std::vector<Outcome> all;
    return all;
}

// The pixels a PNG of `image` must decode to: its own, opaque when the alpha is dropped.
std::vector<uint8_t> expectedPixels(const engine::Image& image, bool keepAlpha) {
    std::vector<uint8_t> pixels = image.rgba;
    if (!keepAlpha)
        for (size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
    return pixels;
}

bool decodesTo(const std::string& png, const std::vector<uint8_t>& pixels) {
    engine::ImageResult back = engine::decodePng({png.begin(), png.end()});
    return back.ok && back.image.rgba == pixels;
}

// (a) Each round times one libpng encode and one of ours, the order swapping every round; the
// file must give the pixels back.
void encodeAgainstLibpng(benchmark::State& state, const std::string& name,
                         const engine::Image& image, bool keepAlpha) {
    std::vector<double> ours, theirs, ratios;
    std::string ourFile, theirFile;
    int round = 0;
    for (auto _ : state) {
        double oursMs = 0, theirsMs = 0;
        for (int turn = 0; turn < 2; ++turn) {
            bool oursNow = (turn == 0) == (round % 2 == 0);
            auto start = Clock::now();
            std::string bytes =
                oursNow ? engine::encodePng(image, keepAlpha) : libpngEncode(image, keepAlpha);
            double ms = millisecondsSince(start);
            benchmark::DoNotOptimize(bytes.data());
            (oursNow ? oursMs : theirsMs) = ms;
            (oursNow ? ourFile : theirFile) = std::move(bytes);
        }
        ours.push_back(oursMs);
        theirs.push_back(theirsMs);
        ratios.push_back(oursMs / theirsMs);
        state.SetIterationTime(oursMs / 1000);
        ++round;
    }
    const bool exact = decodesTo(ourFile, expectedPixels(image, keepAlpha));
    const double timeRatio = median(ratios);
    const double sizeRatio = double(ourFile.size()) / double(theirFile.size());
    // Plain text, not counters: counters print small values with SI prefixes.
    state.SetLabel(reportText("ours %.2f ms, libpng %.2f ms: time %.3fx, size %.3fx%s",
                              median(ours), median(theirs), timeRatio, sizeRatio,
                              exact ? "" : ", PIXELS DIFFER"));
    outcomes().push_back(
        {reportText("encode %s %s (<= %.2fx, <= %.2fx)", name.c_str(), keepAlpha ? "RGBA" : "RGB",
                    kMaxSizeRatio, kMaxTimeRatio),
         reportText("size %.3fx (%zu vs %zu bytes), time %.3fx (%.2f vs %.2f ms)%s", sizeRatio,
                    ourFile.size(), theirFile.size(), timeRatio, median(ours), median(theirs),
                    exact ? "" : ", PIXELS DIFFER"),
         exact && sizeRatio <= kMaxSizeRatio && timeRatio <= kMaxTimeRatio});
}

void encodeMadeUpFrame(benchmark::State& state) {
    const int index = int(state.range(0));
    encodeAgainstLibpng(state, std::string(frameName(index)) + " made-up frame", frame(index),
                        state.range(1) != 0);
}

// The game's own frames, registered once they are made.
void registerGameFrames() {
    static const game_frames::Frames made = game_frames::load();
    if (!made.error.empty()) {
        outcomes().push_back({"encode the game's frames", "no frames: " + made.error, false});
        return;
    }
    for (const game_frames::Frame& game : made.frames)
        benchmark::RegisterBenchmark(("encodeGameFrame/" + game.name).c_str(),
                                     [&game](benchmark::State& state) {
                                         encodeAgainstLibpng(state, game.name, game.image,
                                                             game.keepAlpha);
                                     })
            ->Iterations(kEncodeRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
}

double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// (c) The CPU the encoder spends (every thread of the process) against the same encode on one
// thread, and its file against libpng's at the same compression level.
void encoderCpuAndSize(benchmark::State& state) {
    const engine::Image& image = frame(int(state.range(0)));
    const bool keepAlpha = state.range(1) != 0;
    const auto channels = keepAlpha ? engine::png::Channels::kRgba : engine::png::Channels::kRgb;
    const engine::png::EncodeSettings usual = engine::png::defaultSettings();
    engine::png::EncodeSettings single = usual;
    single.maxThreads = 1;
    std::vector<double> cpuRatios, wallUsual, wallSingle;
    size_t usualBytes = 0, singleBytes = 0;
    int round = 0;
    for (auto _ : state) {
        double cpu[2] = {}, wall[2] = {};
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (turn + round) % 2;  // 0 usual, 1 one thread
            const double cpuStart = cpuMilliseconds();
            const auto start = Clock::now();
            std::string bytes = engine::png::writePng(image, channels, which ? single : usual);
            wall[which] = millisecondsSince(start);
            cpu[which] = cpuMilliseconds() - cpuStart;
            benchmark::DoNotOptimize(bytes.data());
            (which ? singleBytes : usualBytes) = bytes.size();
        }
        cpuRatios.push_back(cpu[0] / cpu[1]);
        wallUsual.push_back(wall[0]);
        wallSingle.push_back(wall[1]);
        state.SetIterationTime(wall[0] / 1000);
        ++round;
    }
    const size_t libpngBytes = libpngEncode(image, keepAlpha, usual.level).size();
    const double cpuRatio = median(cpuRatios);
    const double sizeRatio = double(usualBytes) / double(libpngBytes);
    const std::string what =
        std::string("encoder ") + frameName(int(state.range(0))) + (keepAlpha ? " RGBA" : " RGB ");
    state.SetLabel(reportText("cpu %.2fx one thread, size %.3fx libpng level %d", cpuRatio,
                              sizeRatio, usual.level));
    outcomes().push_back({what + " cpu vs one thread",
                          reportText("%.2fx  (wall %.2f ms, one thread %.2f ms)", cpuRatio,
                                     median(wallUsual), median(wallSingle)),
                          true});
    outcomes().push_back(
        {what + reportText(" size vs libpng level %d (<= %.2fx)", usual.level, kMaxSizeRatio),
         reportText("%.3fx  (%zu vs %zu bytes; one thread %zu)", sizeRatio, usualBytes, libpngBytes,
                    singleBytes),
         sizeRatio <= kMaxSizeRatio});
}

// (b) The full snapshot path as the game takes it, on the headless context.
class SnapshotRig {
  public:
    static SnapshotRig* get() {
        static std::unique_ptr<SnapshotRig> rig = make();
        return rig.get();
    }
    ~SnapshotRig() { std::filesystem::remove_all(folder_); }

    // Milliseconds spent in each stage of one snapshot; `hold` is the game thread's, from the
    // draw to the return (the encode and write stages are the background writer's when the
    // save goes there).
    struct Stages {
        double upload, draw, readBack, encode, write, hold;
    };

    // Returns false when the read-back pixels differ from the frame or the save fails.
    bool take(const engine::Image& image, bool inBackground, Stages& stages) {
        engine::Renderer& renderer = engine::Renderer::instance();
        // The screen's pictures are on the GPU already when a game takes a snapshot: the upload
        // happens once per frame picture and is not part of the snapshot.
        auto start = Clock::now();
        auto& texture = textures_[&image];
        if (!texture) texture = engine::Texture::fromImage(image, "snapshot frame");
        stages.upload = millisecondsSince(start);

        const auto held = Clock::now();
        start = Clock::now();
        renderer.beginFrame({float(image.width), float(image.height)});
        renderer.addRect(texture, engine::BlendFunc::copy(), engine::Affine{},
                         {0, 0, float(image.width), float(image.height)}, engine::kOpaqueWhite);
        renderer.endFrame();
        stages.draw = millisecondsSince(start);

        start = Clock::now();
        engine::Image shot = renderer.readPixels(0, 0, image.width, image.height);
        stages.readBack = millisecondsSince(start);
        const bool exact = shot.rgba == image.rgba;
        const std::string path = folder_ + "snapshot.png";

        if (inBackground) {
            auto pending = engine::savePngInBackground(std::move(shot), path, false);
            stages.hold = millisecondsSince(held);
            start = Clock::now();
            const bool saved = pending->wait().ok;
            stages.encode = 0;
            stages.write = millisecondsSince(start);  // encode and write, off the game thread
            return saved && exact;
        }
        start = Clock::now();
        std::string bytes = engine::encodePng(shot, false);
        stages.encode = millisecondsSince(start);

        start = Clock::now();
        engine::WriteResult saved = engine::writeFileAtomically(path, bytes);
        stages.write = millisecondsSince(start);
        stages.hold = millisecondsSince(held);
        return saved.ok && exact;
    }

  private:
    static std::unique_ptr<SnapshotRig> make() {
        auto gl = engine::HeadlessGL::create(snapshot_frames::kWidth, snapshot_frames::kHeight);
        if (!gl || !engine::Renderer::instance().init(gl->width(), gl->height(), gl->framebuffer()))
            return nullptr;
        std::unique_ptr<SnapshotRig> rig(new SnapshotRig());
        rig->gl_ = std::move(gl);
        rig->folder_ = testing_support::makeTempDir("snapshot-bench");
        return rig;
    }
    SnapshotRig() = default;
    std::unique_ptr<engine::HeadlessGL> gl_;
    std::string folder_;
    std::map<const engine::Image*, std::shared_ptr<engine::Texture>> textures_;
};

void wholeSnapshot(benchmark::State& state) {
    SnapshotRig* rig = SnapshotRig::get();
    if (!rig) {
        state.SkipWithError("no headless GL context");
        return;
    }
    const engine::Image& image = frame(int(state.range(0)));
    const bool inBackground = state.range(1) != 0;
    SnapshotRig::Stages stages{};
    bool exact = rig->take(image, inBackground, stages);  // also warms the driver up
    std::vector<double> holds, draw, readBack, encode, write;
    for (auto _ : state) {
        exact = rig->take(image, inBackground, stages) && exact;
        holds.push_back(stages.hold);
        draw.push_back(stages.draw);
        readBack.push_back(stages.readBack);
        encode.push_back(stages.encode);
        write.push_back(stages.write);
        state.SetIterationTime(stages.hold / 1000);
    }
    double slowest = *std::max_element(holds.begin(), holds.end());
    state.SetLabel(reportText("game thread held: median %.2f ms, slowest %.2f ms, %s",
                              median(holds), slowest,
                              exact ? "read back exact, saved" : "READ BACK OR SAVE FAILED"));
    std::string what = std::string("snapshot ") + frameName(int(state.range(0))) +
                       (inBackground ? " written in the background" : " written in the call");
    outcomes().push_back({what + " hold (< 16.7 ms)",
                          reportText("%.2f ms  (slowest %.2f ms)", median(holds), slowest),
                          exact && median(holds) < kFrameBudgetMs});
    outcomes().push_back(
        {what + "   stage medians (ms)",
         inBackground
             ? reportText("queue quad %.2f, GL render + read back %.2f; off the game thread: "
                          "encode + atomic write %.2f",
                          median(draw), median(readBack), median(write))
             : reportText(
                   "queue quad %.2f, GL render + read back %.2f, encode %.2f, atomic write %.2f",
                   median(draw), median(readBack), median(encode), median(write)),
         true});
}

BENCHMARK(encodeMadeUpFrame)
    ->ArgNames({"frame", "alpha"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(kEncodeRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(encoderCpuAndSize)
    ->ArgNames({"frame", "alpha"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(kEncodeRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(wholeSnapshot)
    ->ArgNames({"frame", "background"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(kSnapshotRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerGameFrames();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "\n%ssnapshot, frame 0 = flat cartoon, frame 1 = with noise, then the game's frames (the "
        "tour's shots, a share and a paint snapshot); %d encode rounds, %d snapshots\n",
        kReportMarker, kEncodeRounds, kSnapshotRounds);
    for (const Outcome& o : outcomes())
        std::printf("%s%-4s  %-44s %s\n", kReportMarker, o.pass ? "ok" : "FAIL", o.what.c_str(),
                    o.measured.c_str());
    return 0;
}
