/*
 * Describes the replay command line as one verb and one option table, and leaves the walk through
 * the arguments to the cli helpers. Parsing, the usage text and the synopsis share that table, so
 * an option added there reaches all three. Paths are resolved only after a successful parse.
 */
#include "replay/ReplayOptions.h"

#include <charconv>

#include "engine/FileUtils.h"

namespace replay {
namespace {

using Option = cli::Option<ReplayOptions>;

// The whole text must be used up: "768" passes, while "", "768px" and " 768" fail. A number out of
// range has already been stored in out when this returns false, so out counts only after true.
bool parseSide(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1 &&
           out <= kLargestSurface;
}

const cli::Verb& replayVerb() {
    static const cli::Verb verb{"replay", "SCRIPT", "script",
                                "Plays a script headless and prints its trace."};
    return verb;
}

const std::vector<Option>& replayOptionTable() {
    // The help quotes its defaults from a default-built ReplayOptions, so it follows the struct
    // when a default there changes.
    static const ReplayOptions defaults;
    static const std::vector<Option> table{
        {"--assets", "DIR", "the art folder", defaults.assets, false,
         cli::into(&ReplayOptions::assets)},
        {"--data", "DIR", "the writable folder for the settings and snapshot",
         "a fresh folder, removed at the end", false, cli::into(&ReplayOptions::data)},
        {"--keep", "", "keep the fresh data folder and say where it is", "", false,
         cli::turnOn(&ReplayOptions::keep)},
        {"--shots", "DIR", "where `shot NAME` writes NAME.png", "the current folder", false,
         cli::into(&ReplayOptions::shots)},
        {"--trace", "FILE", "where the trace goes", "standard output", false,
         cli::into(&ReplayOptions::trace)},
        {"--surface", "WxH", "the drawing surface in pixels",
         surfaceSizeText(defaults.surfaceWidth, defaults.surfaceHeight), false,
         [](ReplayOptions& o, const std::string& v) -> cli::Problem {
             if (parseSurfaceSize(v, o.surfaceWidth, o.surfaceHeight)) return std::nullopt;
             return surfaceSizeError("--surface", v);
         }},
        {"--without", "METHOD", "leave that host method out of the host", "", true,
         [](ReplayOptions& o, const std::string& v) -> cli::Problem {
             // The set drops duplicates. Whether the name exists is checked later by runReplay(),
             // which can ask the app for its methods.
             o.without.insert(v);
             return std::nullopt;
         }},
        {"--audio-out", "FILE", "write what the game played as a WAV file, 1/60 s per frame", "",
         false, cli::into(&ReplayOptions::audioOut)},
    };
    return table;
}

// Once, at start: the core and every writer then see the same files, whatever the working
// folder is when they look.
void makePathsAbsolute(ReplayOptions& o) {
    o.assets = engine::absolutePath(o.assets);
    // Unset options stay unset, since their absence is what selects a fresh folder, standard
    // output or no audio file.
    if (o.data) o.data = engine::absolutePath(*o.data);
    o.shots = engine::absolutePath(o.shots);
    if (o.trace) o.trace = engine::absolutePath(*o.trace);
    if (o.audioOut) o.audioOut = engine::absolutePath(*o.audioOut);
}

}  // namespace

// Splits at the first 'x': "1024x768" gives 1024 and 768, while "1024x768x2" fails because its
// second half is "768x2". Width is stored before height is looked at.
bool parseSurfaceSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseSide(text.substr(0, x), width) && parseSide(text.substr(x + 1), height);
}

std::string surfaceSizeError(const std::string& option, const std::string& value) {
    return option + " takes WxH (1 to " + std::to_string(kLargestSurface) + " each), got '" +
           value + "'";
}

std::string surfaceSizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

OptionsResult parseReplayOptions(const std::vector<std::string>& args) {
    OptionsResult parsed = cli::parseArguments<ReplayOptions>(
        replayVerb(), replayOptionTable(), args, {},
        [](ReplayOptions& o, const std::string& script) { o.script = script; });
    if (parsed.options) makePathsAbsolute(*parsed.options);
    return parsed;
}

std::string replayUsage() {
    return cli::usage(replayVerb(), cli::textsOf(replayOptionTable()));
}

std::string replaySynopsis(const std::string& lead) {
    return cli::synopsis(replayVerb(), cli::textsOf(replayOptionTable()), lead);
}

}  // namespace replay
