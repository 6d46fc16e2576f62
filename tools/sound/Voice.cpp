#include "sound/Voice.h"

#include <algorithm>
#include <array>

#include "sound/Biquad.h"
#include "sound/Envelope.h"
#include "sound/Mix.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"

namespace assettools::sound {

namespace {

constexpr std::array<int, 3> kBandwidthsHz = {90, 120, 180};
constexpr int kFormantUpdateSamples = 32;  // the mouth moves slowly beside the sample rate
constexpr int kVibratoHz = 5;
constexpr int kVibratoPermille = 15;
constexpr int kAttackMs = 20;
constexpr int kReleaseMs = 70;
constexpr int kBreathPeakPermille = 600;       // of the breath's length, where the "h" is loudest
constexpr int kBreathIntoVoicePermille = 400;  // the "h"'s loudness as the voice starts
constexpr int kBreathOverlapMs = 30;
constexpr int kRingMs = 40;  // the resonators ring on after the voice stops
// A first difference after the tract (y = x - 0.8 x1) lifts the voice above its fundamental:
// a phone's small speaker carries little below 300 Hz.
constexpr Fixed kBrightening = permille(800);

// The derivative of a Rosenberg glottal pulse in units of its opening slope: the folds open
// over 40% of a period, close over 16%, then stay shut. Its mean is zero, so no offset.
constexpr uint64_t kCycle = uint64_t{1} << 32;
constexpr uint64_t kOpenEnd = kCycle * 400 / 1000;
constexpr uint64_t kCloseLength = kCycle * 160 / 1000;

Fixed glottalSlope(Phase phase) {
    if (phase < kOpenEnd) return sine(static_cast<Phase>(phase * uint64_t{kHalfCycle} / kOpenEnd));
    uint64_t closing = phase - kOpenEnd;
    if (closing >= kCloseLength) return 0;
    Fixed fall = sine(static_cast<Phase>(closing * kQuarterCycle / kCloseLength));
    return static_cast<Fixed>(-int64_t{fall} * int64_t(kOpenEnd) / int64_t(kCloseLength));
}

int lerp(int from, int to, int64_t along, int64_t length) {
    if (along >= length) return to;
    return from + static_cast<int>((to - from) * along / length);
}

// 0 before the voice, rising over the attack, falling over the release, 0 after.
Fixed voiceEnvelope(int t, int length) {
    if (t < 0 || t >= length) return 0;
    int attack = std::min(samplesForMs(kAttackMs), length / 2);
    int release = std::min(samplesForMs(kReleaseMs), length / 2);
    if (t < attack) return static_cast<Fixed>(int64_t{kOne} * t / attack);
    if (t > length - release) return static_cast<Fixed>(int64_t{kOne} * (length - t) / release);
    return kOne;
}

class Tract {
  public:
    explicit Tract(const Vowel& v)
        : formants_{Biquad(resonator(v.f1, kBandwidthsHz[0])),
                    Biquad(resonator(v.f2, kBandwidthsHz[1])),
                    Biquad(resonator(v.f3, kBandwidthsHz[2]))} {}
    void shape(const Vowel& v) {
        formants_[0].set(resonator(v.f1, kBandwidthsHz[0]));
        formants_[1].set(resonator(v.f2, kBandwidthsHz[1]));
        formants_[2].set(resonator(v.f3, kBandwidthsHz[2]));
    }
    Fixed process(Fixed x) {
        for (Biquad& f : formants_)
            x = f.process(x);
        return x;
    }

  private:
    std::array<Biquad, 3> formants_;
};

Signal syllableSound(const Syllable& s, Noise& noise) {
    int breath = samplesForMs(s.breathMs);
    int voice = samplesForMs(s.voiceMs);
    int glide = s.glideMs > 0 ? samplesForMs(s.glideMs) : voice;
    Signal out(breath + voice + samplesForMs(kRingMs), 0);
    const std::array<Knot, 4> breathCurve = {{
        {0, 0},
        {s.breathMs * kBreathPeakPermille / 1000, 1000},
        {s.breathMs, kBreathIntoVoicePermille},
        {s.breathMs + kBreathOverlapMs, 0},
    }};
    Phase fromStep = stepForHz(s.pitchFromHz);
    Phase toStep = stepForHz(s.pitchToHz);
    Phase vibratoStep = stepForHz(kVibratoHz);
    Phase trillStep = stepForHz(s.trillHz);
    Phase glottis = 0, vibrato = 0, trill = 0;
    Tract tract(s.from);
    Fixed previous = 0;
    for (int n = 0; n < static_cast<int>(out.size()); ++n) {
        int t = std::max(n - breath, 0);
        if (n % kFormantUpdateSamples == 0)
            tract.shape({lerp(s.from.f1, s.to.f1, t, glide), lerp(s.from.f2, s.to.f2, t, glide),
                         lerp(s.from.f3, s.to.f3, t, glide)});
        int64_t step = fromStep + (int64_t{toStep} - fromStep) * std::min(t, voice) / voice;
        step += step * kVibratoPermille * sine(vibrato) / (int64_t{1000} * kOne);
        Fixed lips = kOne;
        if (s.trillHz > 0) {
            Fixed open = (kOne + sine(trill)) / 2;
            lips = mul(open, open);
        }
        Fixed envelope = voiceEnvelope(n - breath, voice);
        Fixed buzz =
            mul(mul(glottalSlope(glottis), envelope), mul(lips, permille(s.voicePermille)));
        Fixed air = mul(envelope, mul((kOne + lips) / 2, permille(s.airPermille)));
        Fixed hiss = mul(gainAt(breathCurve, n), permille(s.breathPermille));
        Fixed spoken = tract.process(buzz + mul(noise.next(), air + hiss));
        out[n] = spoken - mul(previous, kBrightening);
        previous = spoken;
        glottis += static_cast<Phase>(step);
        vibrato += vibratoStep;
        trill += trillStep;
    }
    return out;
}

}  // namespace

Signal speak(std::span<const Syllable> syllables, uint32_t seed) {
    Noise noise(seed);
    Signal out;
    for (const Syllable& s : syllables) {
        Signal sound = syllableSound(s, noise);
        size_t end = samplesForMs(s.startMs) + sound.size();
        if (out.size() < end) out.resize(end, 0);
        mixAt(out, sound, samplesForMs(s.startMs), kOne);
    }
    return out;
}

}  // namespace assettools::sound
