#include "sdl/SoundFiles.h"

#include <unistd.h>

#include <cstdio>

#include "engine/RegularFile.h"

namespace engine {
namespace {

// Only a regular file: opening a FIFO would wait for a writer, and a device or a folder is no
// sound. The reason goes where the loaders put theirs, into Mix_GetError().
SDL_RWops* openSoundFile(const std::string& path) {
    RegularFile file = RegularFile::open(path);
    if (!file.isOpen()) {
        SDL_SetError("%s", file.error().c_str());
        return nullptr;
    }
    // A stream of its own, as the music keeps its file open after `file` is gone.
    const int fd = ::dup(file.fd());
    std::FILE* stream = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (!stream) {
        if (fd >= 0) ::close(fd);
        SDL_SetError("cannot open %s", path.c_str());
        return nullptr;
    }
    SDL_RWops* ops = SDL_RWFromFP(stream, SDL_TRUE);
    if (!ops) std::fclose(stream);
    return ops;
}

}  // namespace

// The _RW loaders look at the bytes; the path-taking ones trust the extension first.
ChunkPtr loadChunk(const std::string& path) {
    SDL_RWops* file = openSoundFile(path);
    if (!file) return nullptr;
    return ChunkPtr(Mix_LoadWAV_RW(file, 1));
}

MusicPtr loadMusic(const std::string& path) {
    SDL_RWops* file = openSoundFile(path);
    if (!file) return nullptr;
    return MusicPtr(Mix_LoadMUS_RW(file, 1));
}

}  // namespace engine
