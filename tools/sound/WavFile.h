#pragma once
// A mono 16-bit PCM WAV file. The same bytes serve for every extension the game uses (.mp3,
// .m4a, ...): SDL_mixer and the engine tell the format from the first bytes ("RIFF...WAVE").
#include <cstdint>
#include <string>
#include <vector>

namespace assettools::sound {

std::string wavFile(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace assettools::sound
