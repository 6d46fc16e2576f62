#pragma once
// The game's own frames for image benchmarks: the tour's shot of every screen (RGB, as the tour
// saves them), the main menu's share snapshot (RGBA, as the share saves it) and a salon's paint
// snapshot (RGB), made at start by the built command into a temporary folder. With
// SNAPSHOT_BENCH_FRAMES=DIR they are made into DIR once and read from there on later runs.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "TestPaths.h"
#include "engine/Image.h"

namespace game_frames {

inline constexpr const char* kFolderVariable = "SNAPSHOT_BENCH_FRAMES";
// The scripts that press share (the main menu's) and paint (the salons', the second one last).
inline constexpr const char* kShareScript = "tests/scripts/front_walk.replay";
inline constexpr const char* kPaintScript = "tests/scripts/hair_walk.replay";
inline constexpr const char* kSnapshotFile = "Image_Save.png";

struct Frame {
    std::string name;
    engine::Image image;
    bool keepAlpha;
};

struct Frames {
    std::vector<Frame> frames;
    std::string error;  // why there are none
};

namespace detail {

namespace fs = std::filesystem;

inline std::string failure(const std::string& what, const testing_support::CommandRun& run) {
    return what + " stopped with status " + std::to_string(run.status) + ": " + run.errors;
}

// The tour and both snapshot walks side by side: the tour takes about 30 s, the walks less.
inline std::string make(const std::string& folder) {
    using testing_support::runSantaSalon;
    const std::string assets = testing_support::assetsDir();
    const std::string source = testing_support::sourceDir() + "/";
    auto walk = [&](const char* script, const char* data) {
        return std::async(std::launch::async, [=] {
            return runSantaSalon(
                {"replay", source + script, "--assets", assets, "--data", folder + data});
        });
    };
    auto share = walk(kShareScript, "share");
    auto paint = walk(kPaintScript, "paint");
    const testing_support::CommandRun tour =
        runSantaSalon({"tour", "--out", folder + "tour", "--assets", assets});
    const testing_support::CommandRun shared = share.get(), painted = paint.get();
    if (tour.status != 0) return failure("the tour", tour);
    if (shared.status != 0) return failure(kShareScript, shared);
    if (painted.status != 0) return failure(kPaintScript, painted);
    return "";
}

inline bool add(Frames& out, const std::string& name, const std::string& path, bool keepAlpha) {
    engine::ImageResult loaded = engine::loadPng(path);
    if (!loaded.ok) {
        out.error = path + ": " + loaded.error;
        return false;
    }
    out.frames.push_back({name, std::move(loaded.image), keepAlpha});
    return true;
}

// The numbered shots in walk order ("01-splash.png", ...); the contact sheet is no frame.
inline std::vector<fs::path> tourShots(const std::string& folder) {
    std::vector<fs::path> shots;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder + "tour", error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".png" && !name.empty() &&
            std::isdigit(static_cast<unsigned char>(name[0])))
            shots.push_back(entry.path());
    }
    std::sort(shots.begin(), shots.end());
    return shots;
}

}  // namespace detail

inline Frames load() {
    Frames out;
    const char* chosen = std::getenv(kFolderVariable);
    std::string folder =
        chosen && *chosen ? std::string(chosen) + "/" : testing_support::makeTempDir("game-frames");
    std::error_code ignored;
    detail::fs::create_directories(folder, ignored);
    const std::string share = folder + "share/" + kSnapshotFile;
    const std::string paint = folder + "paint/" + kSnapshotFile;
    if (detail::tourShots(folder).empty() || !detail::fs::exists(share) ||
        !detail::fs::exists(paint)) {
        out.error = detail::make(folder);
        if (!out.error.empty()) return out;
    }
    for (const detail::fs::path& shot : detail::tourShots(folder))
        if (!detail::add(out, shot.stem().string(), shot.string(), false)) return out;
    if (out.frames.empty()) out.error = "the tour left no shots in " + folder + "tour";
    if (!out.error.empty() || !detail::add(out, "share snapshot", share, true) ||
        !detail::add(out, "paint snapshot", paint, false))
        out.frames.clear();
    return out;
}

}  // namespace game_frames
