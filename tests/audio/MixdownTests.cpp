// The mixdown backend: what it renders for the calls the game makes, sample for sample, over
// small WAV files written by the test.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestPaths.h"
#include "WavBytes.h"
#include "engine/AudioEngine.h"
#include "engine/MixdownAudioBackend.h"
#include "engine/WavFile.h"

namespace {

using audio_testing::WavShape;
using Samples = std::vector<int>;

constexpr int kRate = engine::MixdownAudioBackend::kRate;
// The limits of a 16-bit sample, held as int so that they compare directly with Samples.
constexpr int kLongest = 32767, kLowest = -32768;
constexpr int kLength = 100;  // of the test's two main sounds

// Starts at one step and not at 0, so that even the first sample differs from silence. ramp(100)
// is 100, 200 and so on up to 10000.
Samples ramp(int step) {
    Samples s;
    for (int i = 1; i <= kLength; ++i)
        s.push_back(i * step);
    return s;
}

// 100 to 10000, and -40 to -4000: distinct wherever they are added.
const Samples kRamp = ramp(100), kOther = ramp(-40);
// Two loud sounds add up to 60000, past the 16-bit top of 32767. With one sink the true sum is
// 30000, while limiting after each addition would give 32767 - 30000 = 2767, so
// SaturatesOnlyTheSum tells the two ways apart.
const Samples kLoud(10, 30000), kSink(10, -30000);

// Takes the samples from the index from up to but not including to, which must not pass the end.
// part(kRamp, 0, 50) is 100 to 5000.
Samples part(const Samples& s, size_t from, size_t to) {
    return Samples(s.begin() + long(from), s.begin() + long(to));
}

Samples zeros(size_t n) {
    return Samples(n, 0);
}

// The result has the length of a, so b must not be longer. It adds without a limit: kRamp and
// kOther give 60, 120 and so on up to 6000, well inside 16 bits.
Samples sum(const Samples& a, const Samples& b) {
    Samples out = a;
    for (size_t i = 0; i < b.size(); ++i)
        out[i] += b[i];
    return out;
}

// The cast cuts towards zero, but the factors used here give whole numbers, such as -40 * 0.25 =
// -10, so the expected values do not depend on rounding.
Samples scaled(const Samples& s, double factor) {
    Samples out;
    for (int v : s)
        out.push_back(int(v * factor));
    return out;
}

Samples cat(std::initializer_list<Samples> parts) {
    Samples out;
    for (const Samples& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Writes four small sounds into a new folder for each test and collects what is logged while mix
// renders them. The default WAV shape is heard sample for sample, so expected results can be built
// straight from the sample lists.
class MixdownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testing_support::makeTempDir("mixdown");
        write("ramp.wav", audio_testing::wavBytes({}, kRamp));
        write("other.wav", audio_testing::wavBytes({}, kOther));
        write("loud.wav", audio_testing::wavBytes({}, kLoud));
        write("sink.wav", audio_testing::wavBytes({}, kSink));
    }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir + name, std::ios::binary) << bytes;
    }
    // Joins the names without a separator, so dir must end with one. The file need not exist,
    // which is how the cases for missing files are made.
    engine::SoundFile file(const std::string& name) const { return {name, dir + name}; }

    // Renders the next count samples from where the last call stopped. They are widened to int so
    // they can be compared with the expected sums, and a wrong count is reported here.
    Samples render(size_t count) {
        std::vector<int16_t> out;
        mix.render(count, out);
        EXPECT_EQ(out.size(), count);
        return Samples(out.begin(), out.end());
    }

    // Declared before mix, so it is built first and destroyed last, and captures lines through the
    // whole life of the backend.
    testing_support::LogCapture logs;
    engine::MixdownAudioBackend mix;
    std::string dir;
};

// The calls of a case, as data: what, on which file or handle, or how many samples to render.
struct Call {
    enum Kind {
        Effect,
        Loop,
        Stop,
        StopAll,
        Music,
        MusicOnce,
        Pause,
        Resume,
        StopMusic,
        Render
    } kind;
    // The default values let a call such as {Call::Pause} leave out the file and the number it
    // does not use.
    std::string file{};
    unsigned number = 0;  // the handle, or the samples to render
};

struct PlayCase {
    const char* name;
    std::vector<Call> calls;
    Samples expected;
    // Cases that expect no log line can leave this out. A file that cannot be read gives one line
    // even when it is played twice, as in AMissingEffectIsSilenceBesideTheOthers.
    size_t logLines = 0;
};

class MixdownPlayTest : public MixdownTest, public ::testing::WithParamInterface<PlayCase> {
  protected:
    // Makes the calls in order and joins what the Render calls produce. The other calls add no
    // samples themselves; they change what the next Render gives, so an expected list is the
    // rendered spans placed end to end.
    Samples play(const std::vector<Call>& calls) {
        Samples out;
        for (const Call& c : calls) {
            switch (c.kind) {
                case Call::Effect:
                    mix.playEffect(file(c.file), false, c.number);
                    break;
                case Call::Loop:
                    mix.playEffect(file(c.file), true, c.number);
                    break;
                case Call::Stop:
                    mix.stopEffect(c.number);
                    break;
                // Stops the effects but not the music, which StopAllLeavesTheMusic checks by
                // rendering the full ramp afterwards.
                case Call::StopAll:
                    mix.stopAllEffects();
                    break;
                // A new track starts at its first sample even if the one before was paused. If the
                // new file cannot be read, the old track still ends, and the rest is silence.
                case Call::Music:
                    mix.playMusic(file(c.file), true);
                    break;
                case Call::MusicOnce:
                    mix.playMusic(file(c.file), false);
                    break;
                case Call::Pause:
                    mix.pauseMusic();
                    break;
                // Resuming brings back paused music alone. After StopMusic, or once a track played
                // without looping has ended, it changes nothing: MusicOnceEnds renders 150 + 10
                // samples and expects the 100 of the ramp, then 60 zeros.
                case Call::Resume:
                    mix.resumeMusic();
                    break;
                case Call::StopMusic:
                    mix.stopMusic();
                    break;
                case Call::Render: {
                    Samples more = render(c.number);
                    out.insert(out.end(), more.begin(), more.end());
                    break;
                }
            }
        }
        return out;
    }
};

TEST_P(MixdownPlayTest, RendersWhatPlays) {
    const PlayCase& c = GetParam();
    EXPECT_EQ(play(c.calls), c.expected);
    // Counted after the last call, so a line logged by any step of the case is included.
    EXPECT_EQ(logs.lines.size(), c.logLines);
}

Call effect(const char* file, unsigned handle) {
    return {Call::Effect, file, handle};
}
Call loop(const char* file, unsigned handle) {
    return {Call::Loop, file, handle};
}
// Builds a call for the tables below and renders nothing. Inside the fixtures the member of the
// same name hides it.
Call render(unsigned count) {
    return {Call::Render, "", count};
}

// The main sounds are 100 samples long, so 250 samples of a loop are two full passes and the first
// 50 of a third. RenderedInPiecesItIsTheSame splits that span into 1, 37 and 212, which checks
// that the place in the sound carries over between renders. In PausedMusicResumesWhereItWas 30
// samples play, 20 are silent, and the remaining 70 of the ramp follow, so a pause must not use up
// any music.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixdownPlayTest,
    ::testing::Values(
        PlayCase{"NothingIsSilence", {render(50)}, zeros(50)},
        PlayCase{"ALoopFillsTheWholeSpan",
                 {loop("ramp.wav", 1), render(250)},
                 cat({kRamp, kRamp, part(kRamp, 0, 50)})},
        PlayCase{"AOneShotEnds", {effect("ramp.wav", 1), render(250)}, cat({kRamp, zeros(150)})},
        PlayCase{"RenderedInPiecesItIsTheSame",
                 {loop("ramp.wav", 1), render(1), render(37), render(212)},
                 cat({kRamp, kRamp, part(kRamp, 0, 50)})},
        PlayCase{"EffectsAdd",
                 {effect("ramp.wav", 1), effect("other.wav", 2), render(kLength)},
                 sum(kRamp, kOther)},
        PlayCase{"StopByHandleSilencesThatOneOnly",
                 {effect("ramp.wav", 1),
                  effect("other.wav", 2),
                  render(50),
                  {Call::Stop, "", 1},
                  render(50)},
                 cat({part(sum(kRamp, kOther), 0, 50), part(kOther, 50, kLength)})},
        PlayCase{"AHandleThatIsNotPlayingStopsNothing",
                 {effect("ramp.wav", 1), {Call::Stop, "", 7}, render(kLength)},
                 kRamp},
        PlayCase{
            "StopAllSilencesEveryEffect",
            {loop("ramp.wav", 1), loop("other.wav", 2), render(20), {Call::StopAll}, render(30)},
            cat({part(sum(kRamp, kOther), 0, 20), zeros(30)})},
        PlayCase{
            "StopAllLeavesTheMusic",
            {{Call::Music, "ramp.wav"}, loop("other.wav", 1), {Call::StopAll}, render(kLength)},
            kRamp},
        PlayCase{"MusicAndEffectsAdd",
                 {{Call::Music, "ramp.wav"}, effect("other.wav", 1), render(kLength)},
                 sum(kRamp, kOther)},
        PlayCase{"MusicLoops",
                 {{Call::Music, "ramp.wav"}, render(150)},
                 cat({kRamp, part(kRamp, 0, 50)})},
        PlayCase{"MusicOnceEnds",
                 {{Call::MusicOnce, "ramp.wav"}, render(150), {Call::Resume}, render(10)},
                 cat({kRamp, zeros(60)})},
        PlayCase{"PausedMusicResumesWhereItWas",
                 {{Call::Music, "ramp.wav"},
                  render(30),
                  {Call::Pause},
                  render(20),
                  {Call::Resume},
                  render(70)},
                 cat({part(kRamp, 0, 30), zeros(20), part(kRamp, 30, kLength)})},
        PlayCase{
            "PauseLeavesTheEffects",
            {{Call::Music, "ramp.wav"}, {Call::Pause}, effect("other.wav", 1), render(kLength)},
            kOther},
        PlayCase{"ANewTrackStartsFromItsBeginning",
                 {{Call::Music, "ramp.wav"},
                  render(30),
                  {Call::Pause},
                  {Call::Music, "other.wav"},
                  render(30)},
                 cat({part(kRamp, 0, 30), part(kOther, 0, 30)})},
        PlayCase{
            "StoppedMusicDoesNotResume",
            {{Call::Music, "ramp.wav"}, render(10), {Call::StopMusic}, {Call::Resume}, render(20)},
            cat({part(kRamp, 0, 10), zeros(20)})},
        PlayCase{"ATrackThatCannotBeReadEndsTheOneBefore",
                 {{Call::Music, "ramp.wav"}, render(10), {Call::Music, "missing.wav"}, render(10)},
                 cat({part(kRamp, 0, 10), zeros(10)}),
                 1},
        PlayCase{"AMissingEffectIsSilenceBesideTheOthers",
                 {effect("missing.wav", 1), effect("ramp.wav", 2), effect("missing.wav", 3),
                  render(kLength)},
                 kRamp,
                 1},
        PlayCase{"SaturatesAtTheTop",
                 {effect("loud.wav", 1), effect("loud.wav", 2), render(10)},
                 Samples(10, kLongest)},
        PlayCase{"SaturatesAtTheBottom",
                 {effect("sink.wav", 1), effect("sink.wav", 2), render(10)},
                 Samples(10, kLowest)},
        PlayCase{"SaturatesOnlyTheSum",
                 {effect("loud.wav", 1), effect("loud.wav", 2), effect("sink.wav", 3), render(10)},
                 Samples(10, 30000)}),
    [](const ::testing::TestParamInfo<PlayCase>& param) { return std::string(param.param.name); });

// Volumes as the game passes them, through the engine: the music plays the ramp, the effect the
// other sound.
struct VolumeCase {
    const char* name;
    // Volumes run from 0 to 10 here, so 5 halves the samples and 2.5 leaves a quarter.
    float music, effects;
    // What the samples are multiplied by once the volume has been brought into range.
    double musicFactor, effectsFactor;
};

class MixdownVolumeTest : public MixdownTest, public ::testing::WithParamInterface<VolumeCase> {};

// Goes through AudioEngine instead of calling the backend directly, so the step from the game's
// volumes to factors is tested along with the mixing. Music and effect play different sounds, so a
// volume applied to the wrong one changes the sum.
TEST_P(MixdownVolumeTest, ScalesMusicAndEffectsApart) {
    const VolumeCase& c = GetParam();
    auto owned = std::make_unique<engine::MixdownAudioBackend>();
    // The reference is taken before the pointer is moved into the engine, which owns the backend
    // from then on. It can be used as long as audio lives.
    engine::MixdownAudioBackend& backend = *owned;
    engine::AudioEngine audio;
    audio.setBackend(std::move(owned));
    audio.setBackgroundMusicVolume(c.music);
    audio.setEffectsVolume(c.effects);
    audio.playBackgroundMusic(dir + "ramp.wav");
    audio.playEffect(dir + "other.wav");
    std::vector<int16_t> out;
    backend.render(kLength, out);
    EXPECT_EQ(Samples(out.begin(), out.end()),
              sum(scaled(kRamp, c.musicFactor), scaled(kOther, c.effectsFactor)));
}

// Volumes above 10 count as 10, and negative ones as 0. Not a number also gives silence; since
// comparisons with it are false, a plain range check could let it through into the samples.
INSTANTIATE_TEST_SUITE_P(Volumes, MixdownVolumeTest,
                         ::testing::Values(VolumeCase{"Full", 10, 10, 1, 1},
                                           VolumeCase{"TheSoundSwitchOff", 0, 0, 0, 0},
                                           VolumeCase{"HalfMusic", 5, 10, 0.5, 1},
                                           VolumeCase{"QuarterEffects", 10, 2.5f, 1, 0.25},
                                           VolumeCase{"MusicOffEffectsOn", 0, 10, 0, 1},
                                           VolumeCase{"AboveTheTopIsFull", 20, 11, 1, 1},
                                           VolumeCase{"BelowZeroIsOff", -1, 5, 0, 0.5},
                                           VolumeCase{"NotANumberIsOff", std::nanf(""), 10, 0, 1}),
                         [](const ::testing::TestParamInfo<VolumeCase>& param) {
                             return std::string(param.param.name);
                         });

// The volume changes halfway through a pass, and the sound must neither start again nor skip.
// Sample 51 of the ramp is 5100 and must come out as 2550.
TEST_F(MixdownTest, AVolumeChangeReachesWhatIsAlreadyPlaying) {
    mix.playEffect(file("ramp.wav"), true, 1);
    Samples first = render(50);
    mix.setEffectsVolume({0.5f, 5});
    Samples second = render(50);
    EXPECT_EQ(cat({first, second}), cat({part(kRamp, 0, 50), scaled(part(kRamp, 50, 100), 0.5)}));
}

// Any PCM WAV file becomes one channel at the mixdown's rate.
struct FormatCase {
    const char* name;
    WavShape shape;
    // The values as they stand in the file: unsigned bytes for 8 bits, and left and right in turn
    // for two channels. An 8-bit value v becomes (v - 128) * 256, so 129 gives 256 and 0 gives
    // -32768. A stereo pair becomes its average without the fraction, so 5 and 6 give 5.
    Samples stored;
    Samples heard;
};

class MixdownFormatTest : public MixdownTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(MixdownFormatTest, IsHeardAsOneChannelAtTheMixdownRate) {
    const FormatCase& c = GetParam();
    write("sound.wav", audio_testing::wavBytes(c.shape, c.stored));
    mix.playEffect(file("sound.wav"), false, 1);
    // Renders five samples more than expected and wants them silent, so a converted sound that is
    // too long fails as well.
    EXPECT_EQ(render(c.heard.size() + 5), cat({c.heard, zeros(5)}));
    EXPECT_TRUE(logs.lines.empty());
}

// Sets the three fields a case varies and leaves the others at the defaults of WavShape.
WavShape shape(int rate, int channels, int bits) {
    WavShape made;
    made.rate = rate;
    made.channels = channels;
    made.bits = bits;
    return made;
}

WavShape withFormatTag(int tag) {
    WavShape made;
    made.formatTag = tag;
    return made;
}

// Puts the given bytes in front as one ready-made chunk, so the caller must include its tag, its
// size and any padding.
WavShape withChunkFirst(std::string chunk) {
    WavShape made;
    made.chunkFirst = std::move(chunk);
    return made;
}

// At half the rate, a middle value goes between neighbours and the last sample is held: 0 and 1000
// give 0, 500, 1000. At twice the rate, every second sample is dropped. The 8-bit stereo case does
// all steps: 138 and 158 become 2560 and 7680, average 5120; the next pair gives -5120, with 0
// between them. The LIST chunk states 3 bytes but takes 4, as odd chunks are padded, so a reader
// that ignores the padding misses the data. Its length of 12 is given because the text contains
// zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Formats, MixdownFormatTest,
    ::testing::Values(
        FormatCase{"Mono16AtTheSameRate",
                   shape(kRate, 1, 16),
                   {100, -200, 32767, -32768},
                   {100, -200, 32767, -32768}},
        // Unsigned around 128, to the 16-bit range.
        FormatCase{
            "EightBit", shape(kRate, 1, 8), {128, 129, 127, 0, 255}, {0, 256, -256, -32768, 32512}},
        FormatCase{"StereoAveraged",
                   shape(kRate, 2, 16),
                   {1000, 3000, -1000, -3000, 5, 6},
                   {2000, -2000, 5}},
        FormatCase{"HalfTheRate",
                   shape(kRate / 2, 1, 16),
                   {0, 1000, 2000, 3000},
                   {0, 500, 1000, 1500, 2000, 2500, 3000, 3000}},
        FormatCase{"AQuarterOfTheRate",
                   shape(kRate / 4, 1, 16),
                   {0, 4000},
                   {0, 1000, 2000, 3000, 4000, 4000, 4000, 4000}},
        FormatCase{
            "TwiceTheRate", shape(kRate * 2, 1, 16), {0, 100, 200, 300, 400, 500}, {0, 200, 400}},
        FormatCase{"EightBitStereoAtHalfTheRate",
                   shape(kRate / 2, 2, 8),
                   {138, 158, 118, 98},
                   {5120, 0, -5120, -5120}},
        FormatCase{"AnotherChunkOfOddSizeBeforeTheData",
                   withChunkFirst(std::string("LIST\3\0\0\0abc\0", 12)),
                   {7, 8, 9},
                   {7, 8, 9}}),
    [](const ::testing::TestParamInfo<FormatCase>& param) {
        return std::string(param.param.name);
    });

// Files that give no sound: silent however often played, and one log line naming the file.
struct BadFileCase {
    const char* name;
    // When false, no file is written and bytes is not used.
    bool exists;
    std::string bytes;
};

class MixdownBadFileTest : public MixdownTest, public ::testing::WithParamInterface<BadFileCase> {};

// Asks for the same file seven times: one preload, then three rounds as a looping effect and as
// music. A failure must be remembered per file, whichever way it is asked for, or the log would
// fill up with the same line.
TEST_P(MixdownBadFileTest, IsSilentWithOneLogLine) {
    const BadFileCase& c = GetParam();
    if (c.exists) write("bad.mp3", c.bytes);
    const engine::SoundFile bad = file("bad.mp3");
    mix.preloadEffect(bad);
    for (engine::EffectHandle h = 1; h <= 3; ++h) {
        mix.playEffect(bad, true, h);
        mix.playMusic(bad, true);
    }
    EXPECT_EQ(render(kLength), zeros(kLength));
    // Stops the test when the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find(bad.path), std::string::npos) << logs.lines[0];
}

// A backend built with a report function sends its line there and leaves the log empty. The file
// fails first as an effect and then as music, and still gives one report, so both share the memory
// of failed files.
TEST_F(MixdownTest, AReportGivenTakesTheLineInsteadOfTheLog) {
    std::vector<std::string> reported;
    engine::MixdownAudioBackend reporting(
        [&reported](const std::string& line) { reported.push_back(line); });
    reporting.playEffect(file("missing.wav"), false, 1);
    reporting.playMusic(file("missing.wav"), false);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(dir + "missing.wav"), std::string::npos) << reported[0];
    EXPECT_TRUE(logs.lines.empty());
}

std::string goodWav() {
    return audio_testing::wavBytes({}, kRamp);
}

// Each entry breaks one thing. Cutting at 20 bytes ends inside the format chunk. Cutting at 36
// keeps the 12-byte file header and the 24-byte format chunk but loses the data chunk. Format tag
// 3 marks floating-point samples. A rate of 0 or of one hertz is refused even though the rest of
// the header is well formed.
INSTANTIATE_TEST_SUITE_P(
    Files, MixdownBadFileTest,
    ::testing::Values(
        BadFileCase{"Missing", false, ""}, BadFileCase{"Empty", true, ""},
        BadFileCase{"Text", true, "not a sound, just words\n"},
        BadFileCase{"CutOffHeader", true, goodWav().substr(0, 20)},
        BadFileCase{"NoDataChunk", true, goodWav().substr(0, 36)},
        BadFileCase{"NoSamples", true, audio_testing::wavBytes({}, {})},
        BadFileCase{"TwentyFourBit", true, audio_testing::wavBytes(shape(kRate, 1, 24), {1, 2})},
        BadFileCase{"ThreeChannels", true, audio_testing::wavBytes(shape(kRate, 3, 16), {1, 2, 3})},
        BadFileCase{"FloatSamples", true, audio_testing::wavBytes(withFormatTag(3), {1, 2})},
        BadFileCase{"NoRate", true, audio_testing::wavBytes(shape(0, 1, 16), {1, 2})},
        BadFileCase{"ARateOfOneHertz", true, audio_testing::wavBytes(shape(1, 1, 16), {1, 2})}),
    [](const ::testing::TestParamInfo<BadFileCase>& param) {
        return std::string(param.param.name);
    });

// The writer's file, read by the test's own reading of the header.
TEST(WavWriter, WritesSixteenBitMonoThatReadsBack) {
    // Includes both ends of the 16-bit range and values on either side of zero, where a mistake in
    // sign or byte order would show.
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    const std::string bytes = engine::wavBytes({kRate, 1, samples});
    EXPECT_EQ(audio_testing::monoSamplesOf(bytes, kRate), Samples(samples.begin(), samples.end()));
    // Reads the same bytes again with the engine's reader. A mistake shared by its writer and
    // reader would cancel out here, which is why the test's own reading comes first.
    engine::WavRead read = engine::readWav(bytes);
    // The sound is empty when reading fails, so the test must stop before the lines below use it.
    ASSERT_TRUE(read.sound) << read.error;
    EXPECT_EQ(read.sound->rate, kRate);
    EXPECT_EQ(read.sound->channels, 1);
    EXPECT_EQ(read.sound->samples, samples);
}

TEST(WavReader, KeepsTheSamplesThereWhenTheDataRunsPastTheEnd) {
    std::string bytes = audio_testing::wavBytes({}, {10, 20, 30});
    // The header still promises 6 bytes of samples but 5 are left. That makes two whole samples,
    // 10 and 20, and the odd byte is dropped instead of the file being refused.
    bytes.pop_back();  // half of the last sample gone
    engine::WavRead read = engine::readWav(bytes);
    ASSERT_TRUE(read.sound) << read.error;
    EXPECT_EQ(read.sound->samples, (std::vector<int16_t>{10, 20}));
}

}  // namespace
