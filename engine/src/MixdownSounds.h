#pragma once
// The mixdown's sounds by path, read once, as one channel at the mixdown's rate. A file that
// cannot be read, is no PCM WAV file or holds no samples stays an empty entry: silent, logged
// once, and not read again.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using Samples = std::vector<int16_t>;

class MixdownSounds {
  public:
    explicit MixdownSounds(int rate) : rate_(rate) {}

    // Null when the file gives no sound.
    std::shared_ptr<const Samples> get(const std::string& path);

  private:
    std::shared_ptr<const Samples> load(const std::string& path) const;

    int rate_;
    std::unordered_map<std::string, std::shared_ptr<const Samples>> sounds_;
};

}  // namespace engine
