#pragma once
// Decoded effects by path, kept until the backend closes. A file that fails to load stays an
// empty entry, so it is neither read nor logged again.
#include <string>
#include <unordered_map>

#include "sdl/SoundFailureLog.h"
#include "sdl/SoundFiles.h"

namespace engine {

class ChunkCache {
  public:
    explicit ChunkCache(SoundFailureLog& failures) : failures_(failures) {}

    // Null when the file cannot be loaded.
    Mix_Chunk* get(const std::string& path);

  private:
    SoundFailureLog& failures_;
    std::unordered_map<std::string, ChunkPtr> chunks_;
};

}  // namespace engine
