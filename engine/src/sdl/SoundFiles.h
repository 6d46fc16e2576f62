#pragma once
// Sound files decoded by their content, whatever their extension says: the placeholder pack
// has WAV bytes under .mp3 names. Null when the file is missing, no regular file (a FIFO, a
// device, a folder: refused unopened) or undecodable, with the reason in Mix_GetError().
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace engine {

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

// Decoded whole, for effects.
ChunkPtr loadChunk(const std::string& path);
// Decoded while it plays: the file stays open until the music is freed.
MusicPtr loadMusic(const std::string& path);

}  // namespace engine
