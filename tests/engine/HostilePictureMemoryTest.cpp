// Pictures whose headers claim a huge size cost the game no more memory than the art they
// stand for: from the splash through the main menu to its settings panel, resident memory stays
// within 1.1 times that of the normal art.
#include <zlib.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ResidentMemory.h"
#include "TestPaths.h"
#include "replay/GameReplayApp.h"
#include "replay/ReplayRunner.h"
#include "replay/ScriptParser.h"

namespace {

namespace fs = std::filesystem;

constexpr double kAllowedGrowth = 1.1;
constexpr uint32_t kHugeSide = 8192;
constexpr size_t kIhdrTypeAt = 12, kIhdrCheckedBytes = 17, kWidthAt = 16, kHeightAt = 20;
constexpr long kKiB = 1024;
// Three of the main menu's pictures, none of them a button.
const char* const kHostile[] = {"Bg.png", "Snow.png", "Snowflare.png"};

constexpr const char* kSplashToSettings =
    "frames 1\n"
    "tap 538 203\n"  // the splash's play picture
    "frames 1\n"
    "tap 80 690\n"  // the settings button opens the panel
    "wait 1.1\n";

void putBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < sizeof value; ++i)
        bytes[at + i] = char(value >> (8 * (sizeof value - 1 - i)));
}

// The file with a header claiming side x side pixels, its CRC made right for it.
std::string withHugeHeader(std::string bytes, uint32_t side) {
    putBigEndian(bytes, kWidthAt, side);
    putBigEndian(bytes, kHeightAt, side);
    const auto* chunk = reinterpret_cast<const Bytef*>(bytes.data() + kIhdrTypeAt);
    putBigEndian(bytes, kIhdrTypeAt + kIhdrCheckedBytes,
                 uint32_t(crc32(0, chunk, kIhdrCheckedBytes)));
    return bytes;
}

// The art pack, every file linked, but the hostile pictures written with huge headers.
std::string hostilePack() {
    const std::string pack = testing_support::makeTempDir("hostile-pack");
    for (const fs::directory_entry& entry : fs::directory_iterator(testing_support::assetsDir()))
        fs::create_symlink(entry.path(), pack + entry.path().filename().string());
    for (const char* name : kHostile) {
        const std::string art =
            testing_support::readFile(testing_support::assetsDir() + "/" + name);
        EXPECT_FALSE(art.empty()) << name;
        fs::remove(pack + name);
        std::ofstream(pack + name, std::ios::binary) << withHugeHeader(art, kHugeSide);
    }
    return pack;
}

struct ReplayMemory {
    long peakResident = 0;
    std::string trace;
};

// The replay, resident memory read after every frame.
ReplayMemory replayFromSplashToSettings(const std::string& assets) {
    const replay::ParsedScript script = replay::parseScript(kSplashToSettings);
    EXPECT_FALSE(script.error);
    replay::ReplayOptions options;
    options.assets = assets;
    replay::GameReplayApp app;
    std::ostringstream trace, errors;
    ReplayMemory run;
    {
        replay::ReplayRunner runner(options, app, trace, errors);
        runner.setFrameCheck([&]() -> std::optional<std::string> {
            run.peakResident = std::max(run.peakResident, testing_support::residentBytes());
            return std::nullopt;
        });
        EXPECT_TRUE(runner.begin()) << errors.str();
        for (const replay::ScriptCommand& command : script.commands)
            EXPECT_TRUE(runner.step(command)) << "line " << command.line << ": " << errors.str();
    }
    run.trace = trace.str();
    return run;
}

size_t count(const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(HostilePictureMemory, HugeHeadersInTheMainMenuCostNoMoreThanItsArt) {
    if (!testing_support::kResidentMemoryTellsLeaks) GTEST_SKIP() << "under a sanitizer";
    // The normal art first: what the allocator keeps from it only weighs against the other.
    const ReplayMemory normal = replayFromSplashToSettings(testing_support::assetsDir());
    const ReplayMemory hostile = replayFromSplashToSettings(hostilePack());
    for (const char* name : kHostile)
        EXPECT_EQ(count(hostile.trace, std::string("cannot load '") + name + "'"), 1u)
            << hostile.trace;
    std::printf("resident %ld KiB with the art, %ld KiB with huge headers\n",
                normal.peakResident / kKiB, hostile.peakResident / kKiB);
    EXPECT_LE(double(hostile.peakResident), kAllowedGrowth * double(normal.peakResident))
        << "resident " << normal.peakResident / kKiB << " KiB with the art, "
        << hostile.peakResident / kKiB << " KiB with huge headers";
}

}  // namespace
