#include "sound/Effects.h"

#include <array>

#include "sound/Bell.h"
#include "sound/EffectParts.h"
#include "sound/Mix.h"
#include "sound/Notes.h"
#include "sound/Oscillator.h"

namespace assettools::sound {

namespace {

constexpr int kQ = 7;  // 0.7: a plain, unresonant filter

Signal silence(int ms) {
    return Signal(samplesForMs(ms), 0);
}

}  // namespace

Signal buttonClick() {
    // A wooden "tock": a tone falling fast in pitch, a brighter tick and a touch of noise.
    constexpr int kMs = 90;
    constexpr std::array<Knot, 2> kTick = {{{0, 1000}, {5, 0}}};
    Noise noise(0xc11c);
    Signal out = silence(kMs);
    mixAt(out, ping({.ms = kMs, .fromHz = 2000, .toHz = 1100, .sweepMs = 15, .decayMs = 12}), 0,
          kOne);
    mixAt(out, ping({.ms = kMs, .fromHz = 3300, .toHz = 3300, .sweepMs = 0, .decayMs = 4}), 0,
          permille(400));
    mixAt(out, shapedNoise(5, highPass(2000, kQ), kTick, noise), 0, permille(300));
    return out;
}

Signal scissorSnip() {
    // Each blade: a rising shear of noise, then a click and a ring of metal (inharmonic partials).
    constexpr int kMs = 230;
    constexpr int kShearMs = 60;
    constexpr std::array<Knot, 3> kShear = {{{0, 0}, {50, 1000}, {kShearMs, 0}}};
    constexpr std::array<Knot, 2> kClick = {{{0, 1000}, {12, 0}}};
    constexpr std::array<Partial, 3> kMetal = {
        {{1000, 1000, 25}, {1400, 700, 18}, {1851, 500, 12}}};
    struct Blade {
        int atMs;
        int ringHz;
    };
    constexpr std::array<Blade, 2> kBlades = {{{0, 3150}, {110, 3340}}};
    constexpr int kCloseMs = 55;  // from the shear's start to the blades meeting
    Noise noise(0x5c155);
    Signal out = silence(kMs);
    for (const Blade& b : kBlades) {
        int at = samplesForMs(b.atMs);
        int close = samplesForMs(b.atMs + kCloseMs);
        mixAt(out, shapedNoise(kShearMs, bandPass(2500, 12), kShear, noise), at, permille(600));
        mixAt(out, shapedNoise(12, highPass(3500, kQ), kClick, noise), close, permille(150));
        mixAt(out, bellTone(stepForHz(b.ringHz), kMetal), close, permille(450));
    }
    return out;
}

Signal sprayHiss() {
    // A puff of the valve, then a bright hiss that holds and stops short: "p-sssht".
    constexpr int kMs = 460;
    constexpr std::array<Knot, 5> kHiss = {{{0, 0}, {12, 1000}, {50, 750}, {380, 650}, {kMs, 0}}};
    constexpr std::array<Knot, 3> kPuff = {{{0, 0}, {3, 1000}, {30, 0}}};
    Noise noise(0x5b7a1);
    Signal out = silence(kMs);
    mixAt(out, shapedNoise(kMs, highPass(3000, kQ), kHiss, noise), 0, kOne);
    mixAt(out, shapedNoise(kMs, bandPass(6500, 8), kHiss, noise), 0, permille(500));
    mixAt(out, shapedNoise(30, lowPass(900, kQ), kPuff, noise), 0, permille(500));
    return out;
}

Signal bubblePop() {
    // A bubble's pitch rises as it bursts; three tiny bells (an E major arpeggio) twinkle after.
    constexpr int kMs = 380;
    constexpr std::array<Partial, 2> kTwinkle = {{{1000, 1000, 70}, {2756, 200, 30}}};
    struct Sparkle {
        int atMs;
        int midi;
    };
    constexpr std::array<Sparkle, 3> kSparkles = {{{70, 100}, {120, 104}, {170, 107}}};
    Signal out = silence(kMs);
    mixAt(out, ping({.ms = 120, .fromHz = 380, .toHz = 1400, .sweepMs = 35, .decayMs = 28}), 0,
          kOne);
    for (const Sparkle& s : kSparkles)
        mixAt(out, bellTone(noteStep(s.midi), kTwinkle), samplesForMs(s.atMs), permille(350));
    return out;
}

Signal rollerSqueak() {
    // A sizzle that swells and stops with a "k", over a squeak that sticks and slips.
    constexpr int kMs = 290;
    constexpr std::array<Knot, 4> kSizzle = {{{0, 0}, {40, 500}, {210, 1000}, {240, 0}}};
    constexpr std::array<Knot, 4> kSqueak = {{{0, 0}, {20, 1000}, {170, 700}, {200, 0}}};
    constexpr std::array<Knot, 2> kStop = {{{0, 1000}, {8, 0}}};
    constexpr int kStopAtMs = 235;
    constexpr int kStickSlipHz = 65;
    Noise noise(0x5c5c);
    Signal out = silence(kMs);
    mixAt(out, shapedNoise(kMs, bandPass(4500, 12), kSizzle, noise), 0, permille(800));
    Sweep squeak(stepForHz(1700), stepForHz(2400), samplesForMs(180));
    Phase stick = 0;
    for (int n = 0; n < static_cast<int>(out.size()); ++n) {
        Fixed grip = (kOne + sine(stick)) / 2;
        out[n] += mul(mul(squeak.next(), mul(grip, grip)), mul(gainAt(kSqueak, n), permille(450)));
        stick += stepForHz(kStickSlipHz);
    }
    mixAt(out, shapedNoise(8, lowPass(2500, kQ), kStop, noise), samplesForMs(kStopAtMs),
          permille(700));
    return out;
}

Signal sparkleChime() {
    // C major rising to the top, with twinkles high above at random moments.
    constexpr int kMs = 900;
    constexpr std::array<Partial, 3> kChime = {
        {{1000, 1000, 180}, {2756, 250, 70}, {5404, 80, 30}}};
    constexpr std::array<Partial, 1> kTwinkle = {{{1000, 1000, 25}}};
    constexpr std::array<int, 5> kRising = {84, 88, 91, 96, 100};
    constexpr int kNoteApartMs = 70;
    constexpr int kTwinkles = 10;
    constexpr int kTwinkleUntilMs = 500;
    Noise noise(0x5ba2c1e);
    Signal out = silence(kMs);
    for (size_t i = 0; i < kRising.size(); ++i)
        mixAt(out, bellTone(noteStep(kRising[i]), kChime),
              samplesForMs(static_cast<int>(i) * kNoteApartMs), permille(600));
    for (int i = 0; i < kTwinkles; ++i) {
        int at = samplesForMs(noise.below(kTwinkleUntilMs));
        Phase pitch = stepForHz(noise.between(5000, 8000));
        mixAt(out, bellTone(pitch, kTwinkle), at, permille(noise.between(120, 250)));
    }
    return out;
}

}  // namespace assettools::sound
