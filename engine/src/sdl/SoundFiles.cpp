#include "sdl/SoundFiles.h"

namespace engine {

// The _RW loaders look at the bytes; the path-taking ones trust the extension first.
ChunkPtr loadChunk(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    return ChunkPtr(Mix_LoadWAV_RW(file, 1));
}

MusicPtr loadMusic(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    return MusicPtr(Mix_LoadMUS_RW(file, 1));
}

}  // namespace engine
