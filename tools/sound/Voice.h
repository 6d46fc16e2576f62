#pragma once
// A small vocal synthesiser: a glottal pulse train (or breath noise) through three formant
// resonators, syllable by syllable, with a pitch contour and a gliding mouth shape.
#include <cstdint>
#include <span>

#include "sound/Fixed.h"

namespace assettools::sound {

struct Vowel {
    int f1, f2, f3;  // formant frequencies, Hz
};

struct Syllable {
    int startMs;
    int breathMs;  // an "h" or a puff before the voice
    int voiceMs;
    int pitchFromHz, pitchToHz;
    Vowel from, to;      // the mouth's shape as the voice starts, and once it has glided
    int glideMs;         // how long the glide takes; 0 for the whole voice
    int voicePermille;   // the buzz of the vocal folds
    int breathPermille;  // the "h"
    int airPermille;     // breath under the voice
    int trillHz;         // lips fluttering ("brrr"); 0 for none
};

Signal speak(std::span<const Syllable> syllables, uint32_t seed);

}  // namespace assettools::sound
