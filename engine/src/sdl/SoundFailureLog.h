#pragma once
// One log line per sound file that cannot be loaded, for the backend's life: the game plays the
// same sound on every touch, and a line per play would drown the log.
#include <string>
#include <unordered_set>

namespace engine {

class SoundFailureLog {
  public:
    void report(const std::string& path, const std::string& why);

  private:
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
