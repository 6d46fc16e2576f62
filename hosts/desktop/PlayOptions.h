#pragma once
// The play command line:
// [--assets DIR] [--data DIR] [--shots DIR] [--size WxH] [--script FILE] [--frames N]
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct PlayOptions {
    std::string assets = "build/assets";
    std::optional<std::string> data;  // unset: the user's data folder
    std::string shots = ".";          // where a script's `shot` writes
    int width = 1024, height = 768;   // the window, in screen coordinates
    std::optional<std::string> script;
    std::optional<long> frames;  // quit after this many frames
};

struct PlayOptionsResult {
    std::optional<PlayOptions> options;
    std::string error;  // set when options is not
};

PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args);

// Where the game keeps its settings and snapshot when no --data is given:
// $XDG_DATA_HOME/santa-salon, else $HOME/.local/share/santa-salon. Empty when neither is
// usable. `env` reads an environment variable (null when unset).
using EnvReader = std::function<const char*(const char* name)>;
std::string defaultDataFolder(const EnvReader& env);

}  // namespace desktop
