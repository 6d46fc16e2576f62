/*
 * Checks the placeholder sounds by reading the returned bytes as a WAVE file: first the header
 * fields, then the samples, then how the bytes depend on the name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "PlaceholderSound.h"

namespace {

// Reads a little-endian number from its highest byte down. The cast to uint8_t keeps bytes of 0x80
// and above from being sign-extended.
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
// Samples follow the 44-byte header, two bytes each, so sample 1 is at byte 46. They are signed:
// FF FF reads as -1.
int16_t sample(const std::string& bytes, size_t index) {
    constexpr size_t kDataStart = 44;
    return static_cast<int16_t>(u16(bytes, kDataStart + 2 * index));
}

TEST(PlaceholderSound, IsAWellFormedMonoPcmWaveWhateverTheExtension) {
    std::string wav = assettools::placeholderSound("Mainscreen.mp3");
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // RIFF's size leaves out its own first 8 bytes, while the data size further down leaves out
    // the whole header.
    EXPECT_EQ(u32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(wav, 20), 1);   // PCM
    EXPECT_EQ(u16(wav, 22), 1);   // mono
    EXPECT_EQ(u16(wav, 34), 16);  // bits per sample
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), wav.size() - 44);
}

TEST(PlaceholderSound, IsAnAudibleToneThatFadesInFromSilence) {
    std::string wav = assettools::placeholderSound("Click.mp3");
    size_t samples = (wav.size() - 44) / 2;
    int loudest = 0;
    for (size_t i = 0; i < samples; ++i)
        loudest = std::max(loudest, std::abs(sample(wav, i)));
    EXPECT_EQ(sample(wav, 0), 0);
    EXPECT_GT(loudest, 1000);
}

TEST(PlaceholderSound, SameNameSameBytesAndNamesDifferInPitch) {
    EXPECT_EQ(assettools::placeholderSound("Shower.m4a"),
              assettools::placeholderSound("Shower.m4a"));
    std::set<std::string> distinct;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "f.mp3"}) {
        distinct.insert(assettools::placeholderSound(name));
    }
    // Names may share a sound; six names only have to give at least two different ones.
    EXPECT_GT(distinct.size(), 1u);
}

}  // namespace
