#pragma once
// The play command line:
// [--assets DIR] [--data DIR] [--shots DIR] [--size WxH] [--script FILE] [--frames N]
// [--record FILE] [--audio-out FILE]
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "replay/ArtFolder.h"

namespace desktop {

struct PlayOptions {
    std::string assets = replay::defaultArtFolder();
    std::optional<std::string> data;  // unset: the user's data folder
    std::string shots = ".";          // where a script's `shot` writes
    int width = 1024, height = 768;   // the window, in screen coordinates
    std::optional<std::string> script;
    std::optional<long> frames;           // quit after this many frames
    std::optional<std::string> record;    // where what is played is written as a replay script
    std::optional<std::string> audioOut;  // where what was heard goes as a WAV file
};

// The options, their folders and files taken from the working folder (absolute); or help asked
// for (print playUsage()); or what is wrong.
using PlayOptionsResult = cli::Parsed<PlayOptions>;

PlayOptionsResult parsePlayOptions(const std::vector<std::string>& args);
std::string playUsage();
// The play verb's line in the command's overview.
std::string playSynopsis(const std::string& lead);

// Where the game keeps its settings and snapshot when no --data is given:
// $XDG_DATA_HOME/santa-salon, else $HOME/.local/share/santa-salon. Empty when neither is
// usable. `env` reads an environment variable (null when unset).
using EnvReader = std::function<const char*(const char* name)>;
std::string defaultDataFolder(const EnvReader& env);

}  // namespace desktop
