/*
 * Looks a note up in a one-octave table of frequencies and doubles or halves it per octave.
 */
#include "sound/Notes.h"

#include <array>

namespace assettools::sound {

namespace {

constexpr int kOctave = 12;
constexpr int kTableNote = 60;  // the table's octave: middle C up to B
constexpr std::array<int64_t, kOctave> kMilliHz = {
    261626, 277183, 293665, 311127, 329628, 349228, 369994, 391995, 415305, 440000, 466164, 493883,
};

}  // namespace

Phase noteStep(int midiNote) {
    int fromTable = midiNote - kTableNote;
    // Rounds down for notes below the table too: 59 gives (-1 - 11) / 12 = -1, hence index 11.
    int octave = (fromTable >= 0 ? fromTable : fromTable - (kOctave - 1)) / kOctave;
    int64_t milliHz = kMilliHz[fromTable - octave * kOctave];
    milliHz = octave >= 0 ? milliHz << octave : milliHz >> -octave;
    return stepForMilliHz(milliHz);
}

}  // namespace assettools::sound
