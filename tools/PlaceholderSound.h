#pragma once
// A placeholder sound: a short, quiet tone as a 16-bit mono PCM WAV file. The same bytes serve
// for every extension the game uses (.mp3, .m4a, ...): audio backends such as SDL_mixer tell
// the format from the file's first bytes ("RIFF...WAVE"), not from its name.
#include <string>

namespace assettools {

// The tone's pitch follows the name, so different sounds are told apart by ear; the same
// name gives the same bytes every time.
std::string placeholderSound(const std::string& file);

}  // namespace assettools
