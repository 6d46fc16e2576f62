#include "sound/Loops.h"

#include <array>
#include <initializer_list>
#include <span>

#include "sound/EffectParts.h"
#include "sound/Loop.h"
#include "sound/Mix.h"

namespace assettools::sound {

namespace {

constexpr int kLoopMs = 2000;
constexpr int kQ = 7;

// White noise filtered round the loop, so that it repeats seamlessly.
Signal loopNoise(Noise& noise, std::initializer_list<BiquadCoefficients> filters) {
    Signal loop(samplesForMs(kLoopMs), 0);
    for (Fixed& s : loop)
        s = noise.next();
    for (const BiquadCoefficients& f : filters)
        filterAround(loop, f);
    return loop;
}

struct Swell {
    int cycles;  // over the loop
    int depthPermille;
};

// Slow swells of loudness, each a whole number of cycles over the loop.
void swell(Signal& loop, std::span<const Swell> swells) {
    int length = static_cast<int>(loop.size());
    for (int n = 0; n < length; ++n) {
        Fixed gain = kOne;
        for (const Swell& s : swells)
            gain += mul(sine(loopPhase(n, s.cycles, length)), permille(s.depthPermille));
        loop[n] = mul(loop[n], gain);
    }
}

}  // namespace

Signal showerWater() {
    // A broad hiss of falling water, its splash on the tub below, and droplets ringing up.
    constexpr std::array<Swell, 2> kSwells = {{{3, 150}, {7, 100}}};
    constexpr int kDroplets = 36;
    constexpr int kDropletRisePermille = 1600;  // a drop's pitch rises as its bubble shrinks
    Noise noise(0x5a0e7);
    Signal loop = loopNoise(noise, {highPass(1000, kQ), lowPass(7500, kQ)});
    mixAt(loop, loopNoise(noise, {bandPass(450, 10)}), 0, permille(350));
    swell(loop, kSwells);
    for (int i = 0; i < kDroplets; ++i) {
        int at = noise.below(static_cast<int>(loop.size()));
        int hz = noise.between(1200, 3000);
        Fixed gain = permille(noise.between(150, 450));
        Ping drop = {.ms = 40,
                     .fromHz = hz,
                     .toHz = hz * kDropletRisePermille / 1000,
                     .sweepMs = 12,
                     .decayMs = 9};
        mixAround(loop, ping(drop), at, gain);
    }
    return loop;
}

Signal hairDryer() {
    // Blown air over the motor's hum (a buzz of harmonics) and the fan's faint whine.
    constexpr int kHumCycles = 300;     // 150 Hz over the loop
    constexpr int kWhineCycles = 3660;  // 1830 Hz
    constexpr std::array<int, 6> kHumHarmonicsPermille = {1000, 500, 330, 200, 120, 80};
    constexpr Fixed kHumGain = permille(250);
    constexpr Fixed kWhineGain = permille(50);
    constexpr std::array<Swell, 1> kFlutter = {{{48, 60}}};  // the blades, 24 times a second
    Noise noise(0xd7e7);
    Signal loop = loopNoise(noise, {lowPass(2800, kQ)});
    mixAt(loop, loopNoise(noise, {bandPass(900, 6)}), 0, permille(600));
    int length = static_cast<int>(loop.size());
    for (int n = 0; n < length; ++n) {
        Fixed hum = 0;
        for (size_t h = 0; h < kHumHarmonicsPermille.size(); ++h)
            hum += mul(sine(loopPhase(n, kHumCycles * static_cast<int>(h + 1), length)),
                       permille(kHumHarmonicsPermille[h]));
        loop[n] += mul(hum, kHumGain) + mul(sine(loopPhase(n, kWhineCycles, length)), kWhineGain);
    }
    swell(loop, kFlutter);
    return loop;
}

}  // namespace assettools::sound
