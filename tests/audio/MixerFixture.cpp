/*
 * Opens a mixer backend on SDL's dummy driver, gives each test a new folder for its files and
 * clears both away afterwards. The driver has to be chosen before the backend opens, and the file
 * helpers need the folder that SetUp makes.
 */
#include "MixerFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TestPaths.h"
#include "sound/SoundSynth.h"

namespace audio_testing {

void useSilentDriver() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool eventually(const std::function<bool()>& condition) {
    constexpr auto kBound = std::chrono::seconds(20);
    constexpr auto kPoll = std::chrono::milliseconds(5);
    auto giveUp = std::chrono::steady_clock::now() + kBound;
    // The condition is tried before the clock is read, so one that already holds returns at once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}

void MixerTest::SetUp() {
    useSilentDriver();
    dir = testing_support::makeTempDir("audio");
    audio = engine::SdlMixerAudioBackend::open();
    ASSERT_TRUE(audio);
}

void MixerTest::TearDown() {
    // The backend goes first, so no track is still streaming from the folder when it is deleted.
    audio.reset();
    std::filesystem::remove_all(dir);
}

engine::SoundFile MixerTest::writeSound(const std::string& name, const std::string& bytes) const {
    // Joined with no separator, so the folder's path has to end in one.
    std::string path = dir + name;
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is handed on.
    std::ofstream(path, std::ios::binary) << bytes;
    return {name, path};
}

engine::SoundFile MixerTest::shortSound(const std::string& name) const {
    return writeSound(name, assettools::synthesizeSound("click").wav);
}

engine::SoundFile MixerTest::missing(const std::string& name) const {
    return {name, dir + name};
}

}  // namespace audio_testing
