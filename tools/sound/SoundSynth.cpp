/*
 * Turns a kind's name into the bytes of a WAV file. One table ties each name to its renderer, its
 * loudness and whether it loops; both the lookup and the list of names read it, so a new row is
 * enough to add a kind. A sound is rendered, faded if it plays once, brought to its level, then
 * converted to 16-bit and wrapped in a header.
 */
#include "sound/SoundSynth.h"

#include <array>

#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Level.h"
#include "sound/Loops.h"
#include "sound/Music.h"
#include "sound/Voices.h"
#include "sound/WavFile.h"

namespace assettools {

namespace {

using namespace sound;

// Loudness (RMS over the whole sound) by family: sounds of a family match each other; the
// music sits under everything played over it.
constexpr Fixed kMusicRms = fromDb(-24);
constexpr Fixed kEffectRms = fromDb(-18);
constexpr Fixed kVoiceRms = fromDb(-18);
constexpr Fixed kLoopRms = fromDb(-20);

// One-shots start and stop at silence; loops must not, or each repeat would click.
constexpr int kOneShotFadeInMs = 2;
constexpr int kOneShotFadeOutMs = 15;

struct Kind {
    const char* name;
    Signal (*render)();
    Fixed rms;
    bool loops;
};

// The count must match the rows: a spare one would hold a null name, which the lookup would
// compare as a string.
constexpr std::array<Kind, 14> kKinds = {{
    {"music", mainMenuMusic, kMusicRms, true},
    {"click", buttonClick, kEffectRms, false},
    {"water-loop", showerWater, kLoopRms, true},
    {"dryer-loop", hairDryer, kLoopRms, true},
    {"snip", scissorSnip, kEffectRms, false},
    {"spray", sprayHiss, kEffectRms, false},
    {"pop", bubblePop, kEffectRms, false},
    {"squeak", rollerSqueak, kEffectRms, false},
    {"sparkle-chime", sparkleChime, kEffectRms, false},
    {"voice-normal", normalVoice, kVoiceRms, false},
    {"voice-happy", happyVoice, kVoiceRms, false},
    {"voice-sad", sadVoice, kVoiceRms, false},
    {"voice-blow", blowVoice, kVoiceRms, false},
    {"voice-weird", weirdVoice, kVoiceRms, false},
}};

}  // namespace

SynthResult synthesizeSound(const std::string& kind) {
    for (const Kind& k : kKinds) {
        if (kind != k.name) continue;
        Signal signal = k.render();
        // The fades come before the level is set, so the loudness is that of the signal as faded.
        if (!k.loops) fadeEdges(signal, kOneShotFadeInMs, kOneShotFadeOutMs);
        setRms(signal, k.rms);
        return {true, "", wavFile(toPcm16(signal), kSampleRate)};
    }
    return {false, "unknown sound kind \"" + kind + "\"", ""};
}

const std::vector<std::string>& soundKinds() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Kind& k : kKinds)
            all.push_back(k.name);
        return all;
    }();
    return names;
}

}  // namespace assettools
