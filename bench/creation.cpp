// What making each scene costs until it can draw: cold (no picture in the texture cache) and
// warm (every picture cached), against the sum of its pictures' decodes one after another on
// one thread. Medians of a few rounds, printed as plain lines.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchReport.h"
#include "TestPaths.h"
#include "app/SplashActivity.h"
#include "bath/GirlBath.h"
#include "bath/ManBath.h"
#include "dressup/GirlDressUp.h"
#include "dressup/ManDressUp.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"
#include "hair/GirlSalon.h"
#include "hair/ManSalon.h"
#include "menus/HelloWorld.h"
#include "menus/level_sel.h"
#include "picture/Design.h"

namespace {

// An odd count, so the median is a time that was really measured: of 7 sorted values, index 3,
// with three on either side.
constexpr int kRounds = 7;
constexpr double kColdGoal = 0.6;   // of the single-thread decodes
constexpr double kWarmGoal = 0.05;  // of a cold creation

using Clock = std::chrono::steady_clock;
using SceneMaker = std::shared_ptr<engine::Scene> (*)();

// Pairs the label printed in the table with the factory that the rounds call again and again, so a
// factory must be callable more than once.
struct SceneCase {
    const char* name;
    SceneMaker make;
};

const SceneCase kScenes[] = {
    {"splash", &SplashActivity::scene},
    {"main menu", &HelloWorld::scene},
    {"character select", &level_sel::scene},
    {"girl bath", &Level3_Dog_Bath::scene},
    {"man bath", &Level4_Cat_Bath::scene},
    {"girl salon", &santa_female::scene},
    {"man salon", &Level4_Cat_HairCut::scene},
    {"girl dress-up room", &Level3_Dog_DressUp::scene},
    {"man dress-up room", &Level4_Cat_DressUp::scene},
    {"picture scene", &Design::scene},
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy, so sorting leaves the caller's order alone. Needs at least one value; with
// an even count it returns the upper of the two middle ones.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every picture name of the manifest (its first column, pictures having a width).
std::vector<std::string> manifestPictures() {
    std::ifstream in(testing_support::sourceDir() + "/assets/manifest.tsv");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string file, width;
        std::getline(fields, file, '\t');
        std::getline(fields, width, '\t');
        if (width != "-") names.push_back(file);
    }
    return names;
}

// Until the scene can draw its first frame: pictures decoded and on the GPU.
double create(SceneMaker make, std::shared_ptr<engine::Scene>& kept) {
    auto start = Clock::now();
    kept = make();
    engine::TextureCache::instance().commitPending();
    return millisecondsSince(start);
}

double singleThreadDecodes(const std::vector<std::string>& pictures) {
    double total = 0;
    for (const std::string& name : pictures) {
        // The path is looked up before the clock starts, so that only `loadPng` is counted.
        std::string path = engine::FileUtils::instance().fullPathForFilename(name);
        auto start = Clock::now();
        engine::ImageResult loaded = engine::loadPng(path);
        total += millisecondsSince(start);
        // A failed decode is reported but its time stays in the sum.
        if (!loaded.ok) std::printf("  (cannot decode %s)\n", name.c_str());
    }
    return total;
}

void measure(const SceneCase& scene, const std::vector<std::string>& manifest) {
    auto& cache = engine::TextureCache::instance();
    std::vector<double> cold, warm, decodes;
    size_t pictures = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Without this, every round after the first would find the pictures cached and its cold
        // time would be a warm one.
        cache.removeAllTextures();
        // Both scenes live to the end of the round: the first is still alive while the second is
        // made, and both are gone before the next round empties the cache.
        std::shared_ptr<engine::Scene> first, second;
        cold.push_back(create(scene.make, first));
        warm.push_back(create(scene.make, second));
        std::vector<std::string> loaded;
        // The cache was emptied at the start of the round, so the manifest names it now holds are
        // the pictures this scene brought in.
        for (const std::string& name : manifest)
            if (cache.contains(name)) loaded.push_back(name);
        pictures = loaded.size();
        decodes.push_back(singleThreadDecodes(loaded));
    }
    cache.removeAllTextures();
    const double c = median(cold), w = median(warm), d = median(decodes);
    // "ok" needs both goals. With decodes of 100 ms, cold may take up to 60 ms, and with cold at
    // 60 ms, warm up to 3 ms.
    std::printf(
        "%s%-4s  creation %-20s cold %7.2f ms  warm %6.3f ms  decodes %7.2f ms  "
        "(%zu pictures; cold/decodes %.2f, warm/cold %.3f)\n",
        kReportMarker, c <= kColdGoal * d && w <= kWarmGoal * c ? "ok" : "over", scene.name, c, w,
        d, pictures, c / d, w / c);
}

}  // namespace

int main() {
    bench_game::Game game;
    if (!game.ok()) {
        std::printf("creation: no headless GL context\n");
        return 1;
    }
    const std::vector<std::string> manifest = manifestPictures();
    std::printf(
        "\n%sscene creation, median of %d rounds (goals: cold <= %.2f x decodes, warm <= "
        "%.2f x cold)\n",
        kReportMarker, kRounds, kColdGoal, kWarmGoal);
    for (const SceneCase& scene : kScenes)
        measure(scene, manifest);
    // A scene marked "over" does not change the exit code; only a missing context does.
    return 0;
}
