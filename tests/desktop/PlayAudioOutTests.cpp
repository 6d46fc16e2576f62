// `play --audio-out FILE`: the option, and the desktop's sound passing every call to the mixdown
// as well as to SDL_mixer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "TestPaths.h"
#include "desktop/DesktopAudio.h"
#include "desktop/PlayOptions.h"
#include "engine/AudioEngine.h"
#include "engine/MixdownAudioBackend.h"
#include "engine/WavFile.h"

namespace {

// Without the option the field stays empty. A relative name is joined to the working folder, so
// "heard.wav" comes back as a full path.
TEST(PlayAudioOut, TheOptionNamesTheFile) {
    EXPECT_FALSE(desktop::parsePlayOptions({}).options->audioOut);
    desktop::PlayOptionsResult given = desktop::parsePlayOptions({"--audio-out", "heard.wav"});
    ASSERT_TRUE(given.options) << given.error;
    EXPECT_EQ(given.options->audioOut, (std::filesystem::current_path() / "heard.wav").string());
    EXPECT_EQ(desktop::parsePlayOptions({"--audio-out"}).error, "--audio-out needs a value");
    EXPECT_NE(desktop::playUsage().find("--audio-out FILE"), std::string::npos);
}

// On SDL's silent driver, so that it passes on machines without sound.
TEST(PlayAudioOut, TheMixdownHearsWhatTheMixerIsTold) {
    // Must be set before startAudio, since SDL reads the variable when it opens the sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string file = testing_support::makeTempDir("play-audio-out") + "tone.wav";
    const std::vector<int16_t> tone = {1000, -2000, 3000, -4000};
    {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the music is played from it.
        std::ofstream(file, std::ios::binary)
            << engine::wavBytes({engine::MixdownAudioBackend::kRate, 1, tone});
    }
    auto mixdown = std::make_shared<engine::MixdownAudioBackend>();
    std::ostringstream console;
    desktop::startAudio(console, mixdown);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // Volume 5 halves each sample: 1000 is heard as 500 and -4000 as -2000.
    audio.setBackgroundMusicVolume(5);
    audio.playBackgroundMusic(file, false);
    std::vector<int16_t> heard;
    // Asks for one sample more than the tone has. The music does not loop, so the fifth must be
    // silence, 0; a loop would give 500 again.
    mixdown->render(tone.size() + 1, heard);
    desktop::stopAudio();

    EXPECT_EQ(heard, (std::vector<int16_t>{500, -1000, 1500, -2000, 0}));
    // The console lines come from the mixer's side, so together with the samples they show that
    // both outputs got the same play call.
    EXPECT_NE(console.str().find("sound: dummy (silent)"), std::string::npos) << console.str();
    EXPECT_NE(console.str().find("music: play " + file + " loop=0"), std::string::npos)
        << console.str();
}

}  // namespace
