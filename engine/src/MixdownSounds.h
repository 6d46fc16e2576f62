#pragma once
// The mixdown's sounds by path, read once, as one channel at the mixdown's rate. A file that
// cannot be read, is no PCM WAV file or holds no samples stays an empty entry: silent, reported
// once, and not read again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using Samples = std::vector<int16_t>;

class MixdownSounds {
  public:
    using Report = std::function<void(const std::string& line)>;
    MixdownSounds(int rate, Report report) : rate_(rate), report_(std::move(report)) {}

    // Null when the file gives no sound.
    std::shared_ptr<const Samples> get(const std::string& path);

  private:
    std::shared_ptr<const Samples> load(const std::string& path) const;

    void reportSilent(const std::string& path, const std::string& why) const;

    int rate_;
    Report report_;
    std::unordered_map<std::string, std::shared_ptr<const Samples>> sounds_;
};

}  // namespace engine
