/*
 * Looks a path up, loads it on first request and hands out a pointer the cache still owns.
 */
#include "sdl/ChunkCache.h"

namespace engine {

Mix_Chunk* ChunkCache::get(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second.get();
    ChunkPtr chunk = loadChunk(path);
    if (!chunk) failures_.report(path, Mix_GetError());
    return chunks_.emplace(path, std::move(chunk)).first->second.get();
}

}  // namespace engine
