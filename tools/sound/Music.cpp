#include "sound/Music.h"

#include <array>

#include "sound/Bell.h"
#include "sound/Biquad.h"
#include "sound/Envelope.h"
#include "sound/Mix.h"
#include "sound/Noise.h"
#include "sound/Notes.h"

namespace assettools::sound {

namespace {

// 147 beats a minute: a whole number of samples per eighth note.
constexpr int kSamplesPerEighth = 4500;
constexpr int kEighthsPerBar = 8;
constexpr int kBars = 8;
constexpr int kLoopSamples = kBars * kEighthsPerBar * kSamplesPerEighth;  // 13.06 s

struct Note {
    int atEighth;  // from the loop's start
    int midi;
};

// "Jingle bells, jingle bells, jingle all the way; oh what fun it is to ride in a one-horse open
// sleigh", in C. The last note's ring carries over into the first.
constexpr std::array<Note, 25> kTune = {{
    {0, 76},  {2, 76},  {4, 76},                       // jin-gle bells
    {8, 76},  {10, 76}, {12, 76},                      // jin-gle bells
    {16, 76}, {18, 79}, {20, 72}, {23, 74}, {24, 76},  // jin-gle all the way
    {32, 77}, {34, 77}, {36, 77}, {39, 77},            // oh what fun it
    {40, 77}, {42, 76}, {44, 76}, {46, 76}, {47, 76},  // is to ride in a
    {48, 79}, {50, 79}, {52, 77}, {54, 74}, {56, 72},  // one horse o-pen sleigh
}};

struct Harmony {
    std::array<int, 3> chord;  // on beats 2 and 4
    int root;                  // bass on beat 1
    int fifth;                 // bass on beat 3
};
constexpr Harmony kTonic = {{60, 64, 67}, 48, 43};
constexpr Harmony kSubdominant = {{60, 65, 69}, 41, 48};
constexpr Harmony kDominantSeventh = {{59, 62, 65}, 43, 50};
constexpr std::array<Harmony, kBars> kHarmony = {
    kTonic, kTonic, kTonic, kTonic, kSubdominant, kTonic, kDominantSeventh, kTonic,
};
constexpr int kRootEighth = 0, kFifthEighth = 4;
constexpr std::array<int, 2> kChordEighths = {2, 6};

// A glockenspiel-like bar: its overtones are not whole multiples, which is what sounds "bell".
constexpr std::array<Partial, 5> kMelodyBell = {{
    {1000, 1000, 650},
    {2000, 150, 400},
    {2756, 300, 220},
    {5404, 120, 90},
    {8933, 50, 45},
}};
constexpr std::array<Partial, 3> kChordBell = {{
    {1000, 1000, 260},
    {2000, 250, 140},
    {3000, 80, 80},
}};
constexpr std::array<Partial, 2> kBass = {{
    {1000, 1000, 380},
    {2000, 300, 160},
}};

constexpr Fixed kMelodyGain = permille(1000);
constexpr Fixed kChordGain = permille(260);
constexpr Fixed kBassGain = permille(600);

// Sleigh bells: a burst of high, band-passed noise over a few small metal partials.
constexpr int kJingleMs = 160;
constexpr int kJingleHz = 6500;
constexpr int kJingleQTenths = 15;
constexpr int kJingleDecayMs = 30;
constexpr int kJingleAttackMs = 1;
constexpr int kJingleTailFadeMs = 10;
constexpr int kJingleMetalHz = 5200;
constexpr std::array<Partial, 3> kJingleMetal = {{
    {1000, 300, 40},
    {1270, 250, 35},
    {1530, 200, 30},
}};
// Loudness of the shake on each eighth of a bar: the backbeat (beats 2 and 4) strongest.
constexpr std::array<int, kEighthsPerBar> kJinglePermille = {110, 60, 220, 60, 110, 60, 220, 60};
constexpr uint32_t kJingleSeed = 0x5eed1e;

Signal jingle(Noise& noise) {
    Signal shake(samplesForMs(kJingleMs), 0);
    Biquad band(bandPass(kJingleHz, kJingleQTenths));
    Decay decay(kJingleDecayMs);
    for (Fixed& s : shake)
        s = mul(band.process(noise.next()), decay.next());
    mixAt(shake, bellTone(stepForHz(kJingleMetalHz), kJingleMetal), 0, kOne);
    fadeEdges(shake, kJingleAttackMs, kJingleTailFadeMs);
    return shake;
}

int sampleOf(int bar, int eighth) {
    return (bar * kEighthsPerBar + eighth) * kSamplesPerEighth;
}

}  // namespace

Signal mainMenuMusic() {
    Signal loop(kLoopSamples, 0);
    for (const Note& note : kTune)
        mixAround(loop, bellTone(noteStep(note.midi), kMelodyBell),
                  note.atEighth * kSamplesPerEighth, kMelodyGain);
    Noise noise(kJingleSeed);
    for (int bar = 0; bar < kBars; ++bar) {
        const Harmony& h = kHarmony[bar];
        mixAround(loop, bellTone(noteStep(h.root), kBass), sampleOf(bar, kRootEighth), kBassGain);
        mixAround(loop, bellTone(noteStep(h.fifth), kBass), sampleOf(bar, kFifthEighth), kBassGain);
        for (int eighth : kChordEighths)
            for (int midi : h.chord)
                mixAround(loop, bellTone(noteStep(midi), kChordBell), sampleOf(bar, eighth),
                          kChordGain);
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth)
            mixAround(loop, jingle(noise), sampleOf(bar, eighth),
                      permille(kJinglePermille[eighth]));
    }
    return loop;
}

}  // namespace assettools::sound
