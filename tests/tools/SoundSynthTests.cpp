/*
 * Checks the sounds the synthesizer makes by decoding the returned WAV bytes and measuring them,
 * with no audio device and no stored recordings. One table of kinds drives both the parameterized
 * tests, which judge each sound alone, and the plain tests, which compare sounds with each other.
 * Measurements go from WAV bytes through samplesOf to a vector of ints, and from there to peak,
 * loudness or pitch. That decoding skips a fixed 44-byte header, a layout that the header test
 * checks field by field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sound/SoundSynth.h"

namespace {

// Lengths in milliseconds, the seam window and the pitch lags are all derived from this rate, and
// the header test requires the file to declare it.
constexpr int kSampleRate = 22050;
constexpr size_t kHeaderBytes = 44;
// The magnitude of the lowest 16-bit sample, so 0 dB in rmsDb is a signal held at full scale.
constexpr double kFullScale = 32768.0;
// 32768 * 10^(-1/20) is 29204.5, cut to a whole sample value.
constexpr int kCeiling = 29204;  // -1 dBFS
// 32768 / 1000 is 32.8, rounded up to 33.
constexpr int kSilence = 33;     // -60 dBFS
constexpr double kFamilySpreadDb = 3.0;

// Groups the kinds whose loudness is compared. It does not say whether a sound repeats: music is a
// family of its own, yet it loops like the kLoop kinds.
enum class Family { kMusic, kEffect, kLoop, kVoice };

// Both time limits are inclusive. The loops flag selects which of the two rules for the ends of
// the sound applies in JoinsWithoutAClick.
struct KindCase {
    const char* kind;
    Family family;
    int minMs, maxMs;
    bool loops;
};

// What the game needs of each kind the manifest names.
const std::vector<KindCase> kCases = {
    {"music", Family::kMusic, 8000, 16000, true},
    {"click", Family::kEffect, 20, 200, false},
    {"water-loop", Family::kLoop, 1500, 3000, true},
    {"dryer-loop", Family::kLoop, 1000, 4000, true},
    {"snip", Family::kEffect, 50, 1000, false},
    {"spray", Family::kEffect, 50, 1000, false},
    {"pop", Family::kEffect, 50, 1000, false},
    {"squeak", Family::kEffect, 50, 1000, false},
    {"sparkle-chime", Family::kEffect, 50, 1000, false},
    {"voice-normal", Family::kVoice, 150, 1000, false},
    {"voice-happy", Family::kVoice, 150, 1000, false},
    {"voice-sad", Family::kVoice, 150, 1000, false},
    {"voice-blow", Family::kVoice, 150, 1000, false},
    {"voice-weird", Family::kVoice, 150, 1000, false},
};

// Reads little-endian by starting at the highest byte and shifting it up: the bytes 22 56 00 00
// (hex) become 0x5622, which is 22050. The cast to uint8_t matters where char is signed, since a
// byte of 0x80 or more would otherwise set all the higher bits. The caller must make sure that
// four bytes exist at this offset.
uint32_t u32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}
uint16_t u16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

std::vector<int> samplesOf(const std::string& wav) {
    // The samples are widened to int so that abs(-32768) and the difference of two extreme samples
    // cannot overflow. Input no longer than the header gives an empty vector, and an odd last byte
    // is left out.
    std::vector<int> samples;
    for (size_t at = kHeaderBytes; at + 1 < wav.size(); at += 2)
        samples.push_back(static_cast<int16_t>(u16(wav, at)));
    return samples;
}

std::vector<int> synthesized(const std::string& kind) {
    assettools::SynthResult result = assettools::synthesizeSound(kind);
    // A fatal ASSERT can only be used in a function returning void, so a failure is recorded here
    // and the caller carries on with whatever the result holds.
    EXPECT_TRUE(result.ok) << result.error;
    return samplesOf(result.wav);
}

// Averages the squares over the half-open range from..to, which must not be empty. Since squares
// are power, the factor is 10 and not 20: a constant 16384 gives a mean of 0.25, about -6 dB. The
// added 1e-12 keeps the logarithm finite, so pure silence comes out as -120 dB.
double rmsDb(const std::vector<int>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return 10 * std::log10(sum / double(to - from) / (kFullScale * kFullScale) + 1e-12);
}
double rmsDb(const std::vector<int>& s) {
    return rmsDb(s, 0, s.size());
}

int peakOf(const std::vector<int>& s) {
    int peak = 0;
    for (int v : s)
        peak = std::max(peak, std::abs(v));
    return peak;
}

// The pitch of a frame by autocorrelation, searched over a voice's range.
double pitchHz(const std::vector<int>& s, size_t from, size_t length) {
    // At 22050 Hz these limits give lags from 31 to 220 samples. Only whole lags are tried, so the
    // result comes in steps: lag 31 means 711 Hz and lag 32 means 689 Hz.
    constexpr int kLowestHz = 100, kHighestHz = 700;
    int bestLag = 0;
    double best = 0;
    for (int lag = kSampleRate / kHighestHz; lag <= kSampleRate / kLowestHz; ++lag) {
        double sum = 0;
        // Both samples of a product stay inside the frame, so long lags add up fewer products: a
        // frame of 882 samples has 851 at lag 31 but 662 at lag 220. This favours the shorter lag
        // when a periodic sound matches at one period and again at two.
        for (size_t i = from; i + lag < from + length; ++i)
            sum += double(s[i]) * s[i + lag];
        // The strict comparison keeps the shortest of equal lags. Without a positive sum, as in
        // silence, bestLag stays 0 and the function returns 0 instead of dividing by it.
        if (sum > best) best = sum, bestLag = lag;
    }
    return bestLag > 0 ? double(kSampleRate) / bestLag : 0;
}

class SoundSynthKind : public testing::TestWithParam<KindCase> {};

TEST(SoundSynth, ListsEveryKindItMakes) {
    std::vector<std::string> expected;
    for (const KindCase& c : kCases)
        expected.push_back(c.kind);
    // Comparing whole vectors also checks the order and rules out duplicates, so a new kind needs
    // its row in kCases at the same position.
    EXPECT_EQ(assettools::soundKinds(), expected);
}

// A sound's row has no size ("-"); its look column is the kind of sound.
TEST(SoundSynth, MakesEveryKindTheManifestNames) {
    std::ifstream manifest(SANTA_MANIFEST_PATH);
    ASSERT_TRUE(manifest) << SANTA_MANIFEST_PATH;
    const std::vector<std::string>& kinds = assettools::soundKinds();
    int sounds = 0;
    std::string line;
    while (std::getline(manifest, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::stringstream row(line);
        // Two tabs in a row give an empty column rather than being merged, which keeps the later
        // columns at their indexes.
        for (std::string column; std::getline(row, column, '\t');)
            columns.push_back(column);
        if (columns.size() < 4 || columns[1] != "-") continue;
        ++sounds;
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), columns[3]), kinds.end())
            << columns[0] << ": " << columns[3];
    }
    // Without this the test would pass on a manifest in which no row was recognised as a sound.
    EXPECT_GT(sounds, 0);
}

TEST(SoundSynth, AnUnknownKindIsAnErrorNamingIt) {
    assettools::SynthResult result = assettools::synthesizeSound("kazoo-solo");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("kazoo-solo"), std::string::npos) << result.error;
    EXPECT_TRUE(result.wav.empty());
}

TEST_P(SoundSynthKind, IsAWellFormedMonoPcmWave) {
    assettools::SynthResult result = assettools::synthesizeSound(GetParam().kind);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string& wav = result.wav;
    // Fatal, because the reads below use fixed offsets up to byte 43.
    ASSERT_GT(wav.size(), kHeaderBytes);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own field and the four letters before it, while the data size
    // leaves out the whole header: a file of 1044 bytes holds 1036 here and 1000 at offset 40.
    EXPECT_EQ(u32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    EXPECT_EQ(u16(wav, 20), 1);  // PCM
    EXPECT_EQ(u16(wav, 22), 1);  // mono
    EXPECT_EQ(u32(wav, 24), uint32_t(kSampleRate));
    // Bytes per second: one channel of two bytes at 22050 Hz is 44100.
    EXPECT_EQ(u32(wav, 28), uint32_t(kSampleRate * 2));
    EXPECT_EQ(u16(wav, 32), 2);
    EXPECT_EQ(u16(wav, 34), 16);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), wav.size() - kHeaderBytes);
}

TEST_P(SoundSynthKind, LastsAsLongAsItsUseNeeds) {
    size_t samples = synthesized(GetParam().kind).size();
    // Multiplying before dividing keeps the limit exact for times below a second: 20 ms is 441
    // samples, whereas 20 / 1000 alone would be 0.
    EXPECT_GE(samples, size_t(GetParam().minMs) * kSampleRate / 1000);
    EXPECT_LE(samples, size_t(GetParam().maxMs) * kSampleRate / 1000);
}

TEST_P(SoundSynthKind, IsAudibleAndNeverClips) {
    std::vector<int> s = synthesized(GetParam().kind);
    EXPECT_LE(peakOf(s), kCeiling);
    // The peak limit alone would accept near silence, so the average level over the whole sound
    // needs a lower bound too.
    EXPECT_GT(rmsDb(s), -30.0);
}

TEST_P(SoundSynthKind, GivesTheSameBytesEveryTime) {
    EXPECT_EQ(assettools::synthesizeSound(GetParam().kind).wav,
              assettools::synthesizeSound(GetParam().kind).wav);
}

// A loop's last sample must flow into its first: the jump there is no bigger than the steps
// the loop takes just before it (a note tail cut off at the end would be). A
// one-shot must start and end at silence.
TEST_P(SoundSynthKind, JoinsWithoutAClick) {
    std::vector<int> s = synthesized(GetParam().kind);
    // At least 442 samples, a little over 20 ms. This keeps the subtraction of the 220-sample
    // window below from wrapping under zero.
    ASSERT_GT(s.size(), size_t(kSampleRate / 50));
    if (GetParam().loops) {
        constexpr size_t kBeforeSeam = kSampleRate / 100;
        int largestStep = 0;
        // Finds the largest step between neighbours in the last 10 ms. The step from the last
        // sample back to the first is then judged as one more of these, so a loud, fast-moving
        // loop may have a larger jump than a soft one.
        for (size_t i = s.size() - kBeforeSeam; i + 1 < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i + 1] - s[i]));
        EXPECT_LE(std::abs(s.back() - s.front()), largestStep);
    } else {
        EXPECT_LE(std::abs(s.front()), kSilence);
        EXPECT_LE(std::abs(s.back()), kSilence);
    }
}

INSTANTIATE_TEST_SUITE_P(SoundSynth, SoundSynthKind, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KindCase>& param) {
                             std::string name = param.param.kind;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "water-loop" becomes "water_loop".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(SoundSynth, SoundsOfAFamilyMatchInLoudness) {
    std::map<Family, std::pair<double, double>> range;  // quietest, loudest RMS in dB
    for (const KindCase& c : kCases) {
        double db = rmsDb(synthesized(c.kind));
        // The first sound of a family inserts its level as both ends of the range. For later ones
        // try_emplace leaves the entry alone, and the two lines below widen it.
        auto [it, first] = range.try_emplace(c.family, db, db);
        it->second.first = std::min(it->second.first, db);
        it->second.second = std::max(it->second.second, db);
    }
    for (const auto& [family, r] : range)
        EXPECT_LE(r.second - r.first, kFamilySpreadDb) << "family " << int(family);
}

TEST(SoundSynth, MusicIsQuieterThanEverythingPlayedOverIt) {
    double music = rmsDb(synthesized("music"));
    for (const KindCase& c : kCases) {
        if (c.family == Family::kMusic) continue;
        EXPECT_LT(music, rmsDb(synthesized(c.kind))) << c.kind;
    }
}

// A giggle rises and an "oh no" falls: compare the pitch at the first and last loud moments.
TEST(SoundSynth, VoicesRiseOrFallAsTheirMoodHas) {
    // The limits apply to the last pitch divided by the first: above 1 is a rise, below 1 a fall.
    // Each has an outer limit too, so a happy voice that more than doubles its pitch fails.
    struct Contour {
        const char* kind;
        double lastOverFirstAtLeast, lastOverFirstAtMost;
    };
    const Contour kContours[] = {
        {"voice-happy", 1.1, 2.0},
        {"voice-sad", 0.3, 0.8},
    };
    // 882 samples, or 40 ms: long enough to hold four periods of the lowest pitch searched, 100
    // Hz.
    constexpr size_t kFrame = kSampleRate / 25;
    constexpr double kLoudWithinDb = 12.0;
    for (const Contour& c : kContours) {
        std::vector<int> s = synthesized(c.kind);
        // Lower than the -120 dB that rmsDb gives for silence, so the first whole frame replaces
        // it.
        double loudest = -200;
        for (size_t at = 0; at + kFrame <= s.size(); at += kFrame)
            loudest = std::max(loudest, rmsDb(s, at, at + kFrame));
        std::vector<double> pitches;
        // A second pass is needed because the threshold depends on the loudest frame of the whole
        // sound. Quiet frames are skipped, as the pitch of a fade or a pause would say little
        // about the voice.
        for (size_t at = 0; at + kFrame <= s.size(); at += kFrame)
            if (rmsDb(s, at, at + kFrame) > loudest - kLoudWithinDb)
                pitches.push_back(pitchHz(s, at, kFrame));
        // With a single loud frame the first and last pitch would be the same value, and the ratio
        // would say nothing about direction.
        ASSERT_GE(pitches.size(), 2u) << c.kind;
        double ratio = pitches.back() / pitches.front();
        EXPECT_GE(ratio, c.lastOverFirstAtLeast) << c.kind;
        EXPECT_LE(ratio, c.lastOverFirstAtMost) << c.kind;
    }
}

}  // namespace
