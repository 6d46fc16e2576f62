#pragma once
// The replay command line:
// SCRIPT [--assets DIR] [--data DIR] [--keep] [--shots DIR] [--trace FILE] [--surface WxH]
//        [--without METHOD]... [--audio-out FILE]
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "replay/ArtFolder.h"

namespace replay {

struct ReplayOptions {
    std::string script;
    std::string assets = defaultArtFolder();
    std::optional<std::string> data;  // unset: a fresh empty folder for the run
    bool keep = false;                // the fresh folder stays when the run ends
    std::string shots = ".";
    std::optional<std::string> trace;  // unset: standard output
    int surfaceWidth = 1024, surfaceHeight = 768;
    std::set<std::string> without;        // host method names left out
    std::optional<std::string> audioOut;  // where what was played goes as a WAV file
};

// The options, their folders and files taken from the working folder (absolute); or help asked
// for (print replayUsage()); or what is wrong.
using OptionsResult = cli::Parsed<ReplayOptions>;

// A drawing surface larger than this is a typo, not a phone.
inline constexpr int kLargestSurface = 8192;

// "WxH", each side 1 to kLargestSurface; the message when it is not.
bool parseSurfaceSize(const std::string& text, int& width, int& height);
std::string surfaceSizeError(const std::string& option, const std::string& value);
std::string surfaceSizeText(int width, int height);

OptionsResult parseReplayOptions(const std::vector<std::string>& args);
std::string replayUsage();
// The replay's line in the command's overview.
std::string replaySynopsis(const std::string& lead);

}  // namespace replay
