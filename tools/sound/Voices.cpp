#include "sound/Voices.h"

#include <array>

#include "sound/Voice.h"

namespace assettools::sound {

namespace {

// Mouth shapes of a small cartoon voice (formants a little above an adult's).
constexpr Vowel kHum = {280, 950, 2300};  // "m", lips closed
constexpr Vowel kEe = {320, 2500, 3200};
constexpr Vowel kOh = {520, 900, 2500};
constexpr Vowel kOo = {400, 780, 2400};
constexpr Vowel kN = {270, 1500, 2600};
constexpr Vowel kUh = {650, 1250, 2600};
constexpr Vowel kL = {330, 1100, 2600};
constexpr Vowel kLipsPursed = {300, 700, 2300};

// start, breath, voice (ms); pitch from, to (Hz); mouth from, to, glide (ms);
// voice, breath, air (thousandths); trill (Hz)
constexpr std::array<Syllable, 2> kMmHm = {{
    {0, 0, 230, 240, 225, kHum, kHum, 0, 1000, 0, 60, 0},
    {270, 50, 250, 265, 305, kHum, kHum, 0, 1000, 500, 60, 0},
}};

constexpr std::array<Syllable, 3> kHeeHee = {{
    {0, 45, 100, 400, 450, kEe, kEe, 0, 1000, 700, 150, 0},
    {190, 40, 100, 440, 500, kEe, kEe, 0, 1000, 700, 150, 0},
    {370, 40, 130, 480, 570, kEe, kEe, 0, 1000, 700, 150, 0},
}};

constexpr std::array<Syllable, 2> kOhNo = {{
    {0, 20, 300, 250, 215, kOh, kOo, 0, 1000, 300, 40, 0},
    {340, 0, 430, 225, 150, kN, kOh, 70, 900, 0, 60, 0},
}};

constexpr std::array<Syllable, 1> kPuffBrrr = {{
    {0, 70, 480, 175, 160, kLipsPursed, kLipsPursed, 0, 900, 900, 500, 28},
}};

constexpr std::array<Syllable, 6> kBlblblHuh = {{
    {0, 0, 75, 320, 260, kL, kUh, 40, 1000, 0, 50, 0},
    {85, 0, 75, 260, 330, kL, kUh, 40, 1000, 0, 50, 0},
    {170, 0, 75, 330, 260, kL, kUh, 40, 1000, 0, 50, 0},
    {255, 0, 75, 260, 330, kL, kUh, 40, 1000, 0, 50, 0},
    {340, 0, 75, 330, 280, kL, kUh, 40, 1000, 0, 50, 0},
    {470, 55, 230, 210, 380, kUh, kUh, 0, 1000, 600, 80, 0},
}};

// A seed per voice, so each one's breath is its own.
constexpr uint32_t kNormalSeed = 0x6d6d686d;
constexpr uint32_t kHappySeed = 0x68656568;
constexpr uint32_t kSadSeed = 0x6f686e6f;
constexpr uint32_t kBlowSeed = 0x62727272;
constexpr uint32_t kWeirdSeed = 0x626c626c;

}  // namespace

Signal normalVoice() {
    return speak(kMmHm, kNormalSeed);
}
Signal happyVoice() {
    return speak(kHeeHee, kHappySeed);
}
Signal sadVoice() {
    return speak(kOhNo, kSadSeed);
}
Signal blowVoice() {
    return speak(kPuffBrrr, kBlowSeed);
}
Signal weirdVoice() {
    return speak(kBlblblHuh, kWeirdSeed);
}

}  // namespace assettools::sound
