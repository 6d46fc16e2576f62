/*
 * Checks how the backend treats the contents of sound files. A WAV under an MP3 name has to play,
 * while a file that is missing or unreadable as sound has to stay silent and leave one log line,
 * however often and in whichever role it is asked for. The captured log is the evidence, so the
 * tests count its lines and look for the file's path in them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "MixerFixture.h"
#include "sound/SoundSynth.h"

namespace {

constexpr bool kLoop = true;
// Plays per file in the tests below: more than one, to show the log line stays one.
constexpr int kPlays = 3;

class SoundFileTest : public audio_testing::MixerTest {};

TEST_F(SoundFileTest, ThePlaceholderWavUnderAnMp3NamePlaysAsEffectAndAsMusic) {
    engine::SoundFile tone = shortSound("Mainscreen.mp3");
    audio->playEffect(tone, kLoop, 1);
    audio->playMusic(tone, kLoop);
    EXPECT_TRUE(audio->isEffectPlaying(1));
    EXPECT_TRUE(audio->isMusicPlaying());
    // An empty log shows that the mismatch of name and contents is not even reported.
    EXPECT_TRUE(logs.lines.empty());
}

std::string randomBytes() {
    constexpr size_t kSize = 4096;
    std::mt19937 bits(20261223);  // fixed: the same bytes on every run
    std::string bytes;
    for (size_t i = 0; i < kSize; ++i)
        bytes.push_back(static_cast<char>(bits() & 0xff));
    return bytes;
}

// When `exists` is false no file is written and `bytes` goes unused; that keeps Missing apart from
// Empty, which is a real file of no bytes.
struct BadFileCase {
    const char* name;
    bool exists;
    std::string bytes;
};

// Turns the case into a file on demand, since the test's folder exists only once SetUp has run.
class BadSoundFileTest : public SoundFileTest, public ::testing::WithParamInterface<BadFileCase> {
  protected:
    engine::SoundFile badFile() const {
        const BadFileCase& c = GetParam();
        std::string file = std::string(c.name) + ".mp3";
        return c.exists ? writeSound(file, c.bytes) : missing(file);
    }
};

TEST_P(BadSoundFileTest, IsSilentWithOneLogLineHoweverOftenPlayed) {
    engine::SoundFile bad = badFile();
    audio->preloadEffect(bad);
    // One preload and three rounds of an effect and a music play make seven requests for the same
    // file, and still one line. Each round takes a new handle, so no round can be mistaken for an
    // earlier one.
    for (engine::EffectHandle h = 1; h <= kPlays; ++h) {
        audio->playEffect(bad, kLoop, h);
        EXPECT_FALSE(audio->isEffectPlaying(h));
        audio->playMusic(bad, kLoop);
        EXPECT_FALSE(audio->isMusicPlaying());
    }
    // Fatal when it fails, because the next line reads the first entry.
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(bad.path), std::string::npos) << logs.lines[0];
}

// Without a preload or an effect before it, the music path has to report the file by itself and
// remember that it did.
TEST_P(BadSoundFileTest, AsMusicAloneAlsoLogsOnce) {
    engine::SoundFile bad = badFile();
    for (int i = 0; i < kPlays; ++i)
        audio->playMusic(bad, kLoop);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(logs.lines.size(), 1u);
}

// CutOffWav keeps 20 bytes, fewer than the 44 of a plain WAV header, so it starts like a sound but
// holds no samples.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSoundFileTest,
    ::testing::Values(BadFileCase{"Missing", false, ""}, BadFileCase{"Empty", true, ""},
                      BadFileCase{"RandomBytes", true, randomBytes()},
                      BadFileCase{"Text", true, "not a sound, just words\n"},
                      BadFileCase{"CutOffWav", true,
                                  assettools::synthesizeSound("click").wav.substr(0, 20)}),
    [](const ::testing::TestParamInfo<BadFileCase>& param) {
        return std::string(param.param.name);
    });

TEST_F(SoundFileTest, EachBadFileGetsItsOwnLine) {
    engine::SoundFile gone = missing("Gone.mp3");
    engine::SoundFile noise = writeSound("Noise.mp3", randomBytes());
    for (int i = 0; i < kPlays; ++i) {
        audio->playEffect(gone, kLoop, 1);
        audio->playEffect(noise, kLoop, 2);
    }
    // Six plays of two files give two lines, in the order in which the files were first played.
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_NE(logs.lines[0].find(gone.path), std::string::npos);
    EXPECT_NE(logs.lines[1].find(noise.path), std::string::npos);
}

TEST_F(SoundFileTest, ABadFileDoesNotSilenceTheGoodOnes) {
    audio->playEffect(missing("Gone.mp3"), kLoop, 1);
    audio->playEffect(shortSound("Shower.mp3"), kLoop, 2);
    EXPECT_TRUE(audio->isEffectPlaying(2));
}

}  // namespace
